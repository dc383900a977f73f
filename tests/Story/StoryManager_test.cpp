// Stage tables and story progress on the fixture's chapters of 3, 2 and 4
// stages (2 and 7 story-only): chapters of a stage, unlocks, completion
// records written in one commit and rebuilt after a restart, story parts seen.
#include <gtest/gtest.h>

#include <vector>

#include "Story/StoryTablesFixture.h"
#include "platform/core/Log.h"

namespace {

using testsupport::StoryTablesTest;

// Checks what the story manager derives from the stage tables and from stored completion records.
// A test stores results by stage, grade and score, collects a suit item where a chapter asks for
// one, and then queries the manager. Restarts in between show which answers come back from the
// settings and not from memory. Stage ids run on across the chapters, 1 to 3, 4 and 5, then 6 to
// 9, and most expected values follow from that.
class StoryManagerTest : public StoryTablesTest {
protected:
    // The expected lists are in ascending stage order, so the tests also hold the map to that
    // order.
    static std::vector<int> recordIds(const ChapterCompleteMap& map) { return map.keys(); }
    // Raises the item's count by one, which is enough for its suit to count as collected in the
    // chapter tests.
    static void collect(int propId) { PropManager::getInstance()->getPropConfig(propId)->updateCounts(1); }
    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
};

// A place is the chapter and the position within it, found by taking off the stages of earlier
// chapters: stage 9 is 9 - 3 - 2 = 4, the fourth of chapter 3. Ids outside 1 to 9 give 0, 0.
TEST_F(StoryManagerTest, AStageBelongsToAChapterByTheTablesCounts) {
    EXPECT_EQ(story()->getStageCount(1), 3);
    EXPECT_EQ(story()->getStageCount(2), 2);
    EXPECT_EQ(story()->getStageCount(3), 4);
    EXPECT_EQ(story()->getStageCount(4), 0);
    const std::vector<std::pair<int, engine::Vec2>> table = {
        {1, {1, 1}}, {3, {1, 3}}, {4, {2, 1}}, {5, {2, 2}}, {6, {3, 1}}, {9, {3, 4}}, {10, {0, 0}}, {0, {0, 0}}};
    for (const auto& [stageId, place] : table) EXPECT_EQ(story()->getSubChapterBelongChapter(stageId), place) << stageId;

    std::vector<int> ids;
    for (SubLevelCfg* stage : story()->getSubChaptersVector(2)) ids.push_back(stage->getId());
    EXPECT_EQ(ids, (std::vector<int>{4, 5}));
    EXPECT_TRUE(story()->getSubChaptersVector(4).empty());
    EXPECT_EQ(story()->getSubLevelCfg().size(), 9u);
    EXPECT_EQ(story()->getSublevelCfgById(10), nullptr);
}

// Despite its name, willOpenChapter takes a stage id, and getUnlockLatestChapterId returns one. Id
// 0 counts as open even with no record.
TEST_F(StoryManagerTest, WithoutRecordsOnlyTheFirstStageIsOpen) {
    EXPECT_EQ(story()->getUnlockLatestChapterId(), 1);
    EXPECT_EQ(story()->getChapterCount_S(), 0);
    EXPECT_TRUE(story()->getChapterCompleteMap().empty());
    EXPECT_TRUE(story()->willOpenChapter(0));
    EXPECT_TRUE(story()->willOpenChapter(1));
    EXPECT_FALSE(story()->willOpenChapter(2));
    EXPECT_EQ(story()->getChapterCompleteDetail(1), nullptr);
    EXPECT_FALSE(story()->canSkipPlot(1));
    EXPECT_FALSE(story()->canAutoComplete(1));
}

// A record on stage 1 opens stage 2 but not stage 3. With this single record, an id of zero or
// below returns it too instead of null.
TEST_F(StoryManagerTest, ARecordOpensTheNextStage) {
    store(1, 2, 120);
    EXPECT_TRUE(story()->willOpenChapter(2));
    EXPECT_FALSE(story()->willOpenChapter(3));
    EXPECT_EQ(story()->getUnlockLatestChapterId(), 2);
    ChapterCompleteDetail* record = story()->getChapterCompleteDetail(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(story()->getChapterCompleteDetail(0), record);
    EXPECT_EQ(story()->getChapterCompleteDetail(-3), record);
    EXPECT_EQ(record->getGrade(), 2);
    EXPECT_EQ(record->getScore(), 120);
    EXPECT_TRUE(story()->canSkipPlot(1));
    EXPECT_TRUE(story()->canAutoComplete(1));
}

// Only grade 3 counts towards the stars, here stages 1 and 4. The latest open stage is one past
// the highest record, 6 + 1 = 7, even though stages 2 and 5 have none.
TEST_F(StoryManagerTest, ThreeStarRecordsAreCountedAndChaptersListTheirRecords) {
    store(1, 3, 200);
    store(3, 1, 70);
    store(4, 3, 190);
    store(6, 2, 150);
    EXPECT_EQ(story()->getChapterCount_S(), 2);
    EXPECT_EQ(story()->getUnlockLatestChapterId(), 7);
    EXPECT_EQ(recordIds(story()->getChapterCompleteMap(1)), (std::vector<int>{1, 3, 4, 6}));
    EXPECT_EQ(recordIds(story()->getChapterCompleteMap(2)), (std::vector<int>{4, 6}));  // later chapters too
    EXPECT_EQ(recordIds(story()->getChapterCompleteMap(3)), (std::vector<int>{6}));
    EXPECT_EQ(recordIds(story()->getChapterCompleteMap(0)), (std::vector<int>{1, 3, 4, 6}));
}

// A chapter needs both a record on the last stage before it and its suit. Those stages are 3 for
// chapter 2 and 3 + 2 = 5 for chapter 3. Chapter 1 is open from the start, and so is chapter 4,
// which has no stages in the table.
TEST_F(StoryManagerTest, AChapterOpensOnTheLastStageBeforeItAndItsSuit) {
    EXPECT_TRUE(story()->isUnlockChapter(1));
    EXPECT_TRUE(story()->isUnlockChapter(4));
    // Stage 2 (the count of chapter 2) and stage 6 (chapters 2 + 3) are not the
    // last stages of chapters 1 and 2.
    store(2, 0, 0);
    store(6, 1, 70);
    collect(101001);  // suit 201009
    collect(107025);  // suit 201008
    // Both suits are held at this point, so the missing stage records alone keep the chapters
    // closed.
    EXPECT_FALSE(story()->isUnlockChapter(2));
    EXPECT_FALSE(story()->isUnlockChapter(3));

    store(3, 1, 70);
    store(5, 1, 70);
    EXPECT_TRUE(story()->isUnlockChapter(2));
    EXPECT_TRUE(story()->isUnlockChapter(3));
}

// The reverse case: the stages are cleared and the suits are missing. Item 101001 opens chapter 2
// and leaves chapter 3 closed, so each chapter asks for its own suit.
TEST_F(StoryManagerTest, AChapterStaysClosedUntilItsSuitIsCollected) {
    store(3, 1, 70);
    store(5, 1, 70);
    EXPECT_FALSE(story()->isUnlockChapter(2));
    EXPECT_FALSE(story()->isUnlockChapter(3));
    collect(101001);
    EXPECT_TRUE(story()->isUnlockChapter(2));
    EXPECT_FALSE(story()->isUnlockChapter(3));
}

// Score, grade and the first-clearance flag must share one commit, so that a stop between writes
// cannot leave half a record in the file.
TEST_F(StoryManagerTest, AStoreReachesTheFileInOneCommitAndSurvivesARestart) {
    settings()->resetFlushCount();
    const int commits = settings()->commitCount();
    store(4, 2, 150);
    EXPECT_EQ(settings()->commitCount(), commits + 1);
    EXPECT_EQ(settings()->getIntegerForKey("SCORE_KEY_4"), 150);
    EXPECT_EQ(settings()->getIntegerForKey("GRADE_KEY_4"), 2);
    // The default of true makes this check strict: false comes back only if it was really stored.
    EXPECT_FALSE(settings()->getBoolForKey("key_first_clearance_4", true));

    store(4, 3, 210);  // a better result replaces the record
    restart();
    ChapterCompleteDetail* record = story()->getChapterCompleteDetail(4);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getGrade(), 3);
    EXPECT_EQ(record->getScore(), 210);
    EXPECT_EQ(story()->getChapterCompleteMap().size(), 1u);
}

// A null record must neither add an entry nor cost a commit.
TEST_F(StoryManagerTest, NoRecordIsStoredForNoRecord) {
    const int commits = settings()->commitCount();
    story()->updateChapterCompleteDetail(nullptr);
    EXPECT_TRUE(story()->getChapterCompleteMap().empty());
    EXPECT_EQ(settings()->commitCount(), commits);
}

// A stored score above zero makes a record. Without one, a first-clearance flag of false does so
// only for a story-only stage. Stage 5 has a grade but no score, and stage 6 has the flag but is a
// dressing stage, so neither is listed.
TEST_F(StoryManagerTest, StartUpMakesRecordsFromStoredScoresAndStoryOnlyClearances) {
    settings()->setIntegerForKey("SCORE_KEY_4", 120);
    settings()->setIntegerForKey("GRADE_KEY_4", 2);
    settings()->setIntegerForKey("GRADE_KEY_5", 3);  // score 0: not cleared
    settings()->setBoolForKey("key_first_clearance_7", false);  // story-only
    settings()->setBoolForKey("key_first_clearance_6", false);  // dressing stage, score 0
    settings()->flush();
    restart();
    EXPECT_EQ(recordIds(story()->getChapterCompleteMap()), (std::vector<int>{4, 7}));
    const ChapterCompleteDetail* stored = story()->getChapterCompleteDetail(4);
    EXPECT_EQ(stored->getGrade(), 2);
    EXPECT_EQ(stored->getScore(), 120);
    const ChapterCompleteDetail* storyOnly = story()->getChapterCompleteDetail(7);
    EXPECT_EQ(storyOnly->getGrade(), 0);
    EXPECT_EQ(storyOnly->getScore(), 0);
}

// Stage 2 is cleared with grade 0 and score 0, so its record can be rebuilt only from the
// first-clearance flag. It opens stage 3 and lets the plot be skipped, but adds no star and does
// not allow the sweep.
TEST_F(StoryManagerTest, AStoryOnlyClearanceKeepsItsRecordAcrossARestart) {
    store(1, 3, 200);
    const int stars = story()->getChapterCount_S();
    store(2, 0, 0);
    EXPECT_FALSE(settings()->getBoolForKey("key_first_clearance_2", true));
    restart();
    ASSERT_NE(story()->getChapterCompleteDetail(2), nullptr);
    EXPECT_TRUE(story()->willOpenChapter(3));
    EXPECT_EQ(story()->getUnlockLatestChapterId(), 3);
    EXPECT_EQ(story()->getChapterCount_S(), stars);
    EXPECT_TRUE(story()->canSkipPlot(2));
    EXPECT_FALSE(story()->canAutoComplete(2));
}

// The key joins stage and part, as in synopsis_key_1_1, so seeing part 1 of stage 1 changes
// neither its part 2 nor part 1 of stage 3.
TEST_F(StoryManagerTest, StoryPartsSeenAreStoredPerStageAndType) {
    EXPECT_FALSE(story()->getSynopsisState(1, 1));
    story()->updateSynopsisState(1, 1);
    restart();
    EXPECT_TRUE(story()->getSynopsisState(1, 1));
    EXPECT_TRUE(settings()->getBoolForKey("synopsis_key_1_1"));
    EXPECT_FALSE(story()->getSynopsisState(1, 2));
    EXPECT_FALSE(story()->getSynopsisState(3, 1));
}

TEST_F(StoryManagerTest, StoryAfterTheAppraisalIsFoundByTheFirstRowOfAnAct) {
    EXPECT_TRUE(story()->isExistSynopsisAfterMark(1));   // act 3 opens with type 2
    EXPECT_FALSE(story()->isExistSynopsisAfterMark(2));  // every act before dressing
    EXPECT_FALSE(story()->isExistSynopsisAfterMark(8));  // no acts
    // The capture has to exist before the call, or the message about the unknown stage would be
    // missed.
    engine::LogCapture log;
    EXPECT_FALSE(story()->isExistSynopsisAfterMark(99));
    EXPECT_TRUE(log.contains("stage 99 has no row"));
}

}  // namespace
