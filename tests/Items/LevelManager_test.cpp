/*
 * Checks how experience turns into levels, working through the LevelManager singleton against a
 * table of requirements loaded from disk. The fixture points the file utilities at a directory and
 * reloads the table, then listens for mission reports; tests that need another starting point
 * write level, experience and energy cap straight into the stored settings. A test then calls
 * updateExp or updateLevel and compares the level, the remaining experience, the upgrade flag, the
 * reports and the energy. Reading the upgrade flag clears it, so the order of the checks matters.
 */
#include "Items/LevelManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Items/Energy.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "support/GameFixture.h"
#include "support/MissionReports.h"

namespace {

// The fixture table: levels 1 to 30, level n asking 100 * (n - 1), except
// that level 5 is listed twice and its later row (400) counts.
class LevelManagerTest : public testsupport::GameTest {
protected:
    // The base fixture goes first, then the table, and the report collector last. TearDown runs
    // the other way round, releasing the collector while the base fixture is still up.
    void SetUp() override {
        GameTest::SetUp();
        useTable(fixturePath("level/"));
        reports = std::make_unique<testsupport::MissionReports>();
    }
    void TearDown() override {
        reports.reset();
        GameTest::TearDown();
    }
    // The root must be set before loadData, which reads from it. A test may call this again
    // midway: the new load replaces the rows of the earlier one.
    void useTable(const std::string& root) {
        engine::FileUtils::getInstance()->setResourceRoot(root);
        engine::FileUtils::getInstance()->setSearchPaths({});
        levels()->loadData();
    }
    static LevelManager* levels() { return LevelManager::getInstance(); }
    engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    // Writes the three keys together so that they agree: the energy cap is the level plus 59, so
    // level 1 goes with 60 and level 30 with 89.
    void seed(int level, int exp) {
        settings()->setIntegerForKey("key_current_level", level);
        settings()->setIntegerForKey("key_current_exp", exp);
        settings()->setIntegerForKey("KEY_ENERGY_LIMIT", level + 59);
        settings()->flush();
    }
    // One entry per report, holding the number of levels gained: two single rises give {1, 1},
    // while one jump from 28 to 30 gives {2}.
    std::vector<int> levelReports() const { return reports->amountsOf(1); }
    std::unique_ptr<testsupport::MissionReports> reports;
};

TEST_F(LevelManagerTest, FreshInstallIsLevelOneWithTheSecondRowAhead) {
    EXPECT_EQ(levels()->getCurrentLevel(), 1);
    EXPECT_EQ(levels()->getCurrentExp(), 0);
    // The requirement belongs to the next level's row: level 2 asks 100 * (2 - 1).
    EXPECT_EQ(levels()->getExpLevelUp(), 100);
    EXPECT_EQ(levels()->getMaxLevel(), 30);
    EXPECT_FALSE(levels()->isNeedUpgrade());
}

// Level and exp are the stored starting point and gain is passed to updateExp. The upgraded field
// decides both the expected flag and whether a report of one level is due.
struct ExpCase {
    const char* what;
    int level, exp, gain;
    int expectedLevel, expectedExp;
    bool upgraded;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's
// description in place of its raw bytes.
void PrintTo(const ExpCase& c, std::ostream* os) { *os << c.what; }

class LevelExpTest : public LevelManagerTest, public ::testing::WithParamInterface<ExpCase> {};

TEST_P(LevelExpTest, RisesAtMostOneLevelAndStoresEverything) {
    const ExpCase& c = GetParam();
    seed(c.level, c.exp);

    levels()->updateExp(c.gain);

    EXPECT_EQ(levels()->getCurrentLevel(), c.expectedLevel);
    EXPECT_EQ(levels()->getCurrentExp(), c.expectedExp);
    EXPECT_EQ(levels()->isNeedUpgrade(), c.upgraded);
    // The second read must be false even after a rise, because the first one consumed the flag.
    EXPECT_FALSE(levels()->isNeedUpgrade());
    EXPECT_EQ(levelReports(), c.upgraded ? std::vector<int>{1} : std::vector<int>{});

    // Level, experience and the energy cap are on disk, whatever popup follows.
    engine::UserDefault::destroyInstance();
    // With the settings instance destroyed, the same expectations have to be met from what was
    // saved, not from values still held in memory.
    EXPECT_EQ(levels()->getCurrentLevel(), c.expectedLevel);
    EXPECT_EQ(levels()->getCurrentExp(), c.expectedExp);
    EXPECT_EQ(Energy::getInstance()->getEnergyLimitValue(), c.expectedLevel + 59);
}

// Reaching a level subtracts its requirement: 350 at level 1 pays 100 and leaves 250 at level 2,
// although that would cover the 200 for level 3. At the top, experience is capped at that level's
// own requirement: 10000 at level 29 pays 2900, and the remaining 7100 is cut to 2900. Refused
// gains leave the stored experience as it was, and the overflow case doesn't rise even though its
// experience is far above 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelExpTest,
    ::testing::Values(ExpCase{"short of the next level", 1, 40, 50, 1, 90, false},
                      ExpCase{"exactly the requirement", 1, 0, 100, 2, 0, true},
                      ExpCase{"two levels worth keeps the surplus", 1, 0, 350, 2, 250, true},
                      ExpCase{"a repeated level uses its later row", 4, 0, 400, 5, 0, true},
                      ExpCase{"reaching the top caps the surplus", 29, 0, 10000, 30, 2900, true},
                      ExpCase{"at the top the level stays and experience stops", 30, 100, 5000, 30, 2900, false},
                      ExpCase{"at the top a small gain still adds", 30, 100, 50, 30, 150, false},
                      ExpCase{"a loss below zero is refused", 3, 10, -20, 3, 10, false},
                      ExpCase{"a sum beyond the int range is refused", 1, INT_MAX - 5, 10, 1, INT_MAX - 5, false}));

TEST_F(LevelManagerTest, AGainOfZeroRisesTheLevelTheSurplusStillPays) {
    levels()->updateExp(350);
    ASSERT_TRUE(levels()->isNeedUpgrade());

    // The 250 left over pays the 200 for level 3 and leaves 50. The next zero gain finds 50 short
    // of the 300 for level 4, so nothing changes.
    levels()->updateExp(0);
    EXPECT_EQ(levels()->getCurrentLevel(), 3);
    EXPECT_EQ(levels()->getCurrentExp(), 50);
    EXPECT_TRUE(levels()->isNeedUpgrade());

    levels()->updateExp(0);
    EXPECT_EQ(levels()->getCurrentLevel(), 3);
    EXPECT_FALSE(levels()->isNeedUpgrade());
    EXPECT_EQ(levelReports(), (std::vector<int>{1, 1}));
}

// The level-up's energy (above the cap too) reaches the file in the commit
// that raises the level, whether or not its popup ever shows.
TEST_F(LevelManagerTest, ALevelUpGrantsItsEnergyInTheCommitOfTheLevel) {
    seed(2, 0);
    Energy::getInstance()->updateEnergy(30, true);
    const int energy = Energy::getInstance()->getEnergyValue();
    // Both baselines are taken after the seeding and the energy update, so the difference covers
    // updateExp alone.
    const int commits = settings()->commitCount();
    levels()->updateExp(250);
    EXPECT_EQ(levels()->getCurrentLevel(), 3);
    EXPECT_EQ(settings()->commitCount(), commits + 1);
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), energy + LevelManager::kLevelUpEnergy);
    // The 50 left after the rise becomes 60, below the 300 for level 4.
    levels()->updateExp(10);
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), energy + LevelManager::kLevelUpEnergy) << "no level, no energy";
}

TEST_F(LevelManagerTest, LogsTheSumAndTheRequirement) {
    engine::LogCapture log;
    // Experience starts at 0, so the logged sum equals the gain, followed by the 100 that level 2
    // asks.
    levels()->updateExp(130);
    EXPECT_TRUE(log.contains("=====>updateExp:130  100"));
}

TEST_F(LevelManagerTest, UpdateLevelStopsAtTheTop) {
    seed(28, 0);
    // Only two of the five levels fit below the top of 30, and the report carries those two rather
    // than the five requested.
    levels()->updateLevel(5);
    EXPECT_EQ(levels()->getCurrentLevel(), 30);
    EXPECT_TRUE(levels()->isNeedUpgrade());
    EXPECT_EQ(levelReports(), std::vector<int>{2});

    levels()->updateLevel(1);
    EXPECT_EQ(levels()->getCurrentLevel(), 30);
    EXPECT_FALSE(levels()->isNeedUpgrade());
    EXPECT_EQ(levelReports().size(), 1u);
    EXPECT_EQ(Energy::getInstance()->getEnergyLimitValue(), 89);
}

TEST_F(LevelManagerTest, LooksUpRowsByLevel) {
    ASSERT_NE(levels()->getLevelData(30), nullptr);
    EXPECT_EQ(levels()->getLevelData(30)->getLevelExp(), 2900);
    EXPECT_EQ(levels()->getLevelData(5)->getLevelExp(), 400);

    engine::LogCapture log;
    EXPECT_EQ(levels()->getLevelData(0), nullptr);
    EXPECT_TRUE(log.contains("cannot find level config with id = 0"));
}

TEST_F(LevelManagerTest, WithoutATableNothingChanges) {
    // Loading from a directory without a table drops the fixture's rows, which leaves a top level
    // of 0. Both update calls must then leave level, experience, flag and reports untouched.
    useTable(tempDir());
    EXPECT_EQ(levels()->getMaxLevel(), 0);
    EXPECT_EQ(levels()->getExpLevelUp(), 0);
    levels()->updateExp(500);
    levels()->updateLevel(1);
    EXPECT_EQ(levels()->getCurrentLevel(), 1);
    EXPECT_EQ(levels()->getCurrentExp(), 0);
    EXPECT_FALSE(levels()->isNeedUpgrade());
    EXPECT_TRUE(levelReports().empty());
}

TEST_F(LevelManagerTest, TheShippedTableIsAGrowingCurveOfSixtyLevels) {
    useTable(TESSO_SOURCE_DIR "/Resources/");
    ASSERT_EQ(levels()->getMaxLevel(), 60);
    ASSERT_NE(levels()->getLevelData(1), nullptr);
    EXPECT_EQ(levels()->getLevelData(1)->getLevelExp(), 0);
    // Level 1 asks 0, so starting from 0 makes the first comparison require a positive amount for
    // level 2.
    int previous = 0;
    for (int level = 2; level <= 60; ++level) {
        const Level* row = levels()->getLevelData(level);
        ASSERT_NE(row, nullptr) << "level " << level;
        EXPECT_GT(row->getLevelExp(), previous) << "level " << level;
        previous = row->getLevelExp();
    }
}

}  // namespace
