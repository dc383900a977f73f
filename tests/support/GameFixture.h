// Fixture for game code: a fresh director, a fresh stored-settings file in a
// temporary folder that is also the writable path, a silent recording audio
// engine, and the virtual clock at 2026-01-01 00:00:00 UTC.
#pragma once

#include <string>

#include "support/EngineFixture.h"

namespace testsupport {

class GameTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The temporary folder of this test (ends with '/').
    const std::string& tempDir() const { return _tempDir; }
    // The repository's folder of test fixtures (ends with '/').
    static std::string fixturePath(const std::string& relative);

private:
    std::string _tempDir;
};

}  // namespace testsupport
