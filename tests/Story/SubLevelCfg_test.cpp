// Stage rows and their act files: every column lands in its field, list and
// number cells read as the table rules say, and the act file is grouped by act
// id, read once, and gives no acts (with a log line) when it cannot be read.
#include <gtest/gtest.h>

#include <vector>

#include "Story/StoryTablesFixture.h"
#include "platform/core/Log.h"

namespace {

using testsupport::StoryTablesTest;

class SubLevelCfgTest : public StoryTablesTest {};

TEST_F(SubLevelCfgTest, EveryColumnOfARowIsRead) {
    // The row is fetched by its stage id. The null check has to be an ASSERT, since each line
    // after it reads through the pointer.
    SubLevelCfg* stage = story()->getSublevelCfgById(1);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->getId(), 1);
    EXPECT_EQ(stage->getChapterIndex(), 1);
    EXPECT_EQ(stage->getNameId(), 700001);
    EXPECT_EQ(stage->getDescId(), 700101);
    EXPECT_EQ(stage->getAppraiseId(), 1);
    EXPECT_EQ(stage->getDropId(), 20);
    EXPECT_EQ(stage->getLevelRequired(), 1);
    EXPECT_EQ(stage->getActsPath(), "config/acts/a1.csv");
    EXPECT_EQ(stage->getExp(), 30);
    EXPECT_EQ(stage->getTips(), (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(stage->getMustDressId(), 0);
    EXPECT_EQ(stage->getOrnamentNum(), 3);
    EXPECT_EQ(stage->getChapterType(), 1);
    EXPECT_TRUE(stage->isDressingStage());
    EXPECT_EQ(stage->getBgMusicFilePath(), "sounds/bg/story_1.mp3");
    // The row holds just the name id, 700001; getName() answers with the text that the text table
    // has for it.
    EXPECT_EQ(stage->getName(), "初到巴黎");
}

TEST_F(SubLevelCfgTest, EmptyTipsListNothingAndNumbersReadTheirLeadingDigits) {
    SubLevelCfg* stage = story()->getSublevelCfgById(3);
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->getTips().empty());
    EXPECT_EQ(stage->getOrnamentNum(), 12);  // "12ab"
    EXPECT_EQ(stage->getMustDressId(), 109003);
    // The counterpart of stage 1, which is a dressing stage: stage 2 is story-only.
    EXPECT_FALSE(story()->getSublevelCfgById(2)->isDressingStage());
    // A name id the text table lacks gives no name.
    EXPECT_EQ(story()->getSublevelCfgById(4)->getName(), "");
}

TEST_F(SubLevelCfgTest, ActsAreGroupedByIdInFileOrderAndReadOnce) {
    SubLevelCfg* stage = story()->getSublevelCfgById(1);
    ActsCfg* acts = stage->getActsConfig();
    ASSERT_NE(acts, nullptr);
    // The same pointer on the second call shows that the parsed acts are kept by the stage and not
    // built anew.
    EXPECT_EQ(stage->getActsConfig(), acts);
    // Rows with ids 1, 2, 1, 3.
    EXPECT_EQ(acts->actsCount(), 3);
    // Four rows make three acts, since act 1 owns the first and the third row. The row of act 2
    // between them does not split the group, and the lines keep file order: 710001, then 710003.
    const BehaviorGroupList& first = acts->getBehaviorsById(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first.at(0)->getBehaviorsData()->getSpeakConversitionId(), 710001);
    EXPECT_EQ(first.at(1)->getBehaviorsData()->getSpeakConversitionId(), 710003);
    // There are four rows but no act 4, so an empty list here also shows that the lookup goes by
    // act id and not by row number.
    EXPECT_TRUE(acts->getBehaviorsById(4).empty());

    const BehaviorStructure* choice = acts->getBehaviorsById(3).at(0)->getBehaviorsData();
    EXPECT_EQ(acts->getBehaviorsById(3).at(0)->getId(), 3);
    EXPECT_EQ(choice->getChapterId(), 1);
    EXPECT_EQ(choice->getType(), BehaviorStructure::SPEAK_SELECT);
    EXPECT_EQ(choice->getCharacterId(), 1);
    EXPECT_EQ(choice->getBgResPath(), "bg/cafe.png");
    EXPECT_EQ(choice->getBgAnimationName(), "fade");
    EXPECT_EQ(choice->getCharacterAnimationName(), "think");
    EXPECT_EQ(choice->getLocation(), BehaviorStructure::LEFT);
    EXPECT_EQ(choice->getSynopsisType(), BehaviorStructure::AFTER_APPRAISAL);
    // Act 3 stands on the left and act 2 on the right, so both values of the location column are
    // covered.
    EXPECT_EQ(acts->getBehaviorsById(2).at(0)->getBehaviorsData()->getLocation(), BehaviorStructure::RIGHT);
}

TEST_F(SubLevelCfgTest, AnActFileThatCannotBeReadGivesNoActs) {
    for (int stageId : {8, 9}) {  // an empty "act_id" and a missing file
        SCOPED_TRACE(stageId);
        // A new capture for each stage, so the log line of stage 8 cannot satisfy the check for
        // stage 9.
        engine::LogCapture log;
        SubLevelCfg* stage = story()->getSublevelCfgById(stageId);
        ActsCfg* acts = stage->getActsConfig();
        ASSERT_NE(acts, nullptr);
        EXPECT_EQ(acts->actsCount(), 0);
        EXPECT_TRUE(acts->getBehaviorsById(1).empty());
        EXPECT_TRUE(log.contains("cannot be read"));
        // The empty result of a failed read is kept just like a good one, and a second call
        // returns the same object.
        EXPECT_EQ(stage->getActsConfig(), acts);
    }
}

TEST_F(SubLevelCfgTest, ARecordNeverFilledHasNoActs) {
    // Null here means that no row was ever read into the record, unlike the empty acts object of a
    // row whose act file is unreadable. The record comes from a plain new, so the test gives back
    // its reference with release().
    auto* stage = new SubLevelCfg();
    EXPECT_EQ(stage->getActsConfig(), nullptr);
    EXPECT_TRUE(stage->getTips().empty());
    stage->release();
}

}  // namespace
