// The daily gift strip of the mission centre: the bar and the box states by
// today's claims, the previews of waiting boxes and the rewards of ready ones.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Missions/AchieveMissionCenter.h"
#include "Missions/MissionCentreFixture.h"
#include "platform/layout/ActionTimeline.h"

namespace {

using testsupport::dailyRow;

// States as the strip displays them, read back from nodes and timelines rather than from the
// stored flags, so a strip that was not rebuilt after a change shows up as the wrong state.
enum class Box { Waiting, Ready, Opened };

class MissionCentreGiftBoxesTest : public testsupport::MissionCentreTest {
protected:
    // Nine daily missions, the first `claims` of them complete and claimed;
    // no box opened.
    void claimDaily(int claims) {
        std::string rows;
        // No counter is raised here, so with a target of 50 completion can come only from the
        // flags written below.
        for (int i = 1; i <= 9; ++i) rows += dailyRow(100 + i, 19, 50);
        useMissions(rows);
        // Both flags are written for all nine ids, false included, because one test calls this
        // repeatedly: going from 8 claims to 9 or from 3 back to fewer must leave nothing over
        // from the case before.
        for (int i = 1; i <= 9; ++i) {
            settings()->setBoolForKey(missionKey(KEY_DAILY_MISSION, 100 + i), i <= claims);
            settings()->setBoolForKey(missionKey(KEY_DAILY_MISSION_GET_REWARD, 100 + i), i <= claims);
        }
        for (int n = 1; n <= 4; ++n) settings()->setBoolForKey(missionKey(KEY_DAILY_MISSION_GET_GIFT_PRE, n), false);
    }
    static engine::Node* box(AchieveMissionCenter* centre, int n) {
        engine::Node* bar = centre->getGiftBar();
        return bar ? bar->getChildByName("gift_box_" + std::to_string(n)) : nullptr;
    }
    // The opened mark is tested first, since only an unopened box is told apart by its animation.
    // A missing box or timeline falls through to Waiting, so an expected Waiting alone does not
    // prove that the box exists.
    static Box stateOf(AchieveMissionCenter* centre, int n) {
        engine::Node* node = box(centre, n);
        engine::Node* button = node ? node->findByName("btn_gift" + std::to_string(n)) : nullptr;
        if (shown(button, "gift_get") && !shown(button, "can_r")) return Box::Opened;
        auto* timeline = dynamic_cast<engine::ActionTimeline*>(
            node ? node->getActionByTag(AchieveMissionCenter::kGiftTimelineTag) : nullptr);
        // "default" ends on frame 1; "default2" and "standby" run longer.
        return timeline && timeline->getEndFrame() > 1 ? Box::Ready : Box::Waiting;
    }
    static bool previewShown(AchieveMissionCenter* centre, int n) { return shown(box(centre, n), "bg_preview"); }
};

TEST_F(MissionCentreGiftBoxesTest, TheBarAndTheBoxesFollowTodaysClaims) {
    struct StripCase {
        int claims, opened;
        float bar;
        Box boxes[4];
    };
    // Each claim is worth 12.5 percent: 3 claims give 37.5, 8 fill the bar, and the ninth would
    // make 112.5 but stays at 100. Three claims ready box 1 and leave box 2 waiting. An opened box
    // stays opened whatever the bar shows.
    const StripCase cases[] = {
        {0, 0, 0.0f, {Box::Waiting, Box::Waiting, Box::Waiting, Box::Waiting}},
        {1, 0, 12.5f, {Box::Waiting, Box::Waiting, Box::Waiting, Box::Waiting}},
        {3, 0, 37.5f, {Box::Ready, Box::Waiting, Box::Waiting, Box::Waiting}},
        {3, 1, 37.5f, {Box::Opened, Box::Waiting, Box::Waiting, Box::Waiting}},
        {8, 0, 100.0f, {Box::Ready, Box::Ready, Box::Ready, Box::Ready}},
        {9, 2, 100.0f, {Box::Opened, Box::Opened, Box::Ready, Box::Ready}},
    };
    for (const StripCase& c : cases) {
        claimDaily(c.claims);
        for (int n = 1; n <= c.opened; ++n) setFlag(KEY_DAILY_MISSION_GET_GIFT_PRE, n);
        AchieveMissionCenter* centre = open(DAILY_TYPE);
        EXPECT_FLOAT_EQ(percent(centre->getRootNode()->findByName("loading_plan"), "LoadingBar_1"), c.bar)
            << c.claims << " claims";
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(stateOf(centre, n), c.boxes[n - 1]) << c.claims << " claims, box " << n;
            engine::Node* node = box(centre, n);
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(text(node, "txt_power"), std::to_string(20 * n));
            EXPECT_EQ(text(node, "Text_1"), std::to_string(5 * n));
            EXPECT_EQ(text(node, "Text_2"), std::to_string(1000 * n));
            // Box n stands at n quarters of the bar's width, box 2 at the middle, which is where
            // the fill ends after four of the eight claims.
            EXPECT_FLOAT_EQ(node->findByName("Panel_1")->getPositionX(),
                            centre->getGiftBar()->getContentSize().width * 0.25f * n);
            EXPECT_FLOAT_EQ(node->findByName("Panel_1")->getPositionY(), 90.0f);
        }
        // The centre is taken out before the next case opens its own, so two strips with the same
        // node names never share the scene.
        centre->removeFromParent();
        step();
    }
}

TEST_F(MissionCentreGiftBoxesTest, AReadyBoxEntersOnceThenLoopsItsStandby) {
    // Two claims are enough for box 1; the table above has it still waiting at one.
    claimDaily(2);
    AchieveMissionCenter* centre = open(DAILY_TYPE);
    auto* timeline = dynamic_cast<engine::ActionTimeline*>(box(centre, 1)->getActionByTag(
        AchieveMissionCenter::kGiftTimelineTag));
    ASSERT_NE(timeline, nullptr);
    ASSERT_TRUE(timeline->hasClip("standby"));
    EXPECT_EQ(timeline->getEndFrame(), 20) << "\"default2\" first";
    // Thirty steps carry the timeline past frame 20, the end of the entry clip. The same timeline
    // object is read before and after, so the change of clip has to happen on it and not on a
    // replacement.
    step(30);
    EXPECT_EQ(timeline->getStartFrame(), 21) << "then \"standby\"";
    step(120);
    EXPECT_EQ(timeline->getStartFrame(), 21) << "looping";
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(MissionCentreGiftBoxesTest, AfterTheNewDayEveryBoxWaits) {
    claimDaily(8);
    for (int n = 1; n <= 2; ++n) setFlag(KEY_DAILY_MISSION_GET_GIFT_PRE, n);
    AchieveMissionCenter* centre = open(DAILY_TYPE);
    // The refresh clears the stored claims and box flags; the open centre is then told to redraw
    // its head. Boxes 1 and 2 start as opened and 3 and 4 as ready, so both states must fall back
    // to waiting.
    MissionManager::getInstance()->refreshMission();
    centre->refreshAchieveMissionCenterHead();
    EXPECT_FLOAT_EQ(percent(centre->getGiftBar()->getParent(), "LoadingBar_1"), 0.0f);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(stateOf(centre, n), Box::Waiting) << "box " << n;
    EXPECT_EQ(centre->getGiftBar()->getChildrenCount(), 4u) << "each box rebuilt in its own place";
}

TEST_F(MissionCentreGiftBoxesTest, AWaitingBoxPreviewsAloneForThreeSeconds) {
    claimDaily(1);
    AchieveMissionCenter* centre = open(DAILY_TYPE);
    ASSERT_TRUE(tap("btn_gift2"));
    EXPECT_TRUE(previewShown(centre, 2));
    EXPECT_EQ(rewardPopup(centre), nullptr);
    ASSERT_TRUE(tap("btn_gift1"));
    EXPECT_TRUE(previewShown(centre, 1));
    EXPECT_FALSE(previewShown(centre, 2)) << "one preview at a time";
    // The two waits bracket the limit: at 60 steps a second, 170 steps are about 2.8 s and 190
    // about 3.2 s.
    step(170);
    EXPECT_TRUE(previewShown(centre, 1));
    step(20);
    EXPECT_FALSE(previewShown(centre, 1)) << "hidden 3 s after the tap";
}

TEST_F(MissionCentreGiftBoxesTest, AReadyBoxPaysFiveNDiamondsAndAThousandNGoldOnce) {
    // Four claims ready boxes 1 and 2. Opening only box 2 leaves box 1 ready, which the last check
    // on the tab's mark depends on.
    claimDaily(4);
    AchieveMissionCenter* centre = open(DAILY_TYPE);
    EXPECT_TRUE(marked(centre->getRootNode()->findByName("btn_daily_task")));
    ASSERT_TRUE(tap("btn_gift2"));
    CongratulationLayer* popup = rewardPopup(centre);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getDisplayMap(), (std::map<std::string, int>{{"diamond", 10}, {"gold", 2000}}));
    EXPECT_EQ(text(popup->getRootNode()->findByName("btn_video"), "Text_1"), "400");
    // The box counts as opened while the popup is still up, so closing the popup is not what
    // records it.
    EXPECT_TRUE(AchieveMissionCenter::isGetGiftReward(2));
    EXPECT_FALSE(previewShown(centre, 2));
    closePopup(popup);
    EXPECT_EQ(stateOf(centre, 2), Box::Opened) << "the strip is rebuilt on close";
    // This calls the click handler directly, so the refusal is tested in the handler itself and
    // does not depend on whether the opened box's button can still be tapped.
    press(centre, box(centre, 2)->findByName("btn_gift2"));
    EXPECT_EQ(rewardPopup(centre), nullptr) << "an opened box pays nothing more";
    EXPECT_TRUE(marked(centre->getRootNode()->findByName("btn_daily_task"))) << "box 1 still waits to be opened";
}

TEST_F(MissionCentreGiftBoxesTest, BoxNumbersOutsideOneToFourOpenNothing) {
    // With nine claims every real box is ready, so a missing popup can only come from the number.
    // 0 and 5 are the neighbours of the valid range.
    claimDaily(9);
    AchieveMissionCenter* centre = open(DAILY_TYPE);
    for (int n : {0, 5, -1}) {
        centre->showGiftBoxReward(n);
        EXPECT_EQ(rewardPopup(centre), nullptr) << n;
    }
}

}  // namespace
