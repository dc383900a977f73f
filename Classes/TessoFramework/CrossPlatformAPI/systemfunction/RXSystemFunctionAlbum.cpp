// Saving a picture to the device album.
#include <sys/stat.h>

#include <cinttypes>

#include "TessoFramework/CrossPlatformAPI/systemfunction/RXSystemFunction.h"
#include "TessoFramework/Util/FileUtility.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/graphics/Image.h"
#include "platform/storage/UserDefault.h"

namespace {

constexpr const char* kLastSavedPictureKey = "ShareAndroid";

// The storage path comes from the Java side: only an absolute, existing directory is written into,
// never the file-system root by way of an empty answer.
bool isUsableStorage(const std::string& path) {
    struct stat info {};
    return !path.empty() && path[0] == '/' && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// "<folder>/<ms>.png" named by the clock; a name taken by an earlier save (two saves in one
// millisecond) moves on to the next free millisecond, so no picture replaces another.
std::string freshPicturePath(const std::string& folder) {
    static int64_t lastIssued = 0;
    int64_t stamp = engine::wallclock::nowMillis();
    if (stamp <= lastIssued) stamp = lastIssued + 1;
    std::string path;
    for (;; ++stamp) {
        path = engine::formatString("%s/%" PRId64 ".png", folder.c_str(), stamp);
        if (!FileUtility::isFileExist(path)) break;
    }
    lastIssued = stamp;
    return path;
}

}  // namespace

void RXSystemFunction::saveToAlbum(const engine::Image* image, std::function<void(bool)> callback,
                                   const std::string& folder) {
    const std::string storage = getSDCardPath();
    if (!isUsableStorage(storage)) {
        engine::log("saveToAlbum: storage path '%s' is not an existing absolute folder, picture not saved",
                    storage.c_str());
        if (callback) callback(false);
        return;
    }
    const std::string pictureFolder = storage + "/" + folder;
    FileUtility::createDirectory(pictureFolder.c_str());
    const std::string path = freshPicturePath(pictureFolder);
    engine::log("1234%s", path.c_str());

    const bool saved = image && image->saveToFile(path, true);
    if (saved) {
        engine::UserDefault::getInstance()->setStringForKey(kLastSavedPictureKey, path);
        engine::UserDefault::getInstance()->flush();
    } else {
        engine::log("saveToAlbum: could not write '%s'", path.c_str());
    }
    if (callback) callback(saved);
    refreshDCIM(path);
}
