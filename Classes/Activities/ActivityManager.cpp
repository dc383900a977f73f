#include "Activities/ActivityManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "TessoFramework/CSVParse.h"
#include "TessoFramework/ConfigBase.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Log.h"
#include "platform/files/Value.h"
#include "platform/storage/UserDefault.h"

namespace {
const char kActivityTable[] = "config/activity_cfg.csv";
}  // namespace

ActivityManager* ActivityManager::getInstance() {
    static ActivityManager* instance = [] {
        ActivityManager* manager = new ActivityManager();
        manager->loadActivity();
        return manager;
    }();
    return instance;
}

void ActivityManager::loadActivity() {
    _firstRows.clear();
    tessoFramework::CSVParse* table = tessoFramework::CSVParse::create(kActivityTable, false);
    if (!table) {
        engine::log("ActivityManager: no activities loaded from %s", kActivityTable);
        return;
    }
    for (unsigned row = 1; row < table->getRows(); ++row) {
        const int rowId = ConfigBase::stringToInt(table->getDatas(row, "id"));
        const int activityId = ConfigBase::stringToInt(table->getDatas(row, "activity_id"));
        const int64_t start = engine::Value(std::string(table->getDatas(row, "activity_start_time_sec"))).asInt64();
        auto it = _firstRows.find(activityId);
        if (it == _firstRows.end())
            _firstRows.emplace(activityId, Window{rowId, start});
        else if (rowId < it->second.rowId)
            it->second = Window{rowId, start};
    }
}

bool ActivityManager::isCurTimeReachActivityStartTime(int activityId) const {
    if (activityId == 0) return false;
    const auto it = _firstRows.find(activityId);
    if (it == _firstRows.end()) {
        engine::log("ActivityManager: no activity with id %d", activityId);
        return false;
    }
    return GXHelper::getInstance()->currentTimeMillis() / 1000 >= it->second.startSecond;
}

std::vector<int> ActivityManager::getActivityKinds() const {
    std::vector<std::pair<int, int>> byRow;  // first row id, activity id
    for (const auto& [activityId, window] : _firstRows) byRow.emplace_back(window.rowId, activityId);
    std::sort(byRow.begin(), byRow.end());
    std::vector<int> ids;
    for (const auto& entry : byRow) ids.push_back(entry.second);
    return ids;
}

void ActivityManager::replaceActivity() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (const char* key : {"KEY_THOUGH_SUBCHAPTER", "KEY_WISH_CARD", "KEY_EAT_FOOD", "KEY_EVERY_DAY_PK",
                            "KEY_PET_TRAVEL", "KEY_CLOTH_STORE_BUY"})
        settings->setIntegerForKey(key, 0);
    settings->flush();
}
