/*
 * Puts director, clock, writable path, settings store and audio into a known state for a test. The
 * base fixture's step runs first both ways, and the folder is removed last, after the store's
 * reset.
 */
#include "support/GameFixture.h"

#include <cstdlib>
#include <filesystem>

#include "platform/audio/SimpleAudioEngine.h"
#include "platform/core/Clock.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"

namespace testsupport {

void GameTest::SetUp() {
    EngineTest::SetUp();
    char pattern[] = "/tmp/tesso-test-XXXXXX";
    // mkdtemp fills in the X's in place, so the pattern must be a writable array.
    const char* dir = mkdtemp(pattern);
    _tempDir = std::string(dir ? dir : "/tmp") + "/";
    engine::wallclock::useVirtualClock(1767225600000LL);
    engine::wallclock::setTimeZoneOffsetSeconds(0);
    engine::FileUtils::getInstance()->setWritablePath(_tempDir);
    engine::UserDefault::resetForTesting(_tempDir + "settings");
    engine::SimpleAudioEngine::resetForTesting();
}

void GameTest::TearDown() {
    EngineTest::TearDown();
    engine::UserDefault::resetForTesting(_tempDir + "settings");
    std::error_code ignored;
    std::filesystem::remove_all(_tempDir, ignored);
}

std::string GameTest::fixturePath(const std::string& relative) {
    return std::string(TESSO_SOURCE_DIR) + "/tests/fixtures/" + relative;
}

}  // namespace testsupport
