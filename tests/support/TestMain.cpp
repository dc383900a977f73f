// Test entry: runs every test with the wall clock virtual, so no test reads
// the real time by accident, and drains the autorelease pool at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Ref.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::wallclock::useVirtualClock(1767225600000LL);  // 2026-01-01 00:00:00 UTC
    engine::wallclock::setTimeZoneOffsetSeconds(0);
    // Nothing a test writes may land in the user's own data folder.
    char pattern[] = "/tmp/tesso-tests-XXXXXX";
    const char* dir = mkdtemp(pattern);
    const std::string root = std::string(dir ? dir : "/tmp") + "/";
    engine::FileUtils::getInstance()->setWritablePath(root);
    engine::UserDefault::resetForTesting(root + "settings");
    const int rc = RUN_ALL_TESTS();
    // What fixtures autoreleased after their engine's last frame (tables they
    // reload as they tear down) is released here, as a next frame would.
    engine::AutoreleasePool::instance().drain();
    engine::UserDefault::destroyInstance();
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    return rc;
}
