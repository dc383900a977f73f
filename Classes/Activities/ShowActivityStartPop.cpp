#include "Activities/ShowActivityStartPop.h"

#include <string>

#include "Activities/ActivityManager.h"
#include "platform/storage/UserDefault.h"

namespace {
std::string dueKey(ActivityID id) { return "key_today_need_show_activity_" + std::to_string(id); }
}  // namespace

void ShowActivityStartPop::replaceActivityShow() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (const Activity* kind : ActivityManager::getInstance()->getActivityKinds()) {
        settings->setBoolForKey(dueKey(kind->getActivityId()), true);
        settings->flush();
    }
}

bool ShowActivityStartPop::hasTodayPopActivity() {
    ActivityManager* activities = ActivityManager::getInstance();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (const Activity* kind : activities->getActivityKinds()) {
        const ActivityID id = kind->getActivityId();
        if (activities->isActivityTime(id) && settings->getBoolForKey(dueKey(id), true)) return true;
    }
    return false;
}
