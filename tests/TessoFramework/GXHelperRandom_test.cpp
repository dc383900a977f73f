// The random draws of the utility singleton, checked against lrand48() itself
// by reseeding with srand48() and replaying the same draws.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <cmath>
#include <climits>
#include <set>

#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Log.h"

namespace {

// Reaches the helper singleton whose random draws are tested by replay. A test seeds the
// generator, takes or searches for a known draw, seeds it again with the same value and then
// expects the helper to turn that very draw into a given result. This works only while the helper
// takes its draws from lrand48() in the expected order, and since the generator's state is shared
// by the process, each test that relies on it seeds it first.
GXHelper* helper() { return GXHelper::getInstance(); }

// The first seed whose first lrand48() draw satisfies `want`.
template <typename Pred>
long seedWhoseFirstDraw(Pred want) {
    // The search has no upper limit, so a condition that no first draw can meet would never
    // return. The matching draw is already used up here; callers must seed again with the result
    // to get it back.
    for (long seed = 1;; ++seed) {
        srand48(seed);
        if (want(lrand48())) return seed;
    }
}

TEST(GXHelperRandomI, IsMinPlusTheDrawModuloTheSpan) {
    struct Range { int32_t min, max; };
    for (const Range r : {Range{0, 9}, Range{-5, 5}, Range{7, 7}, Range{INT32_MIN, INT32_MAX}}) {
        srand48(77);
        const long draw = lrand48();
        srand48(77);
        // The span needs 64 bits: from INT32_MIN to INT32_MAX it is 4294967296. For -5 to 5 it is
        // 11, and for 7 to 7 it is 1, which leaves only 7.
        const int64_t span = static_cast<int64_t>(r.max) - r.min + 1;
        EXPECT_EQ(helper()->randomI(r.min, r.max), r.min + draw % span) << r.min << ".." << r.max;
    }
}

TEST(GXHelperRandomI, CoversBothEndsOfASmallRange) {
    srand48(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(helper()->randomI(0, 1));
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST(GXHelperRandom, MinAboveMaxTakesTheAssertionPathAndDrawsNothing) {
    srand48(5);
    const long next = lrand48();
    srand48(5);
    engine::LogCapture log;
    EXPECT_EQ(helper()->randomI(9, 3), 9);
    EXPECT_EQ(helper()->randomF(9.0f, 3.0f, 1.0f), 9.0f);
    EXPECT_EQ(log.count("Assert failed: 最小值大于最大值错误"), 2u);
    EXPECT_TRUE(log.contains("function:randomI"));
    EXPECT_TRUE(log.contains("function:randomF"));
    // Had either refused call taken a draw, the generator would now be past the first value of
    // seed 5.
    EXPECT_EQ(lrand48(), next);
}

TEST(GXHelperRandomF, RunsFromMinToMaxPlusOneLessAStep) {
    srand48(3);
    float lo = 100.0f, hi = -100.0f;
    for (int i = 0; i < 5000; ++i) {
        const float v = helper()->randomF(3.0f, 6.0f, 2.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        ASSERT_GE(v, 3.0f);
        ASSERT_LE(v, 6.99f);
        // Steps of 0.01.
        ASSERT_NEAR(v * 100.0f, std::round(v * 100.0f), 1e-3f);
    }
    EXPECT_GT(hi, 6.0f) << "the span is (max - min + 1) units, so values above max occur";

    // Two digits give (6 - 3 + 1) * 100 = 400 steps of 0.01, so remainder 399 yields 3 + 3.99 and
    // remainder 0 yields 3.
    srand48(seedWhoseFirstDraw([](long r) { return r % 400 == 399; }));
    EXPECT_FLOAT_EQ(helper()->randomF(3.0f, 6.0f, 2.0f), 6.99f);
    srand48(seedWhoseFirstDraw([](long r) { return r % 400 == 0; }));
    EXPECT_FLOAT_EQ(helper()->randomF(3.0f, 6.0f, 2.0f), 3.0f);
}

TEST(GXHelperRandomF, NoDigitsMatchesRandomI) {
    for (long seed = 1; seed <= 50; ++seed) {
        srand48(seed);
        const int expected = helper()->randomI(3, 6);
        srand48(seed);
        EXPECT_EQ(helper()->randomF(3.0f, 6.0f, 0.0f), static_cast<float>(expected));
    }
}

TEST(GXHelperRandomF, UndrawableDigitsLogAndGiveMin) {
    // A negative count, a power of ten beyond the range of float, and a value that is not a
    // number.
    for (const float digits : {-1.0f, 60.0f, NAN}) {
        engine::LogCapture log;
        EXPECT_EQ(helper()->randomF(3.0f, 6.0f, digits), 3.0f) << digits;
        EXPECT_TRUE(log.contains("randomF")) << digits;
    }
}

TEST(GXHelperPercent, ComparesAOneToHundredDrawWithThePercentage) {
    struct Case { long drawMod100; float p; bool expected; };
    const Case cases[] = {
        {29, 0.3f, true},   // draw 30 <= 30
        {30, 0.3f, false},  // draw 31 > 30
        {0, 0.0f, false},   // p 0 never
        {99, 1.0f, true},   // p 1 always
        {99, 2.0f, true},
        {0, -0.5f, false},
    };
    for (const Case& c : cases) {
        // The remainder is one less than the draw compared: 29 stands for 30 and 99 for 100. The
        // lowest draw is thus 1, which is why a percentage of 0 can never succeed.
        srand48(seedWhoseFirstDraw([&](long r) { return r % 100 == c.drawMod100; }));
        EXPECT_EQ(helper()->percentToDo(c.p), c.expected) << c.drawMod100 << " " << c.p;
    }
}

TEST(GXHelperUUID, HasTheDashedShapeInLettersOfTheAskedCase) {
    srand48(11);
    for (const bool lower : {true, false}) {
        for (int n = 0; n < 50; ++n) {
            const std::string id = helper()->randomUUID(lower);
            ASSERT_EQ(id.size(), 36u);
            for (size_t i = 0; i < id.size(); ++i) {
                if (i == 8 || i == 13 || i == 18 || i == 23) {
                    ASSERT_EQ(id[i], '-') << id;
                } else {
                    // All 26 letters may occur, not just hex digits. The cast matters because
                    // islower() and isupper() are undefined for negative char values.
                    ASSERT_TRUE(lower ? std::islower(static_cast<unsigned char>(id[i]))
                                      : std::isupper(static_cast<unsigned char>(id[i])))
                        << id;
                }
            }
        }
    }
    // Remainder 25 is the last letter, so the first character must come from the first draw.
    srand48(seedWhoseFirstDraw([](long r) { return r % 26 == 25; }));
    EXPECT_EQ(helper()->randomUUID(true)[0], 'z');
}

}  // namespace
