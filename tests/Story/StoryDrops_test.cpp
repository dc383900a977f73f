// A stage's drops with the draws seeded through srand48: an item wins when a
// draw from 1 to 10 is at most its chance in whole tenths (single precision),
// the food on a whole chance; the sweep hands one entry per run to the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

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

TEST_F(StoryDropsTest, TheSweepHandsOneEntryPerRunToTheScreen) {
    store(1, 3, 200);
    bool closed = false;
    story()->reqAutoComplete(1, 10, 104012, 3, [&closed] { closed = true; });
    ASSERT_EQ(ChapterDropsView::shownForTesting().size(), 1u);
    const ChapterDropsView::Shown& shown = ChapterDropsView::shownForTesting()[0];
    EXPECT_EQ(shown.targetPropId, 104012);
    EXPECT_EQ(shown.stillNeeded, 3);
    ASSERT_EQ(shown.itemLists.size(), 10u);
    EXPECT_EQ(shown.golds, std::vector<int>(10, 100));
    EXPECT_EQ(shown.exps, std::vector<int>(10, 30));
    EXPECT_EQ(shown.foods, std::vector<engine::Vec2>(10, engine::Vec2(5, 1)));
    for (const DropList& run : shown.itemLists) EXPECT_EQ(propIds(run), (std::vector<int>{101001, 104012}));
    ASSERT_TRUE(shown.onClose);
    shown.onClose();
    EXPECT_TRUE(closed);
}

TEST_F(StoryDropsTest, ASweepOfNoRunsShowsNothing) {
    store(1, 3, 200);
    story()->reqAutoComplete(1, 0, -1, 0, nullptr);
    story()->reqAutoComplete(1, -2, -1, 0, nullptr);
    EXPECT_TRUE(ChapterDropsView::shownForTesting().empty());
    story()->reqAutoComplete(1, 1, -1, 0, nullptr);
    ASSERT_EQ(ChapterDropsView::shownForTesting().size(), 1u);
    EXPECT_EQ(ChapterDropsView::shownForTesting()[0].itemLists.size(), 1u);
}

}  // namespace
