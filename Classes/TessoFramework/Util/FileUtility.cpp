#include "TessoFramework/Util/FileUtility.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "TessoFramework/CrossPlatformAPI/systemfunction/RXSystemFunction.h"

bool FileUtility::createDirectory(const char* path) {
    if (!path || !*path) return false;
    if (mkdir(path, 0755) == 0) return true;
    // An existing file of that name is no directory to write into (a link to one is).
    struct stat info {};
    return errno == EEXIST && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

std::string FileUtility::getFileDirectory(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash < 2) return path;
    return path.substr(0, slash);
}

bool FileUtility::isFileExist(const std::string& path) {
    if (path.empty()) return false;
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return false;
    std::fclose(file);
    return true;
}

bool FileUtility::createFile(const std::string& path) {
    if (path.empty()) return false;
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    std::fclose(file);
    return true;
}

std::string FileUtility::getStoragePath() { return RXSystemFunction().getSDCardPath(); }

int FileUtility::getImgFileCount(const std::string& folder) { return RXSystemFunction().listAssetFiles(folder); }

bool FileUtility::removeDir(const std::string& path) {
    if (isFile(path.c_str())) {
        std::remove(path.c_str());
        return true;
    }
    if (!isDir(path.c_str())) return true;
    DIR* dir = opendir(path.c_str());
    if (!dir) return false;
    const std::string folder = path.back() == '/' ? path : path + '/';
    while (dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        // Whole, never cut to a buffer: a shortened path could name another entry.
        const std::string entryPath = folder + entry->d_name;
        if (isDir(entryPath.c_str())) {
            removeDir(entryPath);
            rmdir(entryPath.c_str());
        } else if (isFile(entryPath.c_str())) {
            std::remove(entryPath.c_str());
        }
    }
    closedir(dir);
    return true;
}

void FileUtility::getFilePath(const char* directory, const char* name, char* buffer, size_t size) {
    if (!buffer || size == 0) return;
    const size_t length = directory ? std::strlen(directory) : 0;
    const char* separator = (length > 0 && directory[length - 1] == '/') ? "" : "/";
    std::snprintf(buffer, size, "%s%s%s", directory ? directory : "", separator, name ? name : "");
}

bool FileUtility::isDir(const char* path) {
    struct stat info {};
    return path && lstat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileUtility::isFile(const char* path) {
    struct stat info {};
    return path && lstat(path, &info) == 0 && S_ISREG(info.st_mode);
}
