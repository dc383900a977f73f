/*
 * Passes path questions on to the shared FileUtils instance. Capture paths are built here:
 * writablePathFor turns down empty names and those leavesRoot flags, before it joins a relative
 * name to the writable path.
 */
#include "platform/graphics/GraphicsFiles.h"

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"

namespace engine {
namespace graphicsfiles {

bool leavesRoot(const std::string& name) {
    size_t start = 0;
    // Start may equal the size, for an empty name or after a trailing slash. Whole components are
    // compared, so "a/../b" matches and "a..b" does not.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

std::string fullPathFor(const std::string& name) { return FileUtils::getInstance()->fullPathForFilename(name); }

void setResourceRoot(const std::string& dir) { FileUtils::getInstance()->setResourceRoot(dir); }

std::string resourceRoot() { return FileUtils::getInstance()->getResourceRoot(); }

void setWritablePath(const std::string& dir) { FileUtils::getInstance()->setWritablePath(dir); }

std::string writablePath() { return FileUtils::getInstance()->getWritablePath(); }

std::string writablePathFor(const std::string& name) {
    if (name.empty() || leavesRoot(name)) {
        log("graphics files: refused capture path '%s'", name.c_str());
        return "";
    }
    if (name[0] == '/') return name;
    // No separator is added; the writable path has to end with '/'.
    return writablePath() + name;
}

}  // namespace graphicsfiles
}  // namespace engine
