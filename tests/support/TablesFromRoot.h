// Loads tables from another resource root for a fixture: the root is set
// while the loading runs and put back afterwards, with no search paths, and
// the records the loading released are drained.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/files/FileUtils.h"

namespace testsupport {

inline void loadTablesFrom(const std::string& root, const std::function<void()>& load) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string saved = files->getResourceRoot();
    files->setResourceRoot(root);
    load();
    files->setResourceRoot(saved);
    files->setSearchPaths({});
    engine::AutoreleasePool::instance().drain();
}

}  // namespace testsupport
