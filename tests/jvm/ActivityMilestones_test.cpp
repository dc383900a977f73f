// Activity points passing a milestone reach the application's analytics as "SpringActivity" with
// the milestone's value, once for all activities.
#include <gtest/gtest.h>

#include "Activities/ActivityTablesFixture.h"
#include "support/AnalyticsFixture.h"

namespace {

using jvmtest::Events;

class ActivityMilestonesTest : public jvmtest::WithAnalytics<testsupport::ActivityTablesTest> {
protected:
    static std::vector<std::string> spring(const char* value) { return {"SpringActivity", value, ""}; }
};

TEST_F(ActivityMilestonesTest, EachMilestonePassedIsSentOnceInAscendingOrder) {
    seed("key_activity_integer_1", 50);
    activities()->finishActivity(1, 2, 11);  // row 13, 10 points each: 50 -> 160
    EXPECT_EQ(events(), (Events{spring("8"), spring("9")}));
    side->clearCalls();
    // Takes the total from 160 to 170, where no further milestone lies.
    activities()->finishActivity(1, 2, 1);
    EXPECT_TRUE(events().empty());
}

TEST_F(ActivityMilestonesTest, AMilestoneSentForOneActivityStaysSilentForTheNext) {
    // Six reports of 10 points make 60, enough for "8". Activity 2 then gets past that mark with
    // 70 and must stay silent, as the sent milestones are shared.
    activities()->finishActivity(1, 2, 6);
    EXPECT_EQ(events(), (Events{spring("8")}));
    side->clearCalls();
    activities()->finishActivity(2, 2, 7);  // activity 2 reaches 70 points
    EXPECT_EQ(points(2), 70);
    EXPECT_TRUE(events().empty());
}

TEST_F(ActivityMilestonesTest, AJumpPastTheLastMilestoneSendsEveryOne) {
    // Seeding sets the points without marking anything as sent. The next report therefore also
    // sends milestones far below 1000, such as "8", which 60 points already reach.
    seed("key_activity_integer_1", 1000);
    activities()->finishActivity(1, 2, 10);
    EXPECT_EQ(events(), (Events{spring("8"), spring("9"), spring("10"), spring("11"), spring("12"), spring("13"),
                                spring("14"), spring("15")}));
}

TEST_F(ActivityMilestonesTest, AReportThatCountsNothingSendsNothing) {
    // 100 points are already past the mark for "8", so a report that counted would send it;
    // silence shows that a refused report does not even look at the milestones.
    seed("key_activity_integer_1", 100);
    seed("KEY_EVERY_DAY_PK", 21);  // above row 13's limit
    activities()->finishActivity(1, 2, 1);
    EXPECT_TRUE(events().empty());
}

}  // namespace
