#include "Activities/ShowActivityStartPop.h"

#include <string>

#include "Activities/ActivityManager.h"
#include "platform/storage/UserDefault.h"

void ShowActivityStartPop::replaceActivityShow() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (int id : ActivityManager::getInstance()->getActivityKinds()) {
        settings->setBoolForKey("key_today_need_show_activity_" + std::to_string(id), true);
        settings->flush();
    }
}
