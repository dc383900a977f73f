// The stored-settings file: whatever bytes stand in "settings.db" (and, after
// the marker below, in its journal, as a kill leaves them), the store opens
// (setting a damaged file aside), answers defaults or the values it holds, and
// every key written reads back its last written value after a reopen, keys
// the file already held included.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/UserDefault.h"

namespace {

constexpr char kWalMarker[] = "\0TESSO-WAL\0";
constexpr size_t kWalMarkerSize = sizeof kWalMarker - 1;

std::string scratchFolder() {
    static std::string folder;
    if (folder.empty()) {
        char pattern[] = "/tmp/tesso-fuzz-settings-XXXXXX";
        const char* dir = mkdtemp(pattern);
        folder = std::string(dir ? dir : "/tmp") + "/";
    }
    return folder;
}

void writeFile(const std::string& path, const std::string& bytes) {
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

void removeAll(const std::string& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) ::unlink((file + suffix).c_str());
    for (int i = 1; i < 8; ++i)
        for (const char* suffix : {"", "-wal", "-shm"})
            ::unlink((file + ".damaged-" + std::to_string(i) + suffix).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    const std::string folder = scratchFolder();
    const std::string file = folder + engine::SettingsStore::kFileName;
    engine::UserDefault::resetForTesting(folder, true);
    removeAll(file);
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t marker = input.find(std::string(kWalMarker, kWalMarkerSize));
    writeFile(file, input.substr(0, marker));
    if (marker != std::string::npos) writeFile(file + "-wal", input.substr(marker + kWalMarkerSize));

    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->getIntegerForKey("KEY_DIAMOND", 50);
    store->getStringForKey("languageCode", "zh");
    // Keys the seeds hold and new ones, some written twice: the last write counts.
    const char* keys[] = {"key_0", "key_5", "key_7", "key_1999", "fuzz_written"};
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5; ++i) store->setIntegerForKey(keys[i], 1000 * round + i);
        if (!store->flush()) std::abort();
    }
    engine::UserDefault::destroyInstance();
    store = engine::UserDefault::getInstance();
    for (int i = 0; i < 5; ++i)
        if (store->getIntegerForKey(keys[i], -1) != 1000 + i) std::abort();
    engine::UserDefault::destroyInstance();
    removeAll(file);
    return 0;
}
