// The weighted pick, with draws replayed from a seeded lrand48().
#include "TessoFramework/Util/Weight.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>

#include "platform/core/Log.h"

namespace {

// The first seed whose first lrand48() draw satisfies `want`.
template <typename Pred>
long seedWhoseFirstDraw(Pred want) {
    for (long seed = 1;; ++seed) {
        srand48(seed);
        if (want(lrand48())) return seed;
    }
}

TEST(Weight, PicksTheRegionHoldingTheDraw) {
    // Weights 3 and 1: x = r mod 4 + 1, regions 1..3 and 4..4.
    struct Case { long rMod4; int index; };
    for (const Case c : {Case{0, 0}, Case{2, 0}, Case{3, 1}}) {
        srand48(seedWhoseFirstDraw([&](long r) { return r % 4 == c.rMod4; }));
        EXPECT_EQ(Weight::GetWeightIndex(std::vector<int>{3, 1}), c.index) << c.rMod4;
    }
}

TEST(Weight, ZeroWeightIsNeverPicked) {
    srand48(21);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 4000; ++i) {
        const int index = Weight::GetWeightIndex(std::vector<int>{1, 0, 1});
        ASSERT_TRUE(index == 0 || index == 2) << index;
        ++counts[index];
    }
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[0], 2000, 200);
    EXPECT_NEAR(counts[2], 2000, 200);
}

TEST(Weight, SingleWeightAlwaysWins) {
    srand48(8);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Weight::GetWeightIndex(std::vector<int>{0, 5, 0}), 1);
}

TEST(Weight, EmptyListGivesMinusOneQuietly) {
    engine::LogCapture log;
    EXPECT_EQ(Weight::GetWeightIndex(std::vector<int>{}), -1);
    EXPECT_TRUE(log.lines().empty());
}

TEST(Weight, UndrawableListsLogAndGiveMinusOneWithoutDrawing) {
    const std::vector<std::vector<long long>> bad = {
        {0, 0, 0},                 // a bad table row: nothing to divide by
        {2, -1, 3},                // negative weight
        {INT32_MAX, 1},            // total beyond 32 bits
        {LLONG_MAX, LLONG_MAX},    // would overflow any sum
    };
    for (const auto& weights : bad) {
        srand48(4);
        const long next = lrand48();
        srand48(4);
        engine::LogCapture log;
        EXPECT_EQ(Weight::GetWeightIndex(weights), -1);
        EXPECT_EQ(log.count("Weight::GetWeightIndex"), 1u);
        EXPECT_EQ(lrand48(), next) << "no draw was taken";
    }
}

}  // namespace
