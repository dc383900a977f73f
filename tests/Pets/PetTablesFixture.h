// Game fixture with the small pet tables of tests/fixtures/story beside the
// story tables (stages 2 and 7 story-only), the pet manager read from them,
// the mission reports recorded and the virtual clock at 10:00:00 UTC of
// 2026-01-01. Fixture pets: the cat 701 (top level 5, gold), the rabbit 702
// (diamonds, stage 8 must be open, no row for its top level 3), the dog 703
// (top level 10, gold 500) and the panda 704 (player level 5, two clothes).
#pragma once

#include <memory>
#include <string>

#include "Pets/PetKeys.h"
#include "Pets/PetManager.h"
#include "Story/StoryTablesFixture.h"
#include "platform/core/Clock.h"
#include "support/MissionReports.h"

namespace testsupport {

class PetTablesTest : public StoryTablesTest {
protected:
    // 2026-01-01 10:00:00 UTC, in seconds.
    static constexpr int64_t kTen = 1767225600 + 10 * 3600;

    void SetUp() override {
        StoryTablesTest::SetUp();
        engine::wallclock::setVirtualMillis(kTen * 1000);
        _reports = std::make_unique<MissionReports>();
    }
    void TearDown() override {
        _reports.reset();
        StoryTablesTest::TearDown();
    }

    static PetManager* pets() { return PetManager::getInstance(); }
    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    static void setLevel(int pet, int level) {
        settings()->setIntegerForKey(petKey(KEY_PET_LEVEL_PRE, pet), level);
        settings()->flush();
    }
    static void unlockAt(int pet, int level) {
        settings()->setBoolForKey(petKey(KEY_UNLOCK_PET_PRE, pet), true);
        setLevel(pet, level);
    }
    // The clock at `seconds` after 10:00:00.
    static void clockAt(int64_t seconds) { engine::wallclock::setVirtualMillis((kTen + seconds) * 1000); }
    // A process restart: unflushed settings lost, every manager read again.
    static void restartAll() {
        restart();
        pets()->resetForTesting();
    }

    MissionReports& reports() { return *_reports; }

private:
    std::unique_ptr<MissionReports> _reports;
};

}  // namespace testsupport
