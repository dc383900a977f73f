#include "Activities/ShowActivityStartPop.h"

#include <string>

#include "Activities/ActivityManager.h"
#include "platform/storage/UserDefault.h"

void ShowActivityStartPop::replaceActivityShow() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (const Activity* kind : ActivityManager::getInstance()->getActivityKinds()) {
        settings->setBoolForKey("key_today_need_show_activity_" + std::to_string(kind->getActivityId()), true);
        settings->flush();
    }
}
