/*
 * Runs the reward popup of activity 1 on a scene with the shipped tables and reads the result from
 * its nodes by name. Tests that need points or a claimed flag set them before open(), which shows
 * the popup and steps a frame. A claim then passes through the stored settings, a
 * CongratulationLayer added as the popup's child, and a refill of the panels once that child
 * closes. The closes counter is the shared witness that the close callback runs once.
 */
#include "Activities/ActivityOneRewardLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Activities/ActivityScreenFixture.h"
#include "Popups/CongratulationLayer.h"
#include "platform/core/RefText.h"
#include "platform/events/NotificationCenter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Text.h"
#include "support/SettingsOnDisk.h"

namespace {

class ActivityOneRewardLayerTest : public testsupport::ActivityScreenTest {
protected:
    ActivityOneRewardLayer* open() {
        ActivityOneRewardLayer* popup = ActivityOneRewardLayer::showInNode(scene, [this] { ++closes; });
        step();
        return popup;
    }
    static engine::Node* panel(ActivityOneRewardLayer* popup, int k) {
        return popup->getRootNode()->findByName("Panel_" + std::to_string(k));
    }
    static bool checked(ActivityOneRewardLayer* popup, int k) {
        auto* box = dynamic_cast<engine::ui::CheckBox*>(popup->getRootNode()->findByName("CheckBox_" + std::to_string(k)));
        // A missing node, or one that is not a check box, reads as unchecked.
        return box && box->isSelected();
    }
    CongratulationLayer* rewardPopup(ActivityOneRewardLayer* popup) {
        // Looks at direct children only and returns the first match, so null means that no claim
        // has opened a reward popup.
        for (engine::Node* child : popup->getChildren())
            if (auto* each = dynamic_cast<CongratulationLayer*>(child)) return each;
        return nullptr;
    }
    int closes = 0;
};

// The labels show totals, not single steps: 60, then 60 + 90 = 150, then 150 + 120 = 270.
TEST_F(ActivityOneRewardLayerTest, ThresholdsAreRunningSumsOfTheSteps) {
    ActivityOneRewardLayer* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), ActivityOneRewardLayer::kZOrder);
    EXPECT_EQ(text(panel(popup, 1), "txt_need"), "60积分");
    EXPECT_EQ(text(panel(popup, 2), "txt_need"), "150积分");
    EXPECT_EQ(text(panel(popup, 3), "txt_need"), "270积分");
    EXPECT_EQ(text(panel(popup, 1), "txt_name").empty(), false);
}

TEST_F(ActivityOneRewardLayerTest, TheProgressBarSitsAtTheLastReachedReward) {
    const std::vector<int> thresholds = {60, 150, 270};
    const struct {
        int points;
        // The bar is not proportional to the points: 200 of 270 gives 22, not 74. Landing exactly
        // on a threshold and passing it by one point differ too, 8 against 10 at 60 and 33 against
        // 35 at 270.
        int percent;
    } cases[] = {{0, 0}, {30, 3}, {60, 8}, {61, 10}, {200, 22}, {270, 33}, {271, 35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(ActivityOneRewardLayer::progressPercent(c.points, thresholds), c.percent);
    }
    setPoints(61);
    ActivityOneRewardLayer* popup = open();
    EXPECT_FLOAT_EQ(percent(popup->getRootNode(), "LoadingBar"), 10);
    EXPECT_EQ(text(popup->getRootNode(), "txt_integral"), "61");
}

TEST_F(ActivityOneRewardLayerTest, EachRewardShowsClaimedClaimableOrLocked) {
    // 200 points reach 60 and 150 but not 270. With the first reward flagged as claimed, the three
    // panels cover the three states in one popup.
    setPoints(200);
    // Index 0 of the list is the reward that panel 1 shows; the flag must be set before open()
    // fills the panels.
    activities()->setActivityRewardGot(activities()->getActivityRewad(1)[0], true);
    ActivityOneRewardLayer* popup = open();
    EXPECT_FLOAT_EQ(percent(popup->getRootNode(), "LoadingBar"), 22);

    EXPECT_TRUE(shown(panel(popup, 1), "btn_got"));
    EXPECT_TRUE(checked(popup, 1));
    EXPECT_FALSE(shown(panel(popup, 1), "btn_get_1"));
    EXPECT_FALSE(shown(panel(popup, 1), "btn_go"));

    EXPECT_TRUE(shown(panel(popup, 2), "btn_get_2"));
    EXPECT_NE(panel(popup, 2)->findByName("btn_get_2")->getChildByTag(33333), nullptr) << "the mark";
    EXPECT_FALSE(checked(popup, 2));
    EXPECT_FALSE(shown(panel(popup, 2), "btn_go"));

    EXPECT_FALSE(shown(panel(popup, 3), "btn_get_3"));
    EXPECT_TRUE(shown(panel(popup, 3), "btn_go"));
}

TEST_F(ActivityOneRewardLayerTest, AClaimStoresTheFlagAndGrantsThePropInOneCommit) {
    setPoints(60);
    ActivityOneRewardLayer* popup = open();
    // Counted after open(), so that only the claim is measured. One commit for both values means
    // that the flag cannot be stored without the prop, or the prop without the flag.
    const int commits = settings()->commitCount();
    press(popup->getRootNode(), "btn_get_1");
    EXPECT_EQ(settings()->commitCount(), commits + 1);
    const auto disk = testsupport::settingsOnDisk({"key_activity_reward_1", "104002"});
    EXPECT_EQ(disk.at("key_activity_reward_1"), "1");
    EXPECT_EQ(disk.at("104002"), "1");
    EXPECT_NE(rewardPopup(popup), nullptr);
    EXPECT_FALSE(shown(panel(popup, 1), "btn_get_1")) << "hidden at once";
    EXPECT_EQ(text(popup->getRootNode(), "txt_integral"), "60") << "points are not spent";
}

TEST_F(ActivityOneRewardLayerTest, ASecondTapBeforeTheRefillClaimsNothing) {
    setPoints(60);
    ActivityOneRewardLayer* popup = open();
    // Calls the handler directly, because the button is hidden after the first claim and a tap
    // could no longer reach it. The refusal therefore has to come from the handler itself.
    popup->clickBtnGet(1);
    const int commits = settings()->commitCount();
    popup->clickBtnGet(1);
    // Reward 2 needs 150 points and only 60 are set.
    popup->clickBtnGet(2);  // locked
    EXPECT_EQ(settings()->commitCount(), commits);
    EXPECT_EQ(settings()->getIntegerForKey("104002", 0), 1);
    int rewardPopups = 0;
    for (engine::Node* child : popup->getChildren()) rewardPopups += dynamic_cast<CongratulationLayer*>(child) != nullptr;
    EXPECT_EQ(rewardPopups, 1);
}

TEST_F(ActivityOneRewardLayerTest, TheRewardPopupsCloseRefillsThePanels) {
    setPoints(60);
    ActivityOneRewardLayer* popup = open();
    popup->clickBtnGet(1);
    // Until the reward popup closes, the panel is in between: the get button is gone but the
    // claimed mark is not there yet.
    EXPECT_FALSE(shown(panel(popup, 1), "btn_got"));
    // No frame is stepped after this call, so the refill has to happen within close().
    rewardPopup(popup)->close();
    EXPECT_TRUE(shown(panel(popup, 1), "btn_got"));
    EXPECT_TRUE(checked(popup, 1));
}

TEST_F(ActivityOneRewardLayerTest, TheTimeLeftComesFromThePagesNotice) {
    ActivityOneRewardLayer* popup = open();
    // The popup is reached only as an observer of the notice, and the text has to be in place when
    // the post returns.
    engine::NotificationCenter::getInstance()->postNotification(ActivityOneRewardLayer::kNotice,
                                                                engine::RefText::create("3天2小时1分"));
    EXPECT_EQ(text(popup->getRootNode()->findByName("task_bg"), "txt_time"), "3天2小时1分");
}

TEST_F(ActivityOneRewardLayerTest, BgOrTheBackKeyCloseOnceWithTheCallbackFirst) {
    ActivityOneRewardLayer* popup = open();
    // Keeps the popup alive after it leaves the scene, so that its parent and observer can still
    // be checked at the end.
    engine::RefPtr<ActivityOneRewardLayer> held(popup);
    tapCorner();
    EXPECT_EQ(closes, 1);
    EXPECT_NE(popup->getParent(), nullptr) << "the out clip plays first";
    EXPECT_TRUE(popup->onBackKeyDown()) << "the back key is answered";
    // The popup is already closing here, so neither the back key nor this call may run the
    // callback a second time.
    popup->close();
    EXPECT_EQ(closes, 1);
    step(40);
    EXPECT_EQ(popup->getParent(), nullptr);
    // A registration left behind would let a later notice reach a popup that is gone.
    EXPECT_FALSE(engine::NotificationCenter::getInstance()->hasObserver(popup, ActivityOneRewardLayer::kNotice));
}

}  // namespace
