// Static helpers over the device's file system: directories, file tests and creation, cutting and
// joining paths, emptying a directory tree. Failures are results (false, the path unchanged), never
// messages. The storage path and the asset count come from the system functions.
#pragma once

#include <string>

class FileUtility {
public:
    // Makes the last component (mode 0755, the process's umask untouched); true when it exists as a
    // directory afterwards. Missing parents make it fail.
    static bool createDirectory(const char* path);
    // The text before the last '/' when that lies at position 2 or later; otherwise the path itself.
    static std::string getFileDirectory(const std::string& path);
    // Whether the file opens for reading.
    static bool isFileExist(const std::string& path);
    // Opens for writing, emptying an existing file.
    static bool createFile(const std::string& path);
    static std::string getStoragePath();
    static int getImgFileCount(const std::string& folder);
    // Empties the directory (its own folder stays), or removes a single regular file. Symbolic links
    // and other entries stay. False only when a directory cannot be opened.
    static bool removeDir(const std::string& path);
    // directory + "/" (unless it ends with one) + name into `buffer`, cut to `size` bytes.
    static void getFilePath(const char* directory, const char* name, char* buffer, size_t size);
    // The path itself, not following a symbolic link.
    static bool isDir(const char* path);
    static bool isFile(const char* path);
};
