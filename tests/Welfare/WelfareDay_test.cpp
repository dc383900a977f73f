// The day number of the seven-day bonus and the sign-in turns at midnight
// universal time in every device zone, and only a later day opens a claim.
#include "Welfare/WelfareDay.h"

#include <gtest/gtest.h>

#include "Welfare/WelfareClock.h"
#include "support/GameFixture.h"

namespace {

using namespace welfaretest;

class WelfareDayTest : public testsupport::GameTest {};

TEST_F(WelfareDayTest, TheDayTurnsAtMidnightUniversalTimeInEveryZone) {
    const int newYearDay = static_cast<int>(kNewYear / 86400);
    // The 2030 changes of New York are inside this list too.
    const int64_t moments[] = {utc(0, 0), utc(0, 23, 59, 59), utc(1, 0), utc(0, 12), 1899356399, 1899356400,
                               1919912400, 1919916000, 1919919600};
    for (const Zone& zone : deviceZones()) {
        useZone(zone);
        for (int64_t t : moments) {
            setClock(t);
            EXPECT_EQ(welfareday::today(), static_cast<int>(t / 86400)) << describe(zone) << " at " << t;
        }
        setClock(utc(0, 23, 59, 59));
        EXPECT_EQ(welfareday::today(), newYearDay) << describe(zone);
    }
}

TEST_F(WelfareDayTest, OnlyADayPastTheLastClaimOpensOne) {
    for (const Zone& zone : deviceZones()) {
        useZone(zone);
        SCOPED_TRACE(describe(zone));
        setClock(utc(0, 23, 59));
        const int claimed = welfareday::today();
        EXPECT_TRUE(welfareday::isOpenAfter(0)) << "nothing claimed yet";
        EXPECT_FALSE(welfareday::isOpenAfter(claimed));
        setClock(utc(1, 0));
        EXPECT_TRUE(welfareday::isOpenAfter(claimed));
        setClock(utc(-3, 12));
        EXPECT_FALSE(welfareday::isOpenAfter(claimed)) << "a clock set back opens nothing";
    }
}

}  // namespace
