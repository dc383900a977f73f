// StoryManager: creation, loading and the stage tables.
#include "Story/StoryManager.h"

#include <algorithm>
#include <string>

#include "TessoFramework/CSVParse.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

namespace {

// Loads the stage, appraisal and drop tables into maps keyed by id, rebuilds the cleared stages
// from the saved settings and answers lookups on them. Everything is read when getInstance is
// first called, and again by resetForTesting. The stage table comes before the clearance records,
// which are made by going through its rows. The maps own the rows, so a pointer from a lookup is
// borrowed and does not outlast a reload.
constexpr char kAppraiseTable[] = "config/appraise_config.csv";
constexpr char kChapterTable[] = "config/chapter_config.csv";
constexpr char kDropTable[] = "config/drop_config.csv";

// One record per data row, stored under its id; a later row with the same
// id replaces an earlier one. A table that cannot be read leaves the map empty.
template <class T, class Key>
void loadTable(const char* path, engine::RefMap<int, T>& table, Key key) {
    table.clear();
    tessoFramework::CSVParse parser;
    if (!parser.loadFile(path, false)) {
        engine::log("no rows loaded from %s", path);
        return;
    }
    const int rows = static_cast<int>(parser.getRows());
    // Starts at 1 because row 0 holds no record: a file of 5 rows gives 4 records.
    for (int row = 1; row < rows; ++row) {
        T* record = new T();
        record->initFromParser(&parser, row);
        table.insert(key(record), record);
        record->release();  // the map holds the only reference
    }
}

}  // namespace

StoryManager* StoryManager::getInstance() {
    static StoryManager* instance = new StoryManager();
    return instance;
}

StoryManager::StoryManager() {
    loadAppraiseConfig();
    loadChapterConfig();
    loadDropsConfig();
}

StoryManager::~StoryManager() {
    if (_latestAppraisal) _latestAppraisal->release();
}

void StoryManager::resetForTesting() {
    if (_latestAppraisal) _latestAppraisal->release();
    // Set to null after the release, so the destructor cannot release it a second time.
    _latestAppraisal = nullptr;
    loadAppraiseConfig();
    loadChapterConfig();
    loadDropsConfig();
}

void StoryManager::loadAppraiseConfig() {
    // Keyed by getChapterId, yet getAppraiseCfg looks rows up by stage id, so that column has to
    // hold the stage's id.
    loadTable(kAppraiseTable, _appraisals, [](AppraiseCfg* row) { return row->getChapterId(); });
}

void StoryManager::loadChapterConfig() {
    _records.clear();
    loadTable(kChapterTable, _stages, [](SubLevelCfg* row) { return row->getId(); });

    // A reload would otherwise add to the counts of the load before.
    std::fill(std::begin(_chapterCounts), std::end(_chapterCounts), 0);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (const auto& [id, stage] : _stages) {
        const int chapter = stage->getChapterIndex();
        // A stage of any other chapter stays in the table but is not counted, which also keeps the
        // index within the array.
        if (chapter >= 1 && chapter <= 3) ++_chapterCounts[chapter - 1];

        const std::string idText = std::to_string(id);
        const int score = settings->getIntegerForKey("SCORE_KEY_" + idText, 0);
        // A score of 0 is the same as none saved, so such a stage falls through to the flag check
        // below.
        if (score != 0) {
            const int grade = settings->getIntegerForKey("GRADE_KEY_" + idText, 0);
            _records.insert(id, new ChapterCompleteDetail(id, grade, score));
            // The new record starts with one reference and the map adds its own; giving up the
            // first leaves the map as owner.
            _records.at(id)->release();
            continue;
        }
        // A story-only stage clears with score 0; its spent first-clearance
        // flag is what survives a restart.
        if (!stage->isDressingStage() &&
            !settings->getBoolForKey(engine::formatString("key_first_clearance_%d", id), true)) {
            // With key_first_clearance_5 saved as false, story-only stage 5 gets this record. A
            // flag never saved reads as true and adds nothing.
            _records.insert(id, new ChapterCompleteDetail(id, GRADE_NONE, 0));
            _records.at(id)->release();
        }
    }
}

void StoryManager::loadDropsConfig() {
    loadTable(kDropTable, _drops, [](SublevelDropsCfg* row) { return row->getId(); });
}

// An unknown id gives null, as in the two lookups after it; callers have to check.
SubLevelCfg* StoryManager::getSublevelCfgById(int stageId) const { return _stages.at(stageId); }

AppraiseCfg* StoryManager::getAppraiseCfg(int stageId) const { return _appraisals.at(stageId); }

SublevelDropsCfg* StoryManager::getDropsConfig(int dropId) const {
    SublevelDropsCfg* row = _drops.at(dropId);
    if (!row) engine::log("no drop config found with id = %d", dropId);
    return row;
}

SubLevelList StoryManager::getSubChaptersVector(int chapter) const {
    // The map is ordered by id already; the sort keeps the promise explicit.
    std::vector<SubLevelCfg*> rows;
    for (const auto& entry : _stages)
        if (entry.second->getChapterIndex() == chapter) rows.push_back(entry.second);
    std::sort(rows.begin(), rows.end(), sortBySubChapterId);
    SubLevelList out;
    for (SubLevelCfg* row : rows) out.pushBack(row);
    return out;
}

int StoryManager::getStageCount(int chapter) const {
    return chapter >= 1 && chapter <= 3 ? _chapterCounts[chapter - 1] : 0;
}

// Returns the chapter as x and the place within it as y. With counts of 10, 12 and 8, stage 15
// passes the first bound of 10 and falls under the second of 22, giving (2, 5). This holds only
// while stage ids run from 1 without gaps in chapter order. An id below 1 or above the total, here
// 30, gives the default vector.
engine::Vec2 StoryManager::getSubChapterBelongChapter(int stageId) const {
    if (stageId < 1) return engine::Vec2();
    int before = 0;
    for (int chapter = 1; chapter <= 3; ++chapter) {
        const int bound = before + _chapterCounts[chapter - 1];
        if (bound >= stageId) return engine::Vec2(static_cast<float>(chapter), static_cast<float>(stageId - before));
        before = bound;
    }
    return engine::Vec2();
}
