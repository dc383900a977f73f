// The stored-settings file: whatever bytes stand in "settings.db", the store
// opens (setting a damaged file aside), answers defaults or the values it
// holds, and takes new writes that read back after a reopen.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/UserDefault.h"

namespace {
std::string scratchFolder() {
    static std::string folder;
    if (folder.empty()) {
        char pattern[] = "/tmp/tesso-fuzz-settings-XXXXXX";
        const char* dir = mkdtemp(pattern);
        folder = std::string(dir ? dir : "/tmp") + "/";
    }
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    const std::string folder = scratchFolder();
    engine::UserDefault::resetForTesting(folder, true);
    const std::string file = folder + engine::SettingsStore::kFileName;
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->getIntegerForKey("KEY_DIAMOND", 50);
    store->getStringForKey("languageCode", "zh");
    store->setIntegerForKey("fuzz_written", 7);
    store->flush();
    engine::UserDefault::destroyInstance();
    if (engine::UserDefault::getInstance()->getIntegerForKey("fuzz_written", 0) != 7) std::abort();
    engine::UserDefault::destroyInstance();
    // Files set aside pile up across runs: clear them.
    for (int i = 0; i < 4; ++i) {
        const std::string aside = file + ".damaged-" + std::to_string(i);
        ::unlink(aside.c_str());
    }
    return 0;
}
