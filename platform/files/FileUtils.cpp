/*
 * Turns file names into full paths under two roots, the resource root and the writable path, and
 * does the disk work on them. Reading goes through resolveForRead, which tries relative names in
 * the search paths; writing, removing and renaming go through resolveForWrite, which puts relative
 * names under the writable path. Both return an empty string when there is no usable path, and
 * callers stop there. _mutex guards the roots, the search paths and the path cache; it is not
 * recursive, so no method may call another locking method while holding it.
 */
#include "platform/files/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/files/ReadWholeFile.h"

namespace engine {
namespace {

FileUtils* gInstance = nullptr;
std::mutex gInstanceMutex;

std::string withTrailingSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// Compares whole components, so "a/../b" is caught while "a..b" and "..." pass.
bool hasParentComponent(const std::string& path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

// Collapses "//" and "/./" (the caller has already refused ".."); keeps a
// leading '/' and drops a trailing one.
std::string normalise(const std::string& path) {
    // "/a//./b/" becomes "/a/b", "/" stays "/" and an empty path stays empty.
    std::string out;
    if (!path.empty() && path[0] == '/') out = "/";
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".") {
            if (!out.empty() && out.back() != '/') out += '/';
            out += part;
        }
        start = end + 1;
    }
    return out;
}

// Relative folders are taken from the current working directory. The result ends in '/', which
// isInsideRoots and removeDirectory rely on when they compare against the roots.
std::string absoluteFolder(const std::string& dir) {
    std::string d = dir;
    if (d.empty() || d[0] != '/') {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd)) d = std::string(cwd) + "/" + d;
    }
    return withTrailingSlash(normalise(d));
}

bool statIs(const std::string& path, bool directory) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    return directory ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}

// mkdir -p for an absolute path.
bool makeFolders(const std::string& absolute) {
    if (statIs(absolute, true)) return true;
    // Creates each level from the top: "/a/b" makes "/a" at pos 2 and "/a/b" at pos 4. The loop
    // runs to pos == size so that the last level, which has no '/' after it, is made too.
    for (size_t pos = 1; pos <= absolute.size(); ++pos) {
        if (pos < absolute.size() && absolute[pos] != '/') continue;
        const std::string prefix = absolute.substr(0, pos);
        // An existing level is fine, also when another process has just made it. EEXIST is
        // reported for a plain file as well, hence the folder check at the end.
        if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return statIs(absolute, true);
}

bool removeTree(const std::string& path) {
    struct stat st;
    // lstat, not stat, so a symbolic link inside the tree is unlinked itself and the folder it
    // points to is left alone.
    if (::lstat(path.c_str(), &st) != 0) return false;
    if (S_ISDIR(st.st_mode)) {
        DIR* dir = ::opendir(path.c_str());
        if (!dir) return false;
        bool ok = true;
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            // The recursive call stands before "&& ok" so that it still runs after a failure; one
            // stubborn entry does not keep the others from being removed.
            ok = removeTree(path + "/" + name) && ok;
        }
        ::closedir(dir);
        return ::rmdir(path.c_str()) == 0 && ok;
    }
    return ::unlink(path.c_str()) == 0;
}

std::string defaultWritablePath() {
    // An environment variable that is set but empty counts as not set.
    if (const char* env = std::getenv("TESSO_WRITABLE_PATH"); env && *env) return absoluteFolder(env);
    if (const char* home = std::getenv("HOME"); home && *home)
        return absoluteFolder(std::string(home) + "/.local/share/tessogame");
    return "/tmp/tessogame/";
}

std::string defaultResourceRoot() {
    if (const char* env = std::getenv("TESSO_RESOURCE_ROOT"); env && *env) return absoluteFolder(env);
    return absoluteFolder("Resources");
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    if (!gInstance) gInstance = new FileUtils();
    return gInstance;
}

// Pointers obtained earlier from getInstance dangle after this; the next getInstance builds a new
// object with default paths.
void FileUtils::destroyInstance() {
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    delete gInstance;
    gInstance = nullptr;
}

FileUtils::FileUtils() : _writablePath(defaultWritablePath()), _resourceRoot(defaultResourceRoot()) {}

std::string FileUtils::getWritablePath() {
    std::string path;
    {
        // The lock covers just the copy, so other threads do not wait for the disk while the
        // folder is made.
        std::lock_guard<std::mutex> lock(_mutex);
        path = _writablePath;
    }
    // The folder is made without the trailing '/'. A failure is logged and the path returned all
    // the same, so a later write reports its own error.
    if (!makeFolders(path.substr(0, path.size() - 1)))
        log("FileUtils: cannot create the writable folder %s: %s", path.c_str(), std::strerror(errno));
    return path;
}

void FileUtils::setWritablePath(const std::string& dir) {
    if (dir.empty()) {
        log("FileUtils: refused an empty writable path");
        return;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _writablePath = absoluteFolder(dir);
    _fullPathCache.clear();
}

void FileUtils::setResourceRoot(const std::string& dir) {
    if (dir.empty()) {
        log("FileUtils: refused an empty resource root");
        return;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _resourceRoot = absoluteFolder(dir);
    // Cached entries are full paths under the previous root and would keep pointing there.
    _fullPathCache.clear();
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _resourceRoot;
}

namespace {
// An empty path is accepted and stands for the resource root itself.
bool acceptableSearchPath(const std::string& path) {
    if (!path.empty() && path[0] == '/') {
        log("FileUtils: refused the absolute search path %s", path.c_str());
        return false;
    }
    if (hasParentComponent(path)) {
        log("FileUtils: refused the search path %s (leaves the resource root)", path.c_str());
        return false;
    }
    return true;
}
}  // namespace

// Refused entries are dropped and the rest keep their order, which is the order of lookup.
void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::vector<std::string> kept;
    for (const std::string& p : paths)
        if (acceptableSearchPath(p)) kept.push_back(p);
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPaths = std::move(kept);
    _fullPathCache.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (!acceptableSearchPath(path)) return;
    std::lock_guard<std::mutex> lock(_mutex);
    if (front)
        _searchPaths.insert(_searchPaths.begin(), path);
    else
        _searchPaths.push_back(path);
    _fullPathCache.clear();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _searchPaths;
}

void FileUtils::purgeCachedEntries() {
    std::lock_guard<std::mutex> lock(_mutex);
    _fullPathCache.clear();
}

// Expects a normalised path. The '/' at the end of both sides makes the prefix match end at a
// component: with the root "/data/game/", "/data/game" and "/data/game/a" are inside but
// "/data/game2" is not.
bool FileUtils::isInsideRoots(const std::string& absolutePath) {
    std::string writable, resource;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        writable = _writablePath;
        resource = _resourceRoot;
    }
    const std::string probe = withTrailingSlash(absolutePath);
    return probe.compare(0, writable.size(), writable) == 0 || probe.compare(0, resource.size(), resource) == 0;
}

std::string FileUtils::findInSearchPaths(const std::string& name, bool directory) {
    std::string root;
    std::vector<std::string> searchPaths;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!directory) {
            auto it = _fullPathCache.find(name);
            // A hit is returned without looking at the disk, so after files change outside this
            // class purgeCachedEntries must be called. Misses are not cached, and a file that
            // appears later is found by the next lookup.
            if (it != _fullPathCache.end()) return it->second;
        }
        root = _resourceRoot;
        searchPaths = _searchPaths;
    }
    // The resource root itself is searched last, after every search path.
    searchPaths.emplace_back();
    const std::string relative = normalise(name);
    for (const std::string& sp : searchPaths) {
        // The first match wins. With root "/res/", search path "hd" and name "ui/a.png" this tries
        // "/res/hd/ui/a.png", then "/res/ui/a.png".
        const std::string candidate = normalise(root + withTrailingSlash(sp) + relative);
        if (!statIs(candidate, directory)) continue;
        if (!directory) {
            std::lock_guard<std::mutex> lock(_mutex);
            // The key is the name as the caller wrote it, matching the lookup above, which runs
            // before normalise.
            _fullPathCache[name] = candidate;
        }
        return candidate;
    }
    return std::string();
}

// Returns an empty string both for a refused path and for one that does not exist. The refused
// flag tells them apart, so that a caller does not log "not found" after the refusal has been
// logged here.
std::string FileUtils::resolveForRead(const std::string& path, bool directory, const char* operation, bool* refused) {
    if (refused) *refused = false;
    if (path.empty()) return std::string();
    // Must come before normalise, which would keep a ".." as an ordinary component, and before the
    // prefix test, which "/root/../x" would pass.
    if (hasParentComponent(path)) {
        log("FileUtils: %s refused %s (a '..' component leaves its root)", operation, path.c_str());
        if (refused) *refused = true;
        return std::string();
    }
    if (isAbsolutePath(path)) {
        const std::string absolute = normalise(path);
        if (!isInsideRoots(absolute)) {
            log("FileUtils: %s refused %s (outside the resource root and the writable path)", operation, path.c_str());
            if (refused) *refused = true;
            return std::string();
        }
        return statIs(absolute, directory) ? absolute : std::string();
    }
    // Relative names are looked up under the resource root alone. A file written with a relative
    // name is read back through getWritablePath() + name.
    return findInSearchPaths(path, directory);
}

std::string FileUtils::resolveForWrite(const std::string& path, const char* operation) {
    if (path.empty()) {
        log("FileUtils: %s refused an empty path", operation);
        return std::string();
    }
    if (hasParentComponent(path)) {
        log("FileUtils: %s refused %s (a '..' component leaves its root)", operation, path.c_str());
        return std::string();
    }
    // getWritablePath also creates the writable folder, but not the subfolders named in path;
    // those need createDirectory first.
    if (!isAbsolutePath(path)) return normalise(getWritablePath() + path);
    const std::string absolute = normalise(path);
    if (!isInsideRoots(absolute)) {
        log("FileUtils: %s refused %s (outside the resource root and the writable path)", operation, path.c_str());
        return std::string();
    }
    return absolute;
}

std::string FileUtils::fullPathForFilename(const std::string& name) {
    return resolveForRead(name, false, "fullPathForFilename");
}

bool FileUtils::isFileExist(const std::string& path) { return !resolveForRead(path, false, "isFileExist").empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) {
    return !resolveForRead(path, true, "isDirectoryExist").empty();
}

// Failures give an empty vector, the same as an empty file; callers that must tell them apart can
// ask isFileExist.
std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& path) {
    std::vector<uint8_t> data;
    if (path.empty()) {
        log("FileUtils: cannot read a file with an empty name");
        return data;
    }
    bool refused = false;
    const std::string full = resolveForRead(path, false, "read", &refused);
    if (full.empty()) {
        if (!refused) log("FileUtils: cannot read %s (not found)", path.c_str());
        return data;
    }
    readWholeFile(full, data);
    return data;
}

bool FileUtils::readWholeFile(const std::string& full, std::vector<uint8_t>& data) {
    int error = 0;
    if (files::readWholeFile(full, data, &error)) return true;
    log("FileUtils: cannot read %s: %s", full.c_str(), std::strerror(error));
    return false;
}

std::string FileUtils::getStringFromFile(const std::string& path) {
    const std::vector<uint8_t> data = getDataFromFile(path);
    // Bytes are copied by length, so zero bytes inside the file are kept.
    return std::string(data.begin(), data.end());
}

// Writes a temporary file next to the target and renames it over the target. Being in the same
// folder keeps both on one file system, where rename replaces the target in one step, so a reader
// sees the old content or the new, not a half-written file.
bool FileUtils::writeBytes(const char* data, size_t size, const std::string& path) {
    const std::string target = resolveForWrite(path, "write");
    if (target.empty()) return false;
    // The process id separates processes and the atomic counter separates threads and repeated
    // writes, so two writers of one target do not share a temporary file.
    static std::atomic<unsigned> counter{0};
    const std::string temp = target + formatString(".tmp-%d-%u", static_cast<int>(::getpid()), counter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("FileUtils: cannot write %s: %s", target.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = true;
    size_t done = 0;
    while (ok && done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        // An interrupted call has written nothing and is repeated; a short write moves done
        // forward and the loop sends the rest.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            ok = false;
        else
            done += static_cast<size_t>(n);
    }
    // Synced before the rename so the new name never points at unwritten data.
    ok = ok && ::fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even after a failed
    // write or sync.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        // Logged before unlink, which could overwrite errno.
        log("FileUtils: writing %s failed: %s", target.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // Sync the folder too, so the rename itself survives a crash.
    const std::string folder = target.substr(0, target.find_last_of('/') + 1);
    // Failing to open the folder is not an error, as the file already has its new name and
    // content.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    // A new file can lie in an earlier search path than the one cached for the same name.
    purgeCachedEntries();
    return true;
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& path) {
    return writeBytes(data.data(), data.size(), path);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) {
    // An empty vector may have a null data pointer; with size 0 the write loop does not run and an
    // empty file results.
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), path);
}

bool FileUtils::createDirectory(const std::string& path) {
    const std::string target = resolveForWrite(path, "createDirectory");
    if (target.empty()) return false;
    // A folder that already exists counts as success.
    if (!makeFolders(target)) {
        log("FileUtils: cannot create the folder %s: %s", target.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool FileUtils::removeDirectory(const std::string& path) {
    const std::string target = resolveForWrite(path, "removeDirectory");
    if (target.empty()) return false;
    // The stored roots end in '/', so the target needs one too or the comparison would miss them.
    const std::string probe = withTrailingSlash(target);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (probe == _writablePath || probe == _resourceRoot) {
            log("FileUtils: removeDirectory refused %s (a root folder)", target.c_str());
            return false;
        }
    }
    if (!statIs(target, true)) {
        log("FileUtils: cannot remove the folder %s (not a folder)", target.c_str());
        return false;
    }
    // A symbolic link to a folder passes the check above, yet removeTree unlinks just the link.
    const bool ok = removeTree(target);
    if (!ok) log("FileUtils: removing the folder %s failed: %s", target.c_str(), std::strerror(errno));
    // Also done after a failure, since part of the tree may be gone.
    purgeCachedEntries();
    return ok;
}

bool FileUtils::removeFile(const std::string& path) {
    const std::string target = resolveForWrite(path, "removeFile");
    if (target.empty()) return false;
    if (::unlink(target.c_str()) != 0) {
        log("FileUtils: cannot remove %s: %s", target.c_str(), std::strerror(errno));
        return false;
    }
    purgeCachedEntries();
    return true;
}

// Both names are resolved for writing, so a relative source is looked for under the writable path,
// not in the search paths. An existing target file is replaced.
bool FileUtils::renameFile(const std::string& from, const std::string& to) {
    const std::string source = resolveForWrite(from, "renameFile");
    const std::string target = resolveForWrite(to, "renameFile");
    if (source.empty() || target.empty()) return false;
    if (::rename(source.c_str(), target.c_str()) != 0) {
        log("FileUtils: cannot rename %s to %s: %s", source.c_str(), target.c_str(), std::strerror(errno));
        return false;
    }
    purgeCachedEntries();
    return true;
}

std::vector<std::string> FileUtils::listFiles(const std::string& dir) {
    std::vector<std::string> names;
    bool refused = false;
    const std::string full = resolveForRead(dir, true, "listFiles", &refused);
    DIR* handle = full.empty() ? nullptr : ::opendir(full.c_str());
    if (!handle) {
        if (!refused) log("FileUtils: cannot list the folder %s", dir.c_str());
        return names;
    }
    while (dirent* entry = ::readdir(handle)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        // Folders are marked by a trailing '/', and so are links that lead to a folder, as statIs
        // follows them.
        names.push_back(statIs(full + "/" + name, true) ? name + "/" : name);
    }
    ::closedir(handle);
    // readdir gives no fixed order. The added '/' takes part in the sorting, so "a.txt" comes
    // before the folder "a/".
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
