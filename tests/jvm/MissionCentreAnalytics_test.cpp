// The mission centre's claims and go buttons reach the application's
// analytics: "Mission_Get" and "Get_Achieve" with the claimed mission's id,
// nothing for a mission still in progress, and "Mission_IntoMode" and
// "Achievement_IntoMode" with an empty value for the go buttons.
#include <gtest/gtest.h>

#include <string>

#include "Missions/MissionCentreFixture.h"
#include "support/AnalyticsFixture.h"

namespace {

using jvmtest::Events;
using testsupport::dailyRow;
using testsupport::stageRow;

using MissionCentreAnalyticsTest = jvmtest::WithAnalytics<testsupport::MissionCentreTest>;

// Each case writes a daily and an achievement mission, opens the centre on one tab, presses a
// button and compares the analytics events recorded since just before the press. All cases share
// the mission ids 101 and 201 and the same settings, so each one sets the completion flags it
// needs and resets the reward flags afterwards.
TEST_F(MissionCentreAnalyticsTest, ClaimsSendTheMissionIdAndGoButtonsTheirTab) {
    const struct {
        const char* what;
        AchieveDailyType tab;
        int daily, achievement;  // the rows' conditions (both targets 3)
        bool complete;
        const char* button;
        Events sent;
    } cases[] = {
        {"a daily claim", DAILY_TYPE, 19, 3, true, "btn_get_1", {{"Mission_Get", "101", ""}}},
        {"an achievement claim", ACHIEVE_TYPE, 19, 3, true, "btn_get_1", {{"Get_Achieve", "201", ""}}},
        {"a daily go", DAILY_TYPE, 24, 8, false, "btn_go_1", {{"Mission_IntoMode", "", ""}}},
        {"an achievement go", ACHIEVE_TYPE, 24, 8, false, "btn_go_1", {{"Achievement_IntoMode", "", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        useMissions(dailyRow(101, c.daily, 3) + stageRow(201, c.achievement, 3));
        // Completion is written straight into the settings, with no progress played. The go cases
        // must write false, because the claim cases before them left true.
        settings()->setBoolForKey(missionKey(KEY_DAILY_MISSION, 101), c.complete);
        settings()->setBoolForKey(missionKey(KEY_ACHIEVEMENT_MISSION, 201), c.complete);
        settings()->flush();
        AchieveMissionCenter* centre = open(c.tab);
        ASSERT_NE(centre, nullptr);
        // A missing row gives a null button, which the assertion below reports instead of
        // crashing.
        engine::Node* button = row(centre, 1) ? row(centre, 1)->findByName(c.button) : nullptr;
        ASSERT_TRUE(button && button->isVisible());
        // Cleared after opening, so only events caused by the press are compared.
        side->clearCalls();
        press(centre, button);
        EXPECT_EQ(events(), c.sent);
        centre->removeFromParent();
        step();
        // Without this reset, a mission claimed in one case could still count as claimed in the
        // next.
        settings()->setBoolForKey(missionKey(KEY_DAILY_MISSION_GET_REWARD, 101), false);
        settings()->setBoolForKey(missionKey(KEY_ACHIEVEMENT_MISSION_GET_REWARD, 201), false);
    }
}

TEST_F(MissionCentreAnalyticsTest, AClaimOfAMissionInProgressSendsNothing) {
    useMissions(dailyRow(101, 19, 3) + stageRow(201, 3, 3));
    AchieveMissionCenter* centre = open(DAILY_TYPE);
    ASSERT_NE(centre, nullptr);
    side->clearCalls();
    // The claim method is called directly, not through a button, so the method itself has to
    // refuse an unfinished mission.
    centre->showDailyMissionReward(1);
    ASSERT_TRUE(tap("btn_achievement"));
    centre->showAchieveReward(1);
    EXPECT_EQ(events(), Events{});
}

}  // namespace
