#include "platform/core/Clock.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(WallClock, VirtualClockMovesOnlyWhenTold) {
    wallclock::useVirtualClock(1000);
    EXPECT_EQ(wallclock::nowMillis(), 1000);
    wallclock::advanceMillis(1500);
    EXPECT_EQ(wallclock::nowMillis(), 2500);
    EXPECT_EQ(wallclock::nowSeconds(), 2);
}

TEST(WallClock, LocalTimeFollowsTheOffset) {
    wallclock::setTimeZoneOffsetSeconds(8 * 3600);
    std::tm t = wallclock::localTime(16 * 3600);  // 1970-01-01 16:00 UTC
    EXPECT_EQ(t.tm_mday, 2);
    EXPECT_EQ(t.tm_hour, 0);
    EXPECT_EQ(wallclock::makeLocalTime(t), 16 * 3600);
    wallclock::setTimeZoneOffsetSeconds(0);
}
