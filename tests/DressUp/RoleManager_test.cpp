// The character table: first row of an id wins, names through the text table.
#include <gtest/gtest.h>

#include "DressUp/RoleManager.h"
#include "DressUp/DressUpFixture.h"
#include "platform/core/Log.h"

namespace {

using RoleManagerTest = dressuptest::DressUpTest;

// Queries the shared RoleManager for known, unknown and absent rows. Lookups return pointers, null
// for an id not in the table, so the tests assert them before reading fields.
TEST_F(RoleManagerTest, ReadsRowsAndKeepsTheFirstOfAnId) {
    RoleManager* roles = RoleManager::getInstance();
    // Counts distinct ids: a repeated row adds nothing and does not replace the one already kept.
    EXPECT_EQ(roles->getRoleCount(), 3u);
    const RoleConfig* hero = roles->getRoleConfig(1);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getName(), "林小夏");
    EXPECT_EQ(hero->getSex(), 2);
    EXPECT_EQ(hero->getAge(), 18);
    EXPECT_EQ(hero->getSpineRes(), "role/model");
    EXPECT_EQ(hero->getRes(), "role/model.png");
    // Empty cells: no name, sex 1, age 0.
    const RoleConfig* bare = roles->getRoleConfig(3);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getName(), "");
    EXPECT_EQ(bare->getSex(), 1);
    EXPECT_EQ(bare->getAge(), 0);
}

TEST_F(RoleManagerTest, AnUnknownIdLogsAndAnswersNull) {
    engine::LogCapture capture;
    EXPECT_EQ(RoleManager::getInstance()->getRoleConfig(42), nullptr);
    EXPECT_TRUE(capture.contains("cannot find role config with id = 42"));
}

TEST_F(RoleManagerTest, AMissingTableLeavesNoCharacters) {
    engine::FileUtils::getInstance()->setResourceRoot(fixturePath("items/"));
    // Comes after the new root is set, so the table is looked for there. The reset also drops rows
    // read earlier, which would otherwise keep the count above 0.
    RoleManager::getInstance()->resetForTesting();
    EXPECT_EQ(RoleManager::getInstance()->getRoleCount(), 0u);
}

}  // namespace
