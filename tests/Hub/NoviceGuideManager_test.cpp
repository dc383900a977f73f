// The guide manager: the table is loaded with the later of two rows of one id
// winning, and each step's finished flag is one stored boolean that only the
// debug switch overrides (without storing anything).
#include "Hub/NoviceGuideManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "Hub/GuideTableFixture.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "support/GameFixture.h"

namespace {

// The manager, the file utilities and the settings are process-wide singletons, so the fixture
// puts back what a test changes in them.
class NoviceGuideManagerTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        guidetest::loadFixtureGuideTable();
    }
    void TearDown() override {
        // Resetting the manager clears the debug switch that one test turns on. Dropping the file
        // utilities discards the changed resource root, so the next test starts from neither.
        manager()->resetForTesting();
        engine::FileUtils::destroyInstance();
        GameTest::TearDown();
    }
    static NoviceGuideManager* manager() { return NoviceGuideManager::getInstance(); }
    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    // Writes the flag the way a finished step is stored, one boolean per id: step 5 becomes
    // "key_novice_guidance_5". The manager must build the same key for its answers to agree.
    static void storeFinished(int id) {
        settings()->setBoolForKey("key_novice_guidance_" + std::to_string(id), true);
        settings()->flush();
    }
};

TEST_F(NoviceGuideManagerTest, AnswersStepsByIdAndTheLaterOfTwoRowsWins) {
    ASSERT_NE(manager()->getGuideData(101), nullptr);
    EXPECT_EQ(manager()->getGuideData(101)->getTargetName(), (std::vector<std::string>{"panel", "btn_a"}));
    ASSERT_NE(manager()->getGuideData(301), nullptr);
    EXPECT_EQ(manager()->getGuideData(301)->getDescription(), "新");
    EXPECT_EQ(manager()->getGuideData(999), nullptr);
}

TEST_F(NoviceGuideManagerTest, AMissingTableLeavesNoSteps) {
    // SetUp has already loaded the fixture rows, so this second load, from a folder without the
    // table, must also drop steps that were there before.
    engine::FileUtils::getInstance()->setResourceRoot(tempDir());
    manager()->loadGuideConfig();
    EXPECT_EQ(manager()->getGuideData(101), nullptr);
}

TEST_F(NoviceGuideManagerTest, ListsAreFinishedWhenEveryStepIs) {
    storeFinished(5);
    struct Case {
        std::vector<int> ids;
        bool finished;
    };
    // Only step 5 is stored as finished. The empty list counts as finished, and the unfinished 6
    // spoils the pair in either position, so neither the first nor the last id decides alone.
    const Case cases[] = {
        {{}, true}, {{5}, true}, {{5, 6}, false}, {{6, 5}, false}, {{6}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manager()->judgeFinishTargetGuide(c.ids), c.finished) << ::testing::PrintToString(c.ids);
    }
    EXPECT_TRUE(manager()->getFinishGuide(5));
    EXPECT_FALSE(manager()->getFinishGuide(6));
}

TEST_F(NoviceGuideManagerTest, TheDebugSwitchFinishesEveryStepAndStoresNothing) {
    manager()->setNoviceGuideDebug();
    EXPECT_TRUE(manager()->isDebug());
    EXPECT_TRUE(manager()->getFinishGuide(6));
    EXPECT_TRUE(manager()->judgeFinishTargetGuide({5, 6}));
    // Checked after the queries, since it is their answers that must leave no key behind.
    EXPECT_FALSE(settings()->hasKey("key_novice_guidance_5"));
    EXPECT_FALSE(settings()->hasKey("key_novice_guidance_6"));
}

TEST_F(NoviceGuideManagerTest, FinishingAStepStoresItsFlagInOneFlushThatSurvivesAReopen) {
    settings()->resetFlushCount();
    manager()->setFinishGuide(44, true);
    EXPECT_EQ(settings()->flushCount(), 1);
    engine::UserDefault::destroyInstance();  // drops anything not flushed
    EXPECT_TRUE(settings()->getBoolForKey("key_novice_guidance_44", false));
    EXPECT_TRUE(manager()->getFinishGuide(44));
}

}  // namespace
