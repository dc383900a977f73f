// File access for the game: the writable path, resource lookup through search
// paths (with a cache of found full paths), whole-file reads, atomic writes,
// directories and property-list files. Every screen, table loader and store
// that touches a file goes through here.
//
// Paths: a relative name is a resource name. Reads and lookups resolve it
// through the search paths (in order, then the resource root itself); writes
// and directory changes place it under the writable path. An absolute path is
// accepted only inside the resource root or the writable path. A name with a
// ".." component, or an absolute path outside both roots, is refused with a
// log line and the call gives its empty result. Safe to call from any thread.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/files/Value.h"

namespace engine {

// Why a property-list read gave what it gave. Only Ok comes with the file's
// dictionary; every other answer comes with an empty one.
enum class PlistReadStatus {
    Ok,
    Missing,         // no such file
    Unreadable,      // there, but it could not be read (or the path was refused)
    Malformed,       // read, but empty or not a property list
    NotADictionary,  // a property list whose root is not a dictionary
    TooDeep,         // nested deeper than any file of ours
};
const char* plistReadStatusName(PlistReadStatus status);

class FileUtils {
public:
    static FileUtils* getInstance();
    // Drops the instance (paths, search paths, cache); the next getInstance
    // starts from the defaults.
    static void destroyInstance();

    // Folder for the player's files; always ends with '/'. Created on first
    // request. Defaults to $TESSO_WRITABLE_PATH, else ~/.local/share/tessogame/.
    std::string getWritablePath();
    void setWritablePath(const std::string& dir);

    // The Resources folder that relative search paths sit in (ends with '/').
    // Defaults to $TESSO_RESOURCE_ROOT, else "Resources/" in the current folder.
    void setResourceRoot(const std::string& dir);
    std::string getResourceRoot() const;

    // Search paths are folders relative to the resource root, kept exactly as
    // given; an entry with ".." or an absolute entry is refused.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;

    // Full path of a resource, or empty when no search path holds it. Found
    // paths are cached until the search paths or roots change or a file is
    // written or removed.
    std::string fullPathForFilename(const std::string& name);
    void purgeCachedEntries();

    bool isFileExist(const std::string& path);
    bool isDirectoryExist(const std::string& path);
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

    // Whole contents; empty (with a log line) when the file cannot be read.
    std::string getStringFromFile(const std::string& path);
    std::vector<uint8_t> getDataFromFile(const std::string& path);

    // Atomic: written to a temporary beside the target, synced, then renamed
    // over it, so a crash leaves either the old or the new file. The folder
    // must exist.
    bool writeStringToFile(const std::string& data, const std::string& path);
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& path);

    // Creates every missing folder on the way (mode 0755); true when it exists afterwards.
    bool createDirectory(const std::string& path);
    // Removes the folder and everything in it. The roots themselves are refused.
    bool removeDirectory(const std::string& path);
    bool removeFile(const std::string& path);
    // Renames a file within the writable path (both names resolved for
    // writing); an existing target is replaced.
    bool renameFile(const std::string& from, const std::string& to);
    // Entry names of a folder, sorted, folders with a trailing '/'; empty when
    // the folder cannot be read.
    std::vector<std::string> listFiles(const std::string& dir);

    // XML property lists. A missing or malformed file gives an empty
    // dictionary and a log line; a root that is not a dictionary likewise.
    ValueMap getValueMapFromFile(const std::string& path);
    // The same, also telling why (status may be null), so a caller can tell a
    // damaged file from an absent one before it writes over it.
    ValueMap getValueMapFromFile(const std::string& path, PlistReadStatus* status);
    bool writeValueMapToFile(const ValueMap& map, const std::string& path);
    // The same for a property list held in memory (the XML text).
    static ValueMap valueMapFromXml(const std::string& xml, const std::string& what,
                                    PlistReadStatus* status = nullptr);
    static std::string valueMapToXml(const ValueMap& map);

private:
    FileUtils();

    // Absolute, normalised form of a name for reading (resolved through the
    // search paths when relative) or for writing (under the writable path when
    // relative); empty, with a log line naming `operation`, when refused.
    std::string resolveForRead(const std::string& path, bool directory, const char* operation, bool* refused = nullptr);
    std::string resolveForWrite(const std::string& path, const char* operation);
    std::string findInSearchPaths(const std::string& name, bool directory);
    bool isInsideRoots(const std::string& absolutePath);
    bool writeBytes(const char* data, size_t size, const std::string& path);
    // Whole contents of a resolved file; false (with a log line) when it cannot be read.
    static bool readWholeFile(const std::string& full, std::vector<uint8_t>& data);

    // Texture loads read files from a worker thread, so paths and cache are guarded.
    mutable std::mutex _mutex;
    std::string _writablePath;
    std::string _resourceRoot;
    std::vector<std::string> _searchPaths;
    std::unordered_map<std::string, std::string> _fullPathCache;
};

}  // namespace engine
