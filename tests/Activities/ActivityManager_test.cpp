#include "Activities/ActivityManager.h"

#include <gtest/gtest.h>

#include "Items/ItemTablesFixture.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace {

using testsupport::ItemTablesTest;

// Fixture rows: id 2 activity 501 from 2026-01-02; id 5 activity 502 from 2026-01-11 and id 3
// activity 502 from 2025-12-31. The clock stands at 2026-01-01 00:00:00.
class ActivityManagerTest : public ItemTablesTest {
protected:
    static ActivityManager* activities() { return ActivityManager::getInstance(); }
};

TEST_F(ActivityManagerTest, StartsAtItsStartSecond) {
    EXPECT_FALSE(activities()->isCurTimeReachActivityStartTime(501));
    engine::wallclock::setVirtualMillis(1767312000LL * 1000 - 1);
    EXPECT_FALSE(activities()->isCurTimeReachActivityStartTime(501));
    engine::wallclock::setVirtualMillis(1767312000LL * 1000);
    EXPECT_TRUE(activities()->isCurTimeReachActivityStartTime(501));
}

TEST_F(ActivityManagerTest, TheRowWithTheLowestIdGivesTheStart) {
    EXPECT_TRUE(activities()->isCurTimeReachActivityStartTime(502));
}

TEST_F(ActivityManagerTest, NoActivityAndUnknownActivityHaveNotStarted) {
    EXPECT_FALSE(activities()->isCurTimeReachActivityStartTime(0));
    engine::LogCapture log;
    EXPECT_FALSE(activities()->isCurTimeReachActivityStartTime(777));
    EXPECT_TRUE(log.contains("no activity with id 777"));
}

}  // namespace
