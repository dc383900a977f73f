// Points the file and picture lookups at the shipped Resources/, with the
// language's search paths the game sets (so pictures under "res-normal" are
// found as a screen finds them) and no texture cached from another root.
// Shipped-data tests use it.
#pragma once

#include <string>

#include "TessoFramework/Localization.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/TextureCache.h"

namespace testsupport {

inline void useShippedResources() {
    const std::string root = std::string(TESSO_SOURCE_DIR) + "/Resources/";
    engine::FileUtils::getInstance()->setResourceRoot(root);
    engine::graphicsfiles::setResourceRoot(root);
    engine::TextureCache::destroyInstance();
    tessoFramework::Localization::getInstance()->resetForTesting();
}

}  // namespace testsupport
