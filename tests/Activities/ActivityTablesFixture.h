// Game fixture with the small activity tables of tests/fixtures/activities as
// the resources, reloaded into the activity manager for every test, and the
// stored keys the manager keeps.
//
// The clock starts at 2026-01-01 00:00:00 UTC (kNow). Activity 1 (rows 12, 13
// and 11, types 1, 2 and 4) and row 21 of activity 2 (type 4) are open from
// kOpenStart to kOpenEnd; row 22 of activity 2 (type 3) opens on 5 January;
// activity 3 (type 1, 100 points) ended in 2025; activity 4 starts past the
// 32-bit range; activity 5 has a bare row and a row of task type 7. Rewards
// of activity 1: ids 1, 2, 3 with steps 60, 90, 120 (listed 3, 1, 2).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Activities/ActivityManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Ref.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "support/GameFixture.h"

namespace testsupport {

class ActivityTablesTest : public GameTest {
protected:
    static constexpr int64_t kNow = 1767225600;
    static constexpr int64_t kOpenStart = 1767139200;
    static constexpr int64_t kOpenEnd = 1768089599;

    void SetUp() override {
        GameTest::SetUp();
        _savedRoot = engine::FileUtils::getInstance()->getResourceRoot();
        useTables(fixturePath("activities/"));
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->setResourceRoot(_savedRoot);
        engine::AutoreleasePool::instance().drain();
        GameTest::TearDown();
    }
    static void useTables(const std::string& root) {
        engine::FileUtils::getInstance()->setResourceRoot(root);
        activities()->loadActivity();
        activities()->loadActivityReward();
        engine::AutoreleasePool::instance().drain();
    }

    static ActivityManager* activities() { return ActivityManager::getInstance(); }
    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    static void setClockSecond(int64_t second) { engine::wallclock::setVirtualMillis(second * 1000); }

    static int points(ActivityID id) { return activities()->getActivityInteger(id); }
    static int stored(const std::string& key) { return settings()->getIntegerForKey(key, 0); }
    static void seed(const std::string& key, int value) { settings()->seedForTesting({{key, engine::Value(value)}}); }
    static bool milestoneSent(int milestone) {
        return settings()->getBoolForKey("send_event_" + std::to_string(milestone), false);
    }

    template <class List>
    static std::vector<int> ids(const List& list) {
        std::vector<int> out;
        for (auto* item : list) out.push_back(item->getId());
        return out;
    }

private:
    std::string _savedRoot;
};

}  // namespace testsupport
