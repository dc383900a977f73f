// The sample stage, act, appraisal and drop tables the runner plays hold
// together: 39 stages in three chapters of 13, every act file readable from
// act 1 with its texts and speakers, a drop row for every stage and an
// appraisal row for every dressing stage, clothes rows for every must-wear and
// drop prop, and a first stage the starting clothes pass.
#include <gtest/gtest.h>

#include "DressUp/RoleManager.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Story/StoryManager.h"
#include "Story/StoryTablesFixture.h"
#include "TessoFramework/Localization.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "support/ShippedResources.h"

namespace {

// The tests share singletons loaded from the shipped tables, so SetUp reloads or resets them for
// each test. The static helpers turn a lookup by id into a yes or no, which keeps the loops over
// stages short.
class ShippedStoryTablesTest : public testsupport::GameTest {
protected:
    // Resources are switched before anything is loaded, or the managers would read whatever tables
    // were active before. Props and suits are loaded ahead of the story manager's reset, which is
    // the last step.
    void SetUp() override {
        GameTest::SetUp();
        testsupport::useShippedResources();
        PropManager::getInstance()->loadProps();
        SuitManager::getInstance()->loadSuitConfig();
        SuitManager::getInstance()->loadMakeSuitConfig();
        RoleClothingManager::getInstance()->resetForTesting();
        PetManager::getInstance()->resetForTesting();
        // The capture starts only here, so loadLines holds what the story manager's reset logs and
        // nothing from the prop and suit loading above.
        engine::LogCapture log;
        story()->resetForTesting();
        loadLines = log.lines();
    }
    void TearDown() override {
        // The manager is a singleton that outlives the fixture, and the stage 1 test dresses it.
        // Without this reset the clothes would still be held when the next test begins.
        RoleClothingManager::getInstance()->resetForTesting();
        engine::AutoreleasePool::instance().drain();
        GameTest::TearDown();
    }
    static StoryManager* story() { return StoryManager::getInstance(); }
    // A text counts as present when looking it up logs nothing. The returned string is ignored, so
    // an entry with an empty text would pass; stage names are therefore also checked for being
    // non-empty.
    static bool hasText(int id) {
        engine::LogCapture log;
        SingleTon<tessoFramework::Localization>::getInstance()->getString(id);
        return log.lines().empty();
    }
    static bool hasClothes(int id) { return PropManager::getInstance()->getDecorationProp(id) != nullptr; }

    std::vector<engine::LogLine> loadLines;
};

TEST_F(ShippedStoryTablesTest, ThirtyNineStagesLoadWithoutALogLine) {
    // Each captured line becomes its own failure carrying its text, so a broken table shows what
    // was logged and not just that something was.
    for (const engine::LogLine& line : loadLines) ADD_FAILURE() << line.text;
    EXPECT_EQ(story()->getSubLevelCfg().size(), 39u);
    for (int chapter = 1; chapter <= 3; ++chapter) EXPECT_EQ(story()->getStageCount(chapter), 13) << chapter;
    for (int id = 1; id <= 39; ++id) {
        SCOPED_TRACE(id);
        SubLevelCfg* stage = story()->getSublevelCfgById(id);
        // An assertion and not an expectation, because the pointer is used right below; the first
        // missing id ends the test.
        ASSERT_NE(stage, nullptr);
        // Stages 7 and 13 are the two that are story only. The later tests take the answer from
        // isDressingStage, so this line is what pins it to the ids.
        EXPECT_EQ(stage->isDressingStage(), id != 7 && id != 13);
        EXPECT_TRUE(hasText(stage->getNameId()));
        EXPECT_FALSE(stage->getName().empty());
    }
    EXPECT_EQ(story()->getSublevelCfgById(1)->getTips(), (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(story()->getSublevelCfgById(2)->getMustDressId(), 102024);
    EXPECT_EQ(story()->getSublevelCfgById(3)->getMustDressId(), 109003);
}

TEST_F(ShippedStoryTablesTest, EveryActFileReadsFromActOneWithItsTexts) {
    for (int id = 1; id <= 39; ++id) {
        SCOPED_TRACE(id);
        SubLevelCfg* stage = story()->getSublevelCfgById(id);
        // Opened before the act table is asked for, so that anything logged while reading it fails
        // the stage.
        engine::LogCapture log;
        ActsCfg* acts = stage->getActsConfig();
        ASSERT_NE(acts, nullptr);
        EXPECT_TRUE(log.lines().empty());
        // The next check takes row 0 of act 1, and a stage without acts would also skip the loop
        // below without checking anything.
        ASSERT_GE(acts->actsCount(), 1);
        EXPECT_EQ(acts->getBehaviorsById(1).at(0)->getBehaviorsData()->getSynopsisType(),
                  BehaviorStructure::BEFORE_DRESSING);
        for (int act = 1; act <= acts->actsCount(); ++act) {
            const BehaviorGroupList& rows = acts->getBehaviorsById(act);
            ASSERT_FALSE(rows.empty()) << "act " << act;  // ids run 1 .. n without gaps
            for (BehaviorGroupCfg* row : rows) {
                const BehaviorStructure* line = row->getBehaviorsData();
                EXPECT_TRUE(hasText(line->getSpeakConversitionId())) << line->getSpeakConversitionId();
                // A character id of 0 or less names no role, so such a row needs no role entry.
                if (line->getCharacterId() > 0) {
                    EXPECT_NE(RoleManager::getInstance()->getRoleConfig(line->getCharacterId()), nullptr);
                }
                // A choice has its three option texts under the ids right after its own: 4200111
                // is followed by 4200112, 4200113 and 4200114. Other row types have no such texts,
                // so they are skipped.
                if (line->getType() != BehaviorStructure::SPEAK_SELECT) continue;
                for (int option = 1; option <= 3; ++option) {
                    EXPECT_TRUE(hasText(line->getSpeakConversitionId() + option));
                }
            }
        }
        // Only dressing stages have story after an appraisal.
        EXPECT_EQ(story()->isExistSynopsisAfterMark(id), stage->isDressingStage());
    }
}

TEST_F(ShippedStoryTablesTest, EveryStageHasItsRowsAndEveryPropItsClothes) {
    for (int id = 1; id <= 39; ++id) {
        SCOPED_TRACE(id);
        SubLevelCfg* stage = story()->getSublevelCfgById(id);
        // Looked up before the story-only stages are skipped, so stages 7 and 13 need a drop row
        // too.
        const SublevelDropsCfg* drops = story()->getDropsConfig(stage->getDropId());
        ASSERT_NE(drops, nullptr);
        const AppraiseCfg* appraisal = story()->getAppraiseCfg(id);
        // A story-only stage must not have an appraisal row at all; the gold, drop and must-wear
        // checks below do not apply to it.
        if (!stage->isDressingStage()) {
            EXPECT_EQ(appraisal, nullptr);
            continue;
        }
        ASSERT_NE(appraisal, nullptr);
        EXPECT_GE(appraisal->getRequireFeature(), FEATURE_GRACE);
        EXPECT_LE(appraisal->getRequireFeature(), FEATURE_WARM);
        // The comparisons are strict because equal limits would let one score reach two star
        // grades at once.
        EXPECT_LT(appraisal->getScoreOneStar(), appraisal->getScoreTwoStar());
        EXPECT_LT(appraisal->getScoreTwoStar(), appraisal->getScoreThreeStar());
        EXPECT_TRUE(hasText(appraisal->getShareWordsId()));
        EXPECT_GT(drops->getDropGold(), 0);
        EXPECT_FALSE(drops->getDropsList(1).empty());
        for (const DropItem& item : drops->getAllDrops()) {
            EXPECT_TRUE(hasClothes(item.propId)) << item.propId;
            // Chances in tenths, so the single-precision cut is exact.
            EXPECT_NEAR(item.chance * 10.0f, static_cast<float>(static_cast<int>(item.chance * 10.0f + 0.5f)), 1e-4);
        }
        // A must-wear id of 0 means the stage demands no item.
        if (stage->getMustDressId() != 0) {
            EXPECT_TRUE(hasClothes(stage->getMustDressId()));
        }
    }
    // The must-wear items can be had before their stage: 102024 in the store
    // from stage 2, 109003 always dropped by stage 2.
    EXPECT_LE(PropManager::getInstance()->getDecorationProp(102024)->getStoreChapterLimit(), 2);
    // The whole item is compared, with its chance of 1.0, and it has to stand first in its list.
    EXPECT_EQ(story()->getDropsConfig(1002)->getDropsList(1).front(), (DropItem{109003, 1, 1.0f, 1}));
}

TEST_F(ShippedStoryTablesTest, TheChapterSuitsAreMadeOfKnownClothes) {
    for (int suitId : {CHAPTER_2_SUIT, CHAPTER_3_SUIT}) {
        SCOPED_TRACE(suitId);
        const Suit* suit = SuitManager::getInstance()->getSuit(suitId);
        ASSERT_NE(suit, nullptr);
        EXPECT_FALSE(suit->getSuitPartsID().empty());
        for (int part : suit->getSuitPartsID()) EXPECT_TRUE(hasClothes(part)) << part;
        // The name "none" is refused, as it would mean a suit without a real name.
        EXPECT_NE(suit->getName(), "none");
    }
}

TEST_F(ShippedStoryTablesTest, TheStartingTopAndBottomsPassStageOne) {
    // Only these two slots are filled by hand; the others stay as the reset in SetUp left them.
    RoleClothingManager::getInstance()->holdClothing(SORT_TOP, 104012);
    RoleClothingManager::getInstance()->holdClothing(SORT_BOTTOMS, 105013);
    AppraiseData* result = story()->getAppraiseResult(1);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->pass());
}

TEST_F(ShippedStoryTablesTest, ChapterTwoOpensOnTheStoryOnlyStageThirteen) {
    // Finishing stage 13 is not enough by itself: chapter 2 stays locked until the parts of its
    // suit are owned as well.
    story()->updateChapterCompleteDetail(ChapterCompleteDetail::create(13, 0, 0));
    EXPECT_FALSE(story()->isUnlockChapter(2));
    // One of each part is added, after which the same question is answered with yes.
    for (int part : SuitManager::getInstance()->getSuit(CHAPTER_2_SUIT)->getSuitPartsID())
        PropManager::getInstance()->getPropConfig(part)->updateCounts(1);
    EXPECT_TRUE(story()->isUnlockChapter(2));
    EXPECT_TRUE(story()->willOpenChapter(14));
}

}  // namespace
