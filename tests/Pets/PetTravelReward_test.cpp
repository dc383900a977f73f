// A travel reward cell draws r = lrand48() mod 100 at each roll and pays its
// amount when chance × 100 >= r; the shown amount never depends on a draw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>

#include "Pets/PetTravelReward.h"

namespace {

TEST(PetTravelReward, PaysWhenTheChanceReachesTheDraw) {
    struct Case {
        const char* cell;
        int shown;
        std::function<bool(long)> pays;
    };
    const Case cases[] = {
        {"20,1", 20, [](long) { return true; }},
        {"20,0.3", 20, [](long r) { return r <= 30; }},  // read as a decimal, not as 0
        {"20,0", 20, [](long r) { return r == 0; }},
        {"20,-1", 20, [](long) { return false; }},
        {"20,1.5", 20, [](long) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const PetTravelReward reward = PetTravelReward::fromCell(c.cell);
        EXPECT_EQ(reward.shown(), c.shown);
        std::set<long> drawn;
        for (long seed = 0; seed < 3000; ++seed) {
            srand48(seed);
            const long r = lrand48() % 100;
            drawn.insert(r);
            srand48(seed);
            ASSERT_EQ(reward.roll(), c.pays(r) ? 20 : 0) << "r = " << r;
        }
        // The edges were drawn.
        for (long r : {0L, 1L, 30L, 31L, 99L}) EXPECT_TRUE(drawn.count(r)) << r;
    }
}

TEST(PetTravelReward, ACellWithoutAChanceShowsAndBringsNothingAndDrawsNothing) {
    for (const char* cell : {"20", "", "abc"}) {
        SCOPED_TRACE(cell);
        const PetTravelReward reward = PetTravelReward::fromCell(cell);
        EXPECT_EQ(reward.shown(), 0);
        srand48(7);
        const long next = lrand48();
        srand48(7);
        EXPECT_EQ(reward.roll(), 0);
        EXPECT_EQ(lrand48(), next);
    }
}

TEST(PetTravelReward, EachRollDrawsAgain) {
    const PetTravelReward reward = PetTravelReward::fromCell("20,0.3");
    srand48(11);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(reward.roll());
    EXPECT_EQ(seen, (std::set<int>{0, 20}));
}

}  // namespace
