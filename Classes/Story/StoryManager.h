// The stage tables and the player's story progress, for the whole process:
// the stage, appraisal and drop tables (read once), one completion record per
// cleared stage, the chapters and unlocks, the story parts seen, the outfit
// appraisal for a stage, a stage's drops and the sweep.
//
// Stored settings: "SCORE_KEY_<id>" and "GRADE_KEY_<id>" (best score and its
// grade; score 0 means not cleared), "key_first_clearance_<id>" (true until
// the first clearance), "FirstPassDefeatNum_<id>" (failed appraisals before
// it, written by the result screen) and "synopsis_key_<id>_<type>" (a story
// part seen). A story-only stage clears with grade 0 and score 0, so its
// record is rebuilt at start-up from its first-clearance flag.
// Engine thread only.
#pragma once

#include <functional>
#include <vector>

#include "Story/AppraiseCfg.h"
#include "Story/AppraiseData.h"
#include "Story/ChapterCompleteDetail.h"
#include "Story/SubLevelCfg.h"
#include "Story/SublevelDropsCfg.h"
#include "platform/core/RefMap.h"
#include "platform/core/RefVector.h"
#include "platform/core/Types.h"

using SubLevelMap = engine::RefMap<int, SubLevelCfg>;
using SubLevelList = engine::RefVector<SubLevelCfg>;
using ChapterCompleteMap = engine::RefMap<int, ChapterCompleteDetail>;

// The suits that, with the last stage of the chapter before, open chapters 2 and 3.
inline constexpr int CHAPTER_2_SUIT = 201009;
inline constexpr int CHAPTER_3_SUIT = 201008;

class StoryManager {
public:
    // Created on first use: loads the appraisal table, then the stage table
    // with the completion records, then the drop table.
    static StoryManager* getInstance();

    // --- tables (StoryManager.cpp)
    // Null for an id without a row.
    SubLevelCfg* getSublevelCfgById(int stageId) const;
    SubLevelMap getSubLevelCfg() const { return _stages; }
    AppraiseCfg* getAppraiseCfg(int stageId) const;
    // Null (and a log line) for an id without a row.
    SublevelDropsCfg* getDropsConfig(int dropId) const;
    // The stages of a chapter by ascending id.
    SubLevelList getSubChaptersVector(int chapter) const;
    // Number of stages of chapter 1, 2 or 3 in the table.
    int getStageCount(int chapter) const;
    // (chapter, position from 1) of a stage; (0, 0) beyond the last chapter.
    engine::Vec2 getSubChapterBelongChapter(int stageId) const;

    // --- progress (StoryProgress.cpp)
    // Ids of 1 and below are looked up as 1. Null when not cleared.
    ChapterCompleteDetail* getChapterCompleteDetail(int stageId) const;
    const ChapterCompleteMap& getChapterCompleteMap() const { return _records; }
    // The records of every stage from the first stage of `chapter` on (every
    // record for a number other than 1 to 3).
    ChapterCompleteMap getChapterCompleteMap(int chapter) const;
    // The highest cleared stage id plus 1; 1 when none is cleared.
    int getUnlockLatestChapterId() const;
    // Records of grade 3.
    int getChapterCount_S() const;
    // Stages 0 and 1 always; any other when the stage before it is cleared.
    bool willOpenChapter(int stageId) const;
    // Chapter 2 needs the last stage of chapter 1 cleared and suit 201009
    // collected; chapter 3 the last stage of chapter 2 and suit 201008.
    bool isUnlockChapter(int chapter) const;
    bool canSkipPlot(int stageId) const;
    // Cleared with a grade of 1 to 3 (story-only stages never are).
    bool canAutoComplete(int stageId) const;
    // Stores a completion: a first clearance flips its flag and sends
    // "First_Pass"; the record replaces the stage's earlier one; score and
    // grade are stored. Everything reaches the file in one commit.
    void updateChapterCompleteDetail(ChapterCompleteDetail* record);
    bool getSynopsisState(int stageId, int synopsisType) const;
    void updateSynopsisState(int stageId, int synopsisType);
    // Some act of the stage opens with a line of the story after the appraisal.
    bool isExistSynopsisAfterMark(int stageId) const;

    // --- appraisal and rewards (StoryRewards.cpp)
    // Appraises the outfit worn now for the stage; the result stays valid
    // until the next call. Null for a stage without an appraisal row.
    AppraiseData* getAppraiseResult(int stageId);
    // `list` becomes the items won for `grade`: each item of the grade's list
    // wins when a draw from 1 to 10 is at most its chance in tenths (cut).
    void reqDrops(int stageId, DropList& list, int grade);
    // The same for the grade of the stage's record; no record: `list` is kept.
    void reqDrops(int stageId, DropList& list);
    // `food` becomes (amount, chance) when the food drop is won.
    void reqDropsFood(int stageId, engine::Vec2& food);
    int reqDropsGold(int stageId) const;
    int reqDropsExp(int stageId) const;
    // Plays a cleared stage `times` times at once and hands the runs to the
    // sweep screen. `targetPropId` is the prop farmed or -1, `stillNeeded`
    // how many of it are lacking or 0.
    void reqAutoComplete(int stageId, int times, int targetPropId, int stillNeeded, std::function<void()> onClose);

    // Back to a freshly started manager: tables and records read again from
    // the resources and stored settings, no appraisal kept. Tests only.
    void resetForTesting();

private:
    StoryManager();
    ~StoryManager();

    void loadAppraiseConfig();
    void loadChapterConfig();
    void loadDropsConfig();
    SublevelDropsCfg* dropsOfStage(int stageId) const;

    SubLevelMap _stages;
    engine::RefMap<int, SublevelDropsCfg> _drops;
    engine::RefMap<int, AppraiseCfg> _appraisals;
    AppraiseData* _latestAppraisal = nullptr;
    ChapterCompleteMap _records;
    // Stage counts of chapters 1, 2 and 3.
    int _chapterCounts[3] = {};
};
