/*
 * Checks the wall clock: a virtual time that moves only on request, and the conversion between UTC
 * seconds and local time under a fixed offset or a named zone. The zone is shared by all wallclock
 * calls and outlasts a test, so those that set one go back to offset 0 afterwards.
 */
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(WallClock, VirtualClockMovesOnlyWhenTold) {
    wallclock::useVirtualClock(1000);
    EXPECT_EQ(wallclock::nowMillis(), 1000);
    wallclock::advanceMillis(1500);
    EXPECT_EQ(wallclock::nowMillis(), 2500);
    // Whole seconds only: 2500 ms gives 2, not 3.
    EXPECT_EQ(wallclock::nowSeconds(), 2);
}

TEST(WallClock, LocalTimeFollowsTheOffset) {
    wallclock::setTimeZoneOffsetSeconds(8 * 3600);
    // Eight hours ahead, 16:00 becomes midnight of the next day, hence the 2nd at hour 0.
    std::tm t = wallclock::localTime(16 * 3600);  // 1970-01-01 16:00 UTC
    EXPECT_EQ(t.tm_mday, 2);
    EXPECT_EQ(t.tm_hour, 0);
    EXPECT_EQ(wallclock::makeLocalTime(t), 16 * 3600);
    wallclock::setTimeZoneOffsetSeconds(0);
}

// "America/New_York" in 2030: clocks go forward at 07:00 UTC on 10 March and
// back at 06:00 UTC on 3 November.
class NamedZone : public ::testing::Test {
protected:
    // If the zone cannot be set, the assertion fails here and the test body is skipped.
    void SetUp() override { ASSERT_TRUE(wallclock::setTimeZone("America/New_York")); }
    void TearDown() override { wallclock::setTimeZoneOffsetSeconds(0); }
    static constexpr int64_t kSpring = 1899356400;
    static constexpr int64_t kAutumn = 1919916000;
    // Takes the calendar year and a month from 1 to 12, while std::tm counts years from 1900 and
    // months from 0. An isdst of -1 leaves the choice of summer time to the conversion.
    static std::tm local(int year, int month, int day, int hour, int minute, int second, int isdst) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        t.tm_isdst = isdst;
        return t;
    }
};

TEST_F(NamedZone, SpringSkipsTheHourAfterOneFiftyNine) {
    std::tm before = wallclock::localTime(kSpring - 1);
    std::tm after = wallclock::localTime(kSpring);
    EXPECT_EQ(before.tm_hour * 3600 + before.tm_min * 60 + before.tm_sec, 1 * 3600 + 59 * 60 + 59);
    EXPECT_EQ(after.tm_hour * 3600 + after.tm_min * 60 + after.tm_sec, 3 * 3600);
    EXPECT_EQ(before.tm_gmtoff, -5 * 3600);
    EXPECT_EQ(after.tm_gmtoff, -4 * 3600);
}

TEST_F(NamedZone, AutumnShowsOneOClockTwice) {
    // 05:00 UTC at -4 hours and 06:00 UTC at -5 hours both read 01:00, so only tm_isdst tells them
    // apart.
    const std::tm first = wallclock::localTime(kAutumn - 3600);
    const std::tm second = wallclock::localTime(kAutumn);
    EXPECT_EQ(first.tm_hour, 1);
    EXPECT_EQ(second.tm_hour, 1);
    EXPECT_EQ(first.tm_min, 0);
    EXPECT_EQ(second.tm_min, 0);
    EXPECT_NE(first.tm_isdst, second.tm_isdst);
}

TEST_F(NamedZone, LocalTimeRoundTripsEverySecondAroundBothChanges) {
    for (int64_t change : {kSpring, kAutumn})
        for (int64_t t = change - 2 * 3600; t <= change + 2 * 3600; ++t)
            ASSERT_EQ(wallclock::makeLocalTime(wallclock::localTime(t)), t) << "at " << t;
}

TEST_F(NamedZone, ASkippedLocalTimeNormalisesAsMktimeDoes) {
    // 02:30 does not exist on 10 March; read as standard time it is 07:30 UTC.
    EXPECT_EQ(wallclock::makeLocalTime(local(2030, 3, 10, 2, 30, 0, 0)), kSpring + 30 * 60);
    std::tm t = local(2030, 3, 10, 2, 30, 0, -1);
    // mktime may rewrite its argument, so it gets a copy.
    std::tm copy = t;
    EXPECT_EQ(wallclock::makeLocalTime(t), static_cast<int64_t>(mktime(&copy)));
}

TEST_F(NamedZone, AnUnknownNameOrAPathLeavesTheZoneAsItWas) {
    for (const char* name : {"Nowhere/Atlantis", "../../etc/passwd", "/etc/localtime", ""}) {
        EXPECT_FALSE(wallclock::setTimeZone(name)) << name;
        EXPECT_EQ(wallclock::timeZoneName(), "America/New_York");
    }
}

TEST_F(NamedZone, AFixedOffsetReplacesTheZone) {
    wallclock::setTimeZoneOffsetSeconds(8 * 3600);
    EXPECT_EQ(wallclock::timeZoneName(), "");
    // 07:00 UTC plus 8 hours.
    EXPECT_EQ(wallclock::localTime(kSpring).tm_hour, 15);
}
