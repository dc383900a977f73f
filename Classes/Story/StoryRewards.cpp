// StoryManager: the outfit appraisal, a stage's drops and the sweep.
#include <utility>

#include "Story/ChapterDropsView.h"
#include "Story/StoryManager.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Log.h"

AppraiseData* StoryManager::getAppraiseResult(int stageId) {
    // The earlier result is given up before the table is searched, so a pointer from the previous
    // call must not be used again even when this call returns null.
    if (_latestAppraisal) _latestAppraisal->release();
    _latestAppraisal = nullptr;
    const AppraiseCfg* cfg = getAppraiseCfg(stageId);
    if (!cfg) {
        engine::log("stage %d has no appraisal row; nothing appraised", stageId);
        return nullptr;
    }
    // The manager keeps the reference from new until the next call; callers only borrow the
    // pointer.
    _latestAppraisal = new AppraiseData(cfg);
    return _latestAppraisal;
}

// Goes from the stage to its drop id and from there to the drop row. Either step may fail with
// null, which the callers treat as a stage that gives nothing.
SublevelDropsCfg* StoryManager::dropsOfStage(int stageId) const {
    const SubLevelCfg* stage = getSublevelCfgById(stageId);
    if (!stage) {
        engine::log("stage %d has no row; it drops nothing", stageId);
        return nullptr;
    }
    return getDropsConfig(stage->getDropId());
}

void StoryManager::reqDrops(int stageId, DropList& list, int grade) {
    // Emptied before the lookup, so a stage without drops cannot leave the caller with old items.
    list.clear();
    const SublevelDropsCfg* drops = dropsOfStage(stageId);
    if (!drops) return;
    GXHelper* random = GXHelper::getInstance();
    // Each item has its own draw, so one play can win several items or none. A grade outside 1 to
    // 3 has an empty list and draws nothing.
    for (const DropItem& item : drops->getDropsList(grade)) {
        const int draw = random->randomI(1, 10);
        // The chance in whole tenths, computed in single precision as stored:
        // 0.7f * 10 is 7 there (6 in double), 0.05 never wins.
        const float tenths = item.chance * 10.0f;
        // A chance of 0.7 wins on draws 1 to 7, that is 7 times in 10; 0.25 is cut to 2 and wins
        // on 1 and 2 only.
        if (draw <= static_cast<int>(tenths)) list.push_back(item);
    }
}

void StoryManager::reqDrops(int stageId, DropList& list) {
    const ChapterCompleteDetail* record = getChapterCompleteDetail(stageId);
    if (!record) return;
    reqDrops(stageId, list, record->getGrade());
}

// `food` is written only on a win, so the caller must pass a fresh pair; reqAutoComplete() makes a
// new one for each run.
void StoryManager::reqDropsFood(int stageId, engine::Vec2& food) {
    const SublevelDropsCfg* drops = dropsOfStage(stageId);
    if (!drops) return;
    const engine::Vec2 pair = drops->getDropsFoodList();
    const int draw = GXHelper::getInstance()->randomI(1, 10);
    // The food chance is whole: 0 never wins, 1 and above always.
    if (draw <= static_cast<int>(pair.y) * 10) food = pair;
}

// Gold and experience involve no draw: each play gives the fixed amounts of the row.
int StoryManager::reqDropsGold(int stageId) const {
    const SublevelDropsCfg* drops = dropsOfStage(stageId);
    return drops ? drops->getDropGold() : 0;
}

int StoryManager::reqDropsExp(int stageId) const {
    const SublevelDropsCfg* drops = dropsOfStage(stageId);
    return drops ? drops->getDropExp() : 0;
}

void StoryManager::reqAutoComplete(int stageId, int times, int targetPropId, int stillNeeded,
                                   std::function<void()> onClose) {
    // Nothing is shown for fewer than one run, and onClose is not called either.
    if (times < 1) return;
    std::vector<DropList> itemLists;
    std::vector<int> golds;
    std::vector<int> exps;
    std::vector<engine::Vec2> foods;
    // Every run adds exactly one entry to each of the four lists, even when it won no item or
    // food. The index is therefore the run number in all of them: three runs give four lists of
    // three.
    for (int run = 0; run < times; ++run) {
        DropList items;
        reqDrops(stageId, items);
        itemLists.push_back(std::move(items));
        exps.push_back(reqDropsExp(stageId));
        golds.push_back(reqDropsGold(stageId));
        engine::Vec2 food;
        reqDropsFood(stageId, food);
        foods.push_back(food);
    }
    ChapterDropsView::show(targetPropId, stillNeeded, itemLists, golds, exps, foods, std::move(onClose));
}
