// A stage's drops with the draws seeded through srand48: an item wins when a
// draw from 1 to 10 is at most its chance in whole tenths (single precision),
// the food on a whole chance; the sweep grants every run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "Items/CurrencyStores.h"
#include "Story/StoryTablesFixture.h"
#include "platform/core/Log.h"

namespace {

using testsupport::StoryTablesTest;

class StoryDropsTest : public StoryTablesTest {
protected:
    static std::vector<int> propIds(const DropList& list) {
        std::vector<int> ids;
        for (const DropItem& item : list) ids.push_back(item.propId);
        return ids;
    }
    // The next `n` draws from 1 to 10 that `seed` gives.
    static std::vector<int> drawsOf(long seed, int n) {
        srand48(seed);
        std::vector<int> draws;
        for (int i = 0; i < n; ++i) draws.push_back(static_cast<int>(1 + lrand48() % 10));
        srand48(seed);
        return draws;
    }
};

TEST_F(StoryDropsTest, AnItemWinsOnTheDrawsUpToItsChanceInTenths) {
    // Stage 1's grade-1 list, in order, with the highest draw that wins each.
    struct Item {
        int propId;
        int highestWinning;
    };
    const Item items[] = {{101001, 10}, {102001, 0}, {104012, 7}, {105013, 9}};  // 1, 0.05, 0.7, 0.9
    std::set<int> seen[4];
    for (long seed = 1; seed <= 300; ++seed) {
        const std::vector<int> draws = drawsOf(seed, 4);
        std::vector<int> expected;
        for (int i = 0; i < 4; ++i) {
            seen[i].insert(draws[i]);
            if (draws[i] <= items[i].highestWinning) expected.push_back(items[i].propId);
        }
        DropList list{{1, 1, 1.0f, 1}};  // emptied first
        story()->reqDrops(1, list, 1);
        ASSERT_EQ(propIds(list), expected) << "seed " << seed;
    }
    for (const std::set<int>& values : seen) EXPECT_EQ(values.size(), 10u);  // every draw was tried
}

TEST_F(StoryDropsTest, FoodWinsOnAWholeChance) {
    struct Case {
        int stageId;
        engine::Vec2 food;
    };
    const Case cases[] = {{1, {5, 1}}, {3, {3, 1}}, {4, {9, 9}}};  // "5,1", "3,1", "5,0" never
    for (const Case& c : cases) {
        for (long seed = 1; seed <= 20; ++seed) {
            srand48(seed);
            engine::Vec2 food(9, 9);
            story()->reqDropsFood(c.stageId, food);
            EXPECT_EQ(food, c.food) << c.stageId << " seed " << seed;
        }
    }
}

TEST_F(StoryDropsTest, DropsForTheRecordsGradeNeedARecord) {
    DropList list{{1, 1, 1.0f, 1}};
    story()->reqDrops(1, list);
    EXPECT_EQ(propIds(list), (std::vector<int>{1}));  // not cleared: kept
    store(1, 3, 200);
    story()->reqDrops(1, list);
    EXPECT_EQ(propIds(list), (std::vector<int>{101001, 104012}));
    story()->reqDrops(1, list, 0);
    EXPECT_TRUE(list.empty());
}

TEST_F(StoryDropsTest, GoldAndExperienceComeFromTheDropRow) {
    EXPECT_EQ(story()->reqDropsGold(1), 100);
    EXPECT_EQ(story()->reqDropsExp(1), 30);
    EXPECT_EQ(story()->reqDropsGold(3), 200);
    engine::LogCapture log;
    EXPECT_EQ(story()->reqDropsGold(2), 0);  // drop id 0 has no row
    EXPECT_TRUE(log.contains("no drop config found with id = 0"));
    EXPECT_EQ(story()->reqDropsExp(99), 0);
    EXPECT_TRUE(log.contains("stage 99 has no row"));
}

TEST_F(StoryDropsTest, TheSweepGrantsEveryRunEvenWithoutAScreenToShowIt) {
    // No running scene here: the sweep is granted all the same and the
    // close callback runs at once.
    store(1, 3, 200);
    const int gold = Gold::getInstance()->getGold();
    const int food = Food::getInstance()->getFood();
    engine::LogCapture log;
    bool closed = false;
    story()->reqAutoComplete(1, 10, 104012, 3, [&closed] { closed = true; });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(log.contains("the sweep was granted but cannot be shown"));
    // Grade 3 wins 101001 and 104012 on every run, 5 food, 100 gold.
    EXPECT_EQ(PropManager::getInstance()->getPropConfig(101001)->getCounts(), 10);
    EXPECT_EQ(PropManager::getInstance()->getPropConfig(104012)->getCounts(), 10);
    EXPECT_EQ(Gold::getInstance()->getGold(), gold + 1000);
    EXPECT_EQ(Food::getInstance()->getFood(), food + 50);
}

TEST_F(StoryDropsTest, ASweepOfNoRunsGrantsNothing) {
    store(1, 3, 200);
    const int gold = Gold::getInstance()->getGold();
    story()->reqAutoComplete(1, 0, -1, 0, nullptr);
    story()->reqAutoComplete(1, -2, -1, 0, nullptr);
    EXPECT_EQ(Gold::getInstance()->getGold(), gold);
    story()->reqAutoComplete(1, 1, -1, 0, nullptr);
    EXPECT_EQ(Gold::getInstance()->getGold(), gold + 100);
}

}  // namespace
