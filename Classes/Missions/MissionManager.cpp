/*
 * Owns the mission records and keeps the players' progress in the stored settings. Gameplay
 * reports an event through finishMission, which raises the counters of its condition and then
 * flags the missions whose target is reached. Some achievements have no counter and are measured
 * from the level, suit and pet managers instead. The new-day refresh clears the daily state and
 * then reports the log-in itself, so it has to run before the day's other reports.
 */
#include "Missions/MissionManager.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

#include "Items/LevelManager.h"
#include "Items/SuitManager.h"
#include "Missions/MissionKeys.h"
#include "Pets/PetManager.h"
#include "TessoFramework/CSVParse.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

namespace {

constexpr char kMissionTable[] = "config/achieve_mission_config.csv";

constexpr Condition kConditionLogIn = 2;
constexpr Condition kConditionDailyLogIn = 25;

// The counter of a condition in each family; null for a condition without one.
const char* achievementCounterKey(Condition condition) {
    switch (condition) {
        case 2: return KEY_ACHIEVEMENT_LOG_IN;
        case 3: return KEY_ACHIEVEMENT_THOUGH_SUB_CHAPTER;
        case 4: return KEY_ACHIEVEMENT_WISH;
        case 5: return KEY_ACHIEVEMENT_WISH_BELOW_TOP_RARITY;
        case 6: return KEY_ACHIEVEMENT_PK_WIN;
        case 7: return KEY_ACHIEVEMENT_PK_FAIL;
        case 8: return KEY_ACHIEVEMENT_BUY_CLOTHES;
        case 12: return KEY_ACHIEVEMENT_GET_ARTICLE;
        case 13: return KEY_ACHIEVEMENT_SHARE;
        case 18: return KEY_ACHIEVEMENT_PET_TRAVEL;
        // Conditions 1, 9 to 11 and 14 to 17 end here too: getAchieveMissionP1 reads those from
        // other managers, so nothing is stored for them.
        default: return nullptr;
    }
}

const char* dailyCounterKey(Condition condition) {
    switch (condition) {
        case 19: return KEY_DAILY_THOUGH_SUB_CHAPTER;
        case 20: return KEY_DAILY_PK;
        case 21: return KEY_DAILY_SHARE;
        case 22: return KEY_DAILY_PET_TRAVEL;
        case 23: return KEY_DAILY_WISH;
        case 24: return KEY_DAILY_BUY_CLOTH;
        case 25: return KEY_DAILY_LOG_IN;
        case 26: return KEY_DAILY_PK_WIN;
        case 27: return KEY_DAILY_PET_EAT;
        default: return nullptr;
    }
}

// Suit kind counted by conditions 9 to 11, pet counted by 14 to 17; 0 for none.
int collectedSuitKind(Condition condition) {
    switch (condition) {
        case 9: return 3;
        case 10: return 4;
        case 11: return 6;
        default: return 0;
    }
}

int levelledPet(Condition condition) {
    switch (condition) {
        case 14: return 701;
        case 15: return 704;
        case 16: return 703;
        case 17: return 702;
        default: return 0;
    }
}

engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

// Adds |n| to a stored counter in 64 bits (|INT_MIN| included), stopping at
// the int maximum. Nothing is written for 0, so an empty report stores nothing.
void addToCounter(const char* key, int n) {
    // The sign is dropped, so a report of -3 raises the counter by 3 just as a report of 3 does.
    const int64_t amount = std::llabs(static_cast<int64_t>(n));
    // A null key stands for a condition without a counter in that family, which lets finishMission
    // hand every condition to both families.
    if (!key || amount == 0) return;
    // The sum is made in 64 bits so it can be compared before it is narrowed: 2147483645 plus 5 is
    // stored as 2147483647 instead of wrapping to a negative number.
    const int64_t sum = static_cast<int64_t>(settings()->getIntegerForKey(key, 0)) + amount;
    if (sum > INT_MAX) engine::log("MissionManager: counter %s stops at %d", key, INT_MAX);
    settings()->setIntegerForKey(key, sum > INT_MAX ? INT_MAX : static_cast<int>(sum));
    settings()->flush();
}

// Does not flush; the callers do so after writing.
void setFlag(const char* prefix, int number, bool value) {
    settings()->setBoolForKey(missionKey(prefix, number), value);
}

}  // namespace

MissionManager::MissionManager() { loadMission(); }

MissionManager::~MissionManager() { releaseMissions(); }

void MissionManager::releaseMissions() {
    for (Mission* mission : _missions) mission->release();
    _missions.clear();
}

// Reloading releases the old records, so lists of mission pointers taken earlier have to be built
// again afterwards. If the table cannot be parsed, the manager is left with no missions.
void MissionManager::loadMission() {
    releaseMissions();
    tessoFramework::CSVParse* parser = tessoFramework::CSVParse::create(kMissionTable, false);
    if (!parser) {
        engine::log("MissionManager: no missions loaded from %s", kMissionTable);
        return;
    }
    const int rows = static_cast<int>(parser->getRows());
    // Starts below the header: with 4 parsed rows, rows 1 to 3 become missions.
    for (int row = 1; row < rows; ++row) {
        auto* mission = new Mission();
        mission->initFromParser(parser, row);
        _missions.push_back(mission);
    }
}

// Raises the totals, then flags each mission of this condition whose target they reach. With
// condition 23, a stored total of 4 and n = 1, the total becomes 5 and the daily missions with
// targets 3 and 5 are both flagged. For conditions measured elsewhere, such as suits, n changes
// nothing and the report only triggers the test. Flags are only ever set here, never cleared.
void MissionManager::finishMission(Condition condition, int n) {
    // The watcher is called before the counters change, so progress it reads during the call does
    // not yet include this report.
    if (_watcher) _watcher(condition, n);
    // The counters and the completions they bring reach the file together.
    engine::UserDefault::Batch batch;
    // Both counters first: a mission of either family tests the new totals.
    saveAchieveMissionP1(condition, n);
    saveDailyMissionP1(condition, n);

    // Progress depends only on the condition and the family, so it is read
    // once per report (a suit count walks the whole suit table).
    bool haveDaily = false, haveAchievement = false;
    int daily = 0, achievement = 0;
    for (const Mission* mission : _missions) {
        if (mission->getCondition() != condition) continue;
        if (mission->getMissionType() == Mission::kTypeDaily) {
            if (!haveDaily) daily = getDailyMissionP1(mission), haveDaily = true;
            // A target of 0 or below is met by any report of the condition, even one with n = 0.
            if (daily >= mission->getConditionP1()) {
                setFlag(KEY_DAILY_MISSION, mission->getId(), true);
                settings()->flush();
            }
        } else if (mission->getMissionType() == Mission::kTypeAchievement) {
            if (!haveAchievement) achievement = getAchieveMissionP1(mission), haveAchievement = true;
            if (achievement >= mission->getConditionP1()) {
                setFlag(KEY_ACHIEVEMENT_MISSION, mission->getId(), true);
                settings()->flush();
            }
        }
    }
}

void MissionManager::saveAchieveMissionP1(Condition condition, int n) {
    addToCounter(achievementCounterKey(condition), n);
}

void MissionManager::saveDailyMissionP1(Condition condition, int n) { addToCounter(dailyCounterKey(condition), n); }

// Sources are tried in turn: the current level, the number of collected suits, a pet's level, then
// the stored counter. The helpers answer 0 for conditions they do not cover, which is what lets
// each `if` fall through to the next. A condition with no source at all reads 0.
int MissionManager::getAchieveMissionP1(const Mission* mission) const {
    if (!mission) return 0;
    const Condition condition = mission->getCondition();
    if (condition == 1) return LevelManager::getInstance()->getCurrentLevel();
    if (const int kind = collectedSuitKind(condition)) {
        SuitList collected;
        SuitManager::getInstance()->getSuitsCollect(collected, kind);
        return static_cast<int>(collected.size());
    }
    if (const int pet = levelledPet(condition)) return PetManager::getInstance()->getPetLevel(pet);
    const char* key = achievementCounterKey(condition);
    return key ? settings()->getIntegerForKey(key, 0) : 0;
}

int MissionManager::getDailyMissionP1(const Mission* mission) const {
    const char* key = mission ? dailyCounterKey(mission->getCondition()) : nullptr;
    return key ? settings()->getIntegerForKey(key, 0) : 0;
}

// Reads the flag of the mission's own family and does not compare progress with the target, so a
// mission completes only through finishMission. An unknown id reads as incomplete.
bool MissionManager::isCompleteMission(int id) const {
    const Mission* mission = getMission(id);
    if (!mission) return false;
    if (mission->getMissionType() == Mission::kTypeDaily)
        return settings()->getBoolForKey(missionKey(KEY_DAILY_MISSION, id), false);
    if (mission->getMissionType() == Mission::kTypeAchievement)
        return settings()->getBoolForKey(missionKey(KEY_ACHIEVEMENT_MISSION, id), false);
    return false;
}

// If two rows share an id, the first in table order is found.
Mission* MissionManager::getMission(int id) const {
    for (Mission* mission : _missions)
        if (mission->getId() == id) return mission;
    return nullptr;
}

// The list has to name every condition dailyCounterKey knows, and no other: one left out would
// carry its total into the next day, and one without a key would pass null to the settings.
void MissionManager::replaceDailyMission() {
    for (Condition condition : {19, 20, 26, 21, 22, 23, 24, 25, 27})
        settings()->setIntegerForKey(dailyCounterKey(condition), 0);
    settings()->flush();
}

// Resets only what belongs to the day: daily counters, daily completion and claim flags, and the
// gift boxes. Achievement counters and flags are left alone.
void MissionManager::refreshMission() {
    engine::UserDefault::Batch batch;
    replaceDailyMission();
    for (const Mission* mission : _missions) {
        if (mission->getMissionType() != Mission::kTypeDaily) continue;
        setFlag(KEY_DAILY_MISSION, mission->getId(), false);
        setFlag(KEY_DAILY_MISSION_GET_REWARD, mission->getId(), false);
        settings()->flush();
    }
    for (int box = 1; box <= kDailyGiftBoxes; ++box) {
        setFlag(KEY_DAILY_MISSION_GET_GIFT_PRE, box, false);
        settings()->flush();
    }
    settings()->setIntegerForKey(KEY_DAILY_MISSION_GET_REWARD_NUM, 0);
    settings()->setBoolForKey(KEY_IS_NEW_DAY, true);
    settings()->setBoolForKey(KEY_IS_EVERY_DAY_FIRST_ENTER, true);
    settings()->flush();
    // Entering the hub on the new day is itself progress of both families.
    finishMission(kConditionLogIn, 1);
    // Has to come after the reset. It takes the daily log-in counter from 0 to 1 and flags a
    // mission with target 1; done earlier, both would be wiped again.
    finishMission(kConditionDailyLogIn, 1);
}
