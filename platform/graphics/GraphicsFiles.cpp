#include "platform/graphics/GraphicsFiles.h"

#include <sys/stat.h>

#include <cstdlib>
#include <mutex>

#include "platform/core/Log.h"

namespace engine {
namespace graphicsfiles {
namespace {

std::mutex gMutex;

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string fromEnv(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return withSlash(value && *value ? value : fallback);
}

std::string& root() {
    static std::string value = fromEnv("TESSO_RESOURCE_ROOT", "Resources/");
    return value;
}

std::string& writable() {
    static std::string value = fromEnv("TESSO_WRITABLE_PATH", "");
    return value;
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool leavesRoot(const std::string& name) {
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

std::string fullPathFor(const std::string& name) {
    if (name.empty()) return "";
    if (leavesRoot(name)) {
        log("graphics files: refused path '%s' (it leaves its folder)", name.c_str());
        return "";
    }
    if (isRegularFile(name)) return name;
    if (name[0] == '/') return "";
    const std::string underRoot = resourceRoot() + name;
    return isRegularFile(underRoot) ? underRoot : "";
}

void setResourceRoot(const std::string& dir) {
    std::lock_guard<std::mutex> lock(gMutex);
    root() = withSlash(dir);
}

std::string resourceRoot() {
    std::lock_guard<std::mutex> lock(gMutex);
    return root();
}

void setWritablePath(const std::string& dir) {
    std::lock_guard<std::mutex> lock(gMutex);
    writable() = withSlash(dir);
}

std::string writablePath() {
    std::lock_guard<std::mutex> lock(gMutex);
    return writable();
}

std::string writablePathFor(const std::string& name) {
    if (name.empty()) {
        log("graphics files: empty file name");
        return "";
    }
    if (leavesRoot(name)) {
        log("graphics files: refused path '%s' (it leaves its folder)", name.c_str());
        return "";
    }
    return name[0] == '/' ? name : writablePath() + name;
}

}  // namespace graphicsfiles
}  // namespace engine
