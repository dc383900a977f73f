// Loads the small guide table of tests/fixtures/guide into the guide manager
// (both switches off) and restores the resource root, so layouts and pictures
// still come from wherever the test points it.
#pragma once

#include <string>

#include "Hub/NoviceGuideManager.h"
#include "platform/core/Ref.h"
#include "platform/files/FileUtils.h"

namespace guidetest {

inline void loadFixtureGuideTable() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string root = files->getResourceRoot();
    files->setResourceRoot(std::string(TESSO_SOURCE_DIR) + "/tests/fixtures/guide/");
    NoviceGuideManager::getInstance()->resetForTesting();
    files->setResourceRoot(root);
    engine::AutoreleasePool::instance().drain();
}

}  // namespace guidetest
