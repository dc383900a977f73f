// The set-up of a bench that builds screens from the shipped layouts and
// tables: a fresh director and stored settings in a temporary folder, the
// resource root at Resources/, the texts, a 640 x 960 screen, the clothes
// table and an empty worn-clothes record; and the tear-down after it.
#pragma once

#include <cstdlib>
#include <string>

#include "DressUp/RoleClothingManager.h"
#include "Items/PropManager.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Localization.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/TextureCache.h"
#include "platform/storage/UserDefault.h"

namespace benchscreens {

inline void start() {
    engine::Director::resetForTesting();
    engine::setLogEcho(false);
    char pattern[] = "/tmp/tesso-bench-XXXXXX";
    const std::string dir = std::string(mkdtemp(pattern)) + "/";
    engine::FileUtils::getInstance()->setWritablePath(dir);
    engine::UserDefault::resetForTesting(dir + "settings");
    const std::string root = std::string(TESSO_SOURCE_DIR) + "/Resources/";
    engine::FileUtils::getInstance()->setResourceRoot(root);
    engine::graphicsfiles::setResourceRoot(root);
    tessoFramework::Localization::getInstance()->resetForTesting();
    tessoFramework::SCREEN_SIZE = engine::Size(640, 960);
    PropManager::getInstance()->loadProps();
    RoleClothingManager::getInstance()->resetForTesting();
}

inline void finish() {
    engine::TextureCache::destroyInstance();
    engine::FileUtils::destroyInstance();
    engine::Director::resetForTesting();
}

}  // namespace benchscreens
