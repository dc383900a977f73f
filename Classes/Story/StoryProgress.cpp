// StoryManager: completion records, unlocks and the story parts seen.
#include <iterator>
#include <string>

#include "Items/CurrencyStores.h"
#include "Items/SuitManager.h"
#include "Story/StoryManager.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

namespace {

std::string firstClearanceKey(int stageId) { return engine::formatString("key_first_clearance_%d", stageId); }

std::string synopsisKey(int stageId, int type) {
    return engine::formatString("%s_%d_%d", "synopsis_key", stageId, type);
}

// The band of the gold balance reported with a first clearance.
const char* goldBand(int gold) {
    // The upper limits are inclusive: 20000 is still "A", 20001 is "B", and everything above
    // 150000 is "E".
    if (gold <= 20000) return "A";
    if (gold <= 50000) return "B";
    if (gold <= 100000) return "C";
    if (gold <= 150000) return "D";
    return "E";
}

bool suitCollected(int suitId) {
    SuitManager* suits = SuitManager::getInstance();
    return suits->isFinishClollect(suits->getSuit(suitId));
}

}  // namespace

// The clamp belongs to this lookup only: canSkipPlot() and canAutoComplete() search for the id
// exactly as given.
ChapterCompleteDetail* StoryManager::getChapterCompleteDetail(int stageId) const {
    return _records.at(stageId <= 1 ? 1 : stageId);
}

ChapterCompleteMap StoryManager::getChapterCompleteMap(int chapter) const {
    // The stage counts serve as ids here, so ids must run from 1 without gaps across the chapters.
    // With 10 and 12 stages in chapters 1 and 2, chapter 2 starts at 11 and chapter 3 at 23. Any
    // other number leaves 0, which lets the whole map through.
    int first = 0;
    if (chapter == 1)
        first = 1;
    else if (chapter == 2)
        first = getStageCount(1) + 1;
    else if (chapter == 3)
        first = getStageCount(1) + getStageCount(2) + 1;
    // There is no upper limit: asking for chapter 1 also returns the records of chapters 2 and 3.
    ChapterCompleteMap out;
    for (const auto& [id, record] : _records)
        if (id >= first) out.insert(id, record);
    return out;
}

// The highest id counts, not the number of records: with 1, 2 and 5 cleared the answer is 6. The
// empty test must come first, because an empty map has no element before end().
int StoryManager::getUnlockLatestChapterId() const {
    // The map is ordered by id: the last record is the highest.
    return _records.empty() ? 1 : std::prev(_records.end())->first + 1;
}

int StoryManager::getChapterCount_S() const {
    int count = 0;
    for (const auto& entry : _records)
        if (entry.second->getGrade() == GRADE_THREE) ++count;
    return count;
}

// Stage 7 asks for a record of stage 6. The grade is not looked at, so a story-only stage with
// grade 0 opens its successor as well.
bool StoryManager::willOpenChapter(int stageId) const {
    if (stageId == 0 || stageId == 1) return true;
    return _records.contains(stageId - 1);
}

// With 10 and 12 stages in chapters 1 and 2, chapter 2 looks for record 10 and chapter 3 for
// record 22. The suit is asked for only when that record exists, and a number other than 2 or 3
// counts as open.
bool StoryManager::isUnlockChapter(int chapter) const {
    // Each chapter opens on the last stage of the chapter before it.
    if (chapter == 2) return _records.contains(getStageCount(1)) && suitCollected(CHAPTER_2_SUIT);
    if (chapter == 3)
        return _records.contains(getStageCount(1) + getStageCount(2)) && suitCollected(CHAPTER_3_SUIT);
    return true;
}

bool StoryManager::canSkipPlot(int stageId) const { return _records.contains(stageId); }

bool StoryManager::canAutoComplete(int stageId) const {
    const ChapterCompleteDetail* record = _records.at(stageId);
    return record && record->getGrade() >= GRADE_ONE && record->getGrade() <= GRADE_THREE;
}

void StoryManager::updateChapterCompleteDetail(ChapterCompleteDetail* record) {
    if (!record) return;
    const int id = record->getChapterId();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Declared outside the block below because it is needed after the batch has closed. It stays
    // empty unless this is the first clearance, and that emptiness is what suppresses the event.
    std::string firstPass;
    {
        // The spent flag, the score and the grade reach the file together, so a
        // crash can neither lose the clearance nor report it twice.
        engine::UserDefault::Batch batch;
        const std::string flag = firstClearanceKey(id);
        // The default of true makes a stage without a stored flag count as not yet cleared.
        // Replays find false here and only update the record, score and grade.
        if (settings->getBoolForKey(flag, true)) {
            settings->setBoolForKey(flag, false);
            settings->flush();
            const int defeats = settings->getIntegerForKey(engine::formatString("FirstPassDefeatNum_%d", id), 0);
            // Stage 5 cleared with grade 3 after two failed appraisals and with 60000 gold gives
            // "5_2_3_C".
            firstPass = engine::formatString("%d_%d_%d_%s", id, defeats, record->getGrade(),
                                             goldBand(Gold::getInstance()->getGold()));
        }
        _records.insert(id, record);
        const std::string idText = std::to_string(id);
        // Score and grade are written without comparing them to the stored ones, so the caller
        // decides whether a result is worth keeping.
        settings->setIntegerForKey("SCORE_KEY_" + idText, record->getScore());
        settings->setIntegerForKey("GRADE_KEY_" + idText, record->getGrade());
        settings->flush();
    }
    // Reported once the clearance is stored.
    if (!firstPass.empty()) RXAnalysis::getInstance()->sendEvent("First_Pass", firstPass);
}

bool StoryManager::getSynopsisState(int stageId, int synopsisType) const {
    return engine::UserDefault::getInstance()->getBoolForKey(synopsisKey(stageId, synopsisType), false);
}

void StoryManager::updateSynopsisState(int stageId, int synopsisType) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(synopsisKey(stageId, synopsisType), true);
    settings->flush();
}

// Only the first row of each act is tested, so a story part after the appraisal must begin an act
// to be found. Acts are numbered from 1, and an act without rows is passed over before its first
// row is read. A stage whose act file cannot be read has acts but no act in them, and ends in the
// final false.
bool StoryManager::isExistSynopsisAfterMark(int stageId) const {
    SubLevelCfg* stage = getSublevelCfgById(stageId);
    ActsCfg* acts = stage ? stage->getActsConfig() : nullptr;
    if (!acts) {
        engine::log("stage %d has no row; no story after its appraisal", stageId);
        return false;
    }
    for (int act = acts->actsCount(); act >= 1; --act) {
        const BehaviorGroupList& rows = acts->getBehaviorsById(act);
        if (!rows.empty() && rows.at(0)->getBehaviorsData()->getSynopsisType() == BehaviorStructure::AFTER_APPRAISAL)
            return true;
    }
    return false;
}
