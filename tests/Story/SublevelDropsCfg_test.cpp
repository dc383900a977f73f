// Drop rows: reward groups by grade with float chances, text outside the
// braces ignored, the shown list once per prop with its first appearance, and
// the food pair.
#include <gtest/gtest.h>

#include "Story/StoryTablesFixture.h"
#include "platform/core/Log.h"

namespace {

using testsupport::StoryTablesTest;

class SublevelDropsCfgTest : public StoryTablesTest {};

TEST_F(SublevelDropsCfgTest, GroupsAreReadPerGradeInCellOrder) {
    const SublevelDropsCfg* row = story()->getDropsConfig(13);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getId(), 13);
    EXPECT_EQ(row->getDropGold(), 200);
    EXPECT_EQ(row->getDropExp(), 40);
    // "x{104012,0.2} y {109003,1}": the text around the groups is ignored.
    EXPECT_EQ(row->getDropsList(1), (DropList{{104012, 1, 0.2f, 1}, {109003, 1, 1.0f, 1}}));
    EXPECT_TRUE(row->getDropsList(2).empty());
    EXPECT_EQ(row->getDropsList(3), (DropList{{104012, 1, 0.8f, 3}, {107025, 1, 0.5f, 3}}));
    for (int grade : {0, 4, -1}) EXPECT_TRUE(row->getDropsList(grade).empty()) << grade;
    EXPECT_EQ(row->getAllDrops().size(), 4u);
    EXPECT_EQ(row->getDropsFoodList(), engine::Vec2(3, 1));
}

TEST_F(SublevelDropsCfgTest, TheShownListHasEachPropOnceWithItsFirstAppearance) {
    const SublevelDropsCfg* row = story()->getDropsConfig(13);
    // 104012 is listed under grade 1 (0.2) and grade 3 (0.8).
    EXPECT_EQ(row->getDropsList(), (DropList{{104012, 1, 0.2f, 1}, {107025, 1, 0.5f, 3}, {109003, 1, 1.0f, 1}}));
}

TEST_F(SublevelDropsCfgTest, EmptyCellsGiveNoItems) {
    const SublevelDropsCfg* row = story()->getDropsConfig(14);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->getDropsList().empty());
    for (int grade = 1; grade <= 3; ++grade) EXPECT_TRUE(row->getDropsList(grade).empty());
    EXPECT_EQ(row->getDropsFoodList(), engine::Vec2(5, 0));
}

TEST_F(SublevelDropsCfgTest, AnUnknownDropIdIsLogged) {
    engine::LogCapture log;
    EXPECT_EQ(story()->getDropsConfig(99), nullptr);
    EXPECT_TRUE(log.contains("no drop config found with id = 99"));
}

TEST_F(SublevelDropsCfgTest, MalformedGroupsAndFoodAreSkippedWithALogLine) {
    engine::LogCapture log;
    story()->resetForTesting();
    const SublevelDropsCfg* row = story()->getDropsConfig(16);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getDropsList(1), (DropList{{102001, 1, 1.0f, 1}}));
    EXPECT_EQ(row->getDropsFoodList(), engine::Vec2(0, 0));  // "5" is no pair
    EXPECT_TRUE(log.contains("drop row 16: group"));
    EXPECT_TRUE(log.contains("drop row 16: food"));
}

TEST_F(SublevelDropsCfgTest, ANewRowHasNoId) {
    auto* row = new SublevelDropsCfg();
    EXPECT_EQ(row->getId(), -1);
    row->release();
}

}  // namespace
