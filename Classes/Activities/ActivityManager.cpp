/*
 * Loads the two activity tables into stores and answers lookups and window questions from them.
 * Both tables go through loadStore when getInstance first makes the manager. The list getters pick
 * out matching records and sort them by id, and the window tests build on getActivity, taking its
 * front row to speak for the whole activity. Time comes from currentSecond, in the unit of the
 * table's window columns.
 */
#include "Activities/ActivityManager.h"

#include <algorithm>
#include <set>

#include "Activities/ActivityOrders.h"
#include "TessoFramework/CSVParse.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Log.h"

namespace {

const char kActivityTable[] = "config/activity_cfg.csv";
const char kRewardTable[] = "config/activity_reward_cfg.csv";

template <class T>
void loadStore(const char* path, TableOrderStore<T>& store) {
    // Cleared before the file is opened, so a failed reload leaves the store empty rather than
    // holding old records.
    store.clear();
    tessoFramework::CSVParse* parser = tessoFramework::CSVParse::create(path, false);
    if (!parser) {
        engine::log("ActivityManager: no records loaded from %s", path);
        return;
    }
    const int rows = static_cast<int>(parser->getRows());
    // Starts at 1 to skip the table's first row; a table of 7 rows gives 6 records.
    for (int row = 1; row < rows; ++row) {
        T* record = new T();
        record->initFromParser(parser, row);
        store.adopt(record);
    }
}

}  // namespace

ActivityManager* ActivityManager::p_sInstance = nullptr;

ActivityManager* ActivityManager::getInstance() {
    if (!p_sInstance) {
        p_sInstance = new ActivityManager();
        p_sInstance->loadActivity();
        p_sInstance->loadActivityReward();
    }
    return p_sInstance;
}

void ActivityManager::loadActivity() { loadStore(kActivityTable, _rows); }

void ActivityManager::loadActivityReward() { loadStore(kRewardTable, _rewards); }

Activity* ActivityManager::getActivityData(int id) const {
    Activity* row = _rows.find(id);
    if (!row) engine::log("cannot find Activity config with id = %d", id);
    return row;
}

std::vector<Activity*> ActivityManager::getActivity(ActivityID id) const {
    std::vector<Activity*> out;
    for (Activity* row : _rows.rows())
        if (row->getActivityId() == id) out.push_back(row);
    std::sort(out.begin(), out.end(), sortByID);
    return out;
}

std::vector<ActivityReward*> ActivityManager::getActivityRewad(ActivityID id) const {
    std::vector<ActivityReward*> out;
    for (ActivityReward* reward : _rewards.rows())
        if (reward->getActivityId() == id) out.push_back(reward);
    std::sort(out.begin(), out.end(), sortByRewrdID);
    return out;
}

std::vector<Activity*> ActivityManager::getActivityKinds() const {
    std::vector<Activity*> out;
    std::set<ActivityID> seen;
    // insert reports true only for an activity not seen yet. Rows 3 and 1 of activity 1 and row 2
    // of activity 2, in that order, keep rows 3 and 2, returned as 2, 3.
    for (Activity* row : _rows.rows())
        if (seen.insert(row->getActivityId()).second) out.push_back(row);
    std::sort(out.begin(), out.end(), sortByID);
    return out;
}

bool ActivityManager::isActivityTime(ActivityID id) const {
    const std::vector<Activity*> rows = getActivity(id);
    if (rows.empty()) {
        engine::log("ActivityManager: no activity with id %d", id);
        return false;
    }
    return rows.front()->isOpenAt(currentSecond());
}

bool ActivityManager::isCurTimeReachActivityStartTime(ActivityID id) const {
    // Answered before the lookup, so an item tied to no activity writes no log line.
    if (id == 0) return false;
    const std::vector<Activity*> rows = getActivity(id);
    if (rows.empty()) {
        engine::log("ActivityManager: no activity with id %d", id);
        return false;
    }
    // Only the start is compared, so this stays true after the window has ended.
    return currentSecond() >= rows.front()->getActivityStartTimeSec();
}

int64_t ActivityManager::currentSecond() {
    // Truncated, as every window bound is a whole second.
    return GXHelper::getInstance()->currentTimeMillis() / 1000;
}
