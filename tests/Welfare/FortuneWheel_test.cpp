// The fortune wheel without a video ready: the spin buttons by the spins
// used, the panels, a turn of 6 s that ends on the drawn sector, the buttons,
// the background and the back key while it turns, the rewards and the bag
// fallbacks, and a spin cut off before its reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Items/CurrencyStores.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/CongratulationLayer2.h"
#include "Welfare/FortuneWheel.h"
#include "Welfare/FortuneWheelSectors.h"
#include "Welfare/WelfareFixture.h"
#include "platform/events/NotificationCenter.h"
#include "platform/input/InputInjector.h"
#include "platform/ui/ImageView.h"
#include "support/SettingsOnDisk.h"

namespace {

using testsupport::WelfareScreenTest;
using testsupport::seedForDraw;

// x of the weighted draw (1..1006) inside each sector's region.
constexpr long kDrawOfSector[12] = {10, 50, 100, 250, 300, 400, 420, 460, 500, 560, 600, 800};

class FortuneWheelTest : public WelfareScreenTest {
protected:
    FortuneWheel* openWheel() {
        FortuneWheel* wheel = FortuneWheel::show(nullptr);
        step();
        return wheel;
    }
    // Call this right before the tap that draws, because any other draw in between would use up
    // the seeded number. For example, landOn(2) makes the draw 100, which lies past sector 1's
    // last number, 80, and so selects sector 2.
    void landOn(int k) { seedForDraw(1006, kDrawOfSector[k]); }
    std::string chance(FortuneWheel* wheel) const { return text(wheel->getRootNode(), "Text_chance"); }
    // The cast gives null when the name is missing or the node is no widget; callers use the
    // result directly, so pass names of real widgets.
    static engine::ui::Widget* widget(FortuneWheel* wheel, const char* name) {
        return dynamic_cast<engine::ui::Widget*>(wheel->getRootNode()->findByName(name));
    }
    // The device's back key through the dispatch centre; the Java side hears
    // it only when no layer took it.
    void pressBack() {
        engine::InputInjector::backKey();
        step();
    }
};

TEST_F(FortuneWheelTest, ANewPlayerHasFiveSpinsTheFirstTwoFree) {
    FortuneWheel* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->getLocalZOrder(), FortuneWheel::kZOrder);
    EXPECT_EQ(chance(wheel), "剩余次数：5");
    EXPECT_TRUE(shown(wheel->getRootNode(), "btn_draw"));
    EXPECT_FALSE(shown(wheel->getRootNode(), "btn_video"));
    for (int spin = 0; spin < 2; ++spin) {
        landOn(1);
        ASSERT_TRUE(tap("btn_draw"));
        // The turn takes 6 s, which is 360 frames at 60 a second; the ten extra frames let the
        // reward popup open.
        step(370);
        ASSERT_NE(popupIn<CongratulationLayer>(wheel), nullptr);
        popupIn<CongratulationLayer>(wheel)->close();
        // Gives the popup time to go before the next tap, which has to reach the wheel below it.
        step(60);
    }
    EXPECT_EQ(FortuneWheel::spinsUsed(), 2);
    EXPECT_EQ(chance(wheel), "剩余次数：3");
    EXPECT_FALSE(shown(wheel->getRootNode(), "btn_draw"));
    EXPECT_TRUE(shown(wheel->getRootNode(), "btn_video"));
    // The button is greyed but still takes taps: it answers with a tip, and the tap uses up no
    // spin.
    EXPECT_FALSE(widget(wheel, "btn_video")->isBright()) << "no video is ready";
    ASSERT_TRUE(tap("btn_video"));
    EXPECT_EQ(tipText(), "广告还没加载好哦！");
    EXPECT_EQ(FortuneWheel::spinsUsed(), 2);
}

TEST_F(FortuneWheelTest, SpinsUsedUpShowZeroAndTheGreyButtonSaysSo) {
    // Five used is the whole day's allowance. No video is ready here either, yet the tip speaks of
    // the spins, so that reason comes before the missing video.
    settings()->setIntegerForKey(FortuneWheel::kSpinsKey, 5);
    FortuneWheel* wheel = openWheel();
    EXPECT_EQ(chance(wheel), "剩余次数：0");
    ASSERT_TRUE(tap("btn_video"));
    EXPECT_EQ(tipText(), "今日次数已经用完啦！");
}

TEST_F(FortuneWheelTest, EveryPanelShowsItsSectorsLabelAndPicture) {
    FortuneWheel* wheel = openWheel();
    const char* labels[12] = {"特等礼包", "x10", "x200", "x10", "一等礼包", "x300",
                              "x15",      "x666", "二等礼包", "x888", "x5", "x100"};
    // Panels count from 1 and run against the sectors: panel 1 is sector 0, panel 12 is sector 1
    // and panel 11 is sector 2. The labels are listed by panel, the pictures looked up by sector.
    for (int panel = 1; panel <= 12; ++panel) {
        engine::Node* node = wheel->getRootNode()->findByName("Panel_" + std::to_string(panel));
        ASSERT_NE(node, nullptr) << panel;
        EXPECT_EQ(text(node, "Text_1"), labels[panel - 1]) << panel;
        EXPECT_EQ(picture(node, "icon"), wheel::sector(wheel::sectorOfPanel(panel)).picture) << panel;
    }
    EXPECT_EQ(picture(wheel->getRootNode()->findByName("Panel_9"), "icon"), "ui_public/lucky_wheel/gift2.png");
}

TEST_F(FortuneWheelTest, ATurnEndsOnTheDrawnSectorAndItsRewardComesAfterSixSeconds) {
    FortuneWheel* wheel = openWheel();
    // More than a full turn on purpose: the start angle is brought back below 360, so 390 becomes
    // 30.
    wheel->getWheel()->setRotation(390);
    int notices = 0;
    // The lambda holds a reference to the local counter, so the observer has to be removed before
    // the test returns.
    engine::NotificationCenter::getInstance()->addObserver(wheel, [&](engine::Ref*) { ++notices; },
                                                           "daily_mission_noti");
    landOn(2);
    ASSERT_TRUE(tap("btn_draw"));
    EXPECT_EQ(wheel->getStartAngle(), 30);
    EXPECT_TRUE(wheel->isSpinning());
    // The sector is stored as soon as the turn starts, well before its reward is paid. The
    // fallback of -1 differs from the expected 2, so a missing key fails the check.
    EXPECT_EQ(settings()->getIntegerForKey(FortuneWheel::kPendingKey, -1), 2);
    step(350);
    EXPECT_EQ(popupIn<CongratulationLayer>(wheel), nullptr);
    step(20);
    // Ten full turns make 3600, and sector 2 adds two steps of 30 degrees. The 30 degrees at the
    // start do not shift the end, or the wheel would stop on a neighbouring sector.
    EXPECT_NEAR(wheel->getWheel()->getRotation(), 3660, 0.01);
    CongratulationLayer* reward = popupIn<CongratulationLayer>(wheel);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getParent(), wheel);
    EXPECT_EQ(reward->getDisplayMap(), (std::map<std::string, int>{{"diamond", 5}}));
    // 50 at the start plus the 5 won.
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 55);
    // -1 stands for no pending sector. The fallback is 0 here, so the key must really have been
    // written back.
    EXPECT_EQ(settings()->getIntegerForKey(FortuneWheel::kPendingKey, 0), -1);
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(wheel->isSpinning());
    engine::NotificationCenter::getInstance()->removeAllObservers(wheel);
}

TEST_F(FortuneWheelTest, WhileItTurnsTheButtonsTheBackgroundAndTheBackKeyDoNothing) {
    FortuneWheel* wheel = openWheel();
    // Holds the wheel so that the checks below could still read it if one of the presses did close
    // it.
    engine::RefPtr<FortuneWheel> held(wheel);
    landOn(5);
    ASSERT_TRUE(tap("btn_draw"));
    pressBack();
    EXPECT_EQ(javaBackCount, 0) << "the key is taken while the wheel turns";
    EXPECT_TRUE(wheel->onBackKeyDown());
    ASSERT_TRUE(tap("btn_back"));
    ASSERT_TRUE(tap("bg"));
    step(30);
    EXPECT_FALSE(wheel->isDismissing());
    EXPECT_EQ(wheel->getParent(), scene);
    EXPECT_EQ(FortuneWheel::spinsUsed(), 1);
    // With the 30 frames above this passes the 360 of the turn, which shows that the presses did
    // not stop it or cost its reward: 1000 + 666 gold.
    step(340);
    ASSERT_NE(popupIn<CongratulationLayer>(wheel), nullptr);
    EXPECT_EQ(Gold::getInstance()->getGold(), 1666);
}

TEST_F(FortuneWheelTest, TheBackKeyClosesAnIdleWheelWithItsOutClip) {
    FortuneWheel* wheel = openWheel();
    engine::RefPtr<FortuneWheel> held(wheel);
    EXPECT_TRUE(RXAdsManager::getInstance()->hasDelegate(wheel));
    pressBack();
    // Closing has begun but the wheel is still on the scene while its clip plays. Its removal, and
    // the end of its ad registration, are checked 60 frames later.
    EXPECT_TRUE(wheel->isDismissing());
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_folder.mp3"), 1u);
    step(60);
    EXPECT_EQ(wheel->getParent(), nullptr);
    EXPECT_FALSE(RXAdsManager::getInstance()->hasDelegate(wheel));
    EXPECT_EQ(javaBackCount, 0);
}

TEST_F(FortuneWheelTest, ABagWonWithoutAVideoGivesItsFallback) {
    const struct {
        int sector;
        std::map<std::string, int> shown;
    } cases[] = {{0, {{"diamond", 20}}}, {4, {{"gold", 500}}}, {8, {{"diamond", 15}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sector);
        // Resets the used spins for each case. Otherwise the third one would start with two used,
        // and btn_draw would be hidden.
        settings()->setIntegerForKey(FortuneWheel::kSpinsKey, 0);
        FortuneWheel* wheel = openWheel();
        landOn(c.sector);
        ASSERT_TRUE(tap("btn_draw"));
        step(370);
        EXPECT_EQ(popupIn<CongratulationLayer2>(wheel), nullptr);
        ASSERT_NE(popupIn<CongratulationLayer>(wheel), nullptr);
        EXPECT_EQ(popupIn<CongratulationLayer>(wheel)->getDisplayMap(), c.shown);
        EXPECT_EQ(testsupport::settingsOnDisk()["key_wheel_pending_sector"], "-1") << "paid by the fallback";
        // Takes the wheel away with its open popup, so the next case starts from a new wheel.
        wheel->removeFromParent();
        step();
    }
}

TEST_F(FortuneWheelTest, ASpinCutOffBeforeItsRewardIsHandedOverAtTheNextOpening) {
    FortuneWheel* wheel = openWheel();
    engine::RefPtr<FortuneWheel> held(wheel);
    landOn(3);
    ASSERT_TRUE(tap("btn_draw"));
    // What a kill now leaves: the counted spin and its sector, together.
    std::map<std::string, std::string> disk = testsupport::settingsOnDisk();
    // Spin and sector are on disk together while no gold has been stored. A lost sector would cost
    // the player the reward, and a lost count would give the spin back.
    EXPECT_EQ(disk["key_wheel_num"], "1");
    EXPECT_EQ(disk["key_wheel_pending_sector"], "3");
    EXPECT_EQ(disk.count("KEY_GOLD"), 0u);
    wheel->removeFromParent();
    // Longer than a whole turn, so a reward still due on the removed wheel would have shown up by
    // now.
    step(400);
    EXPECT_EQ(popupIn<CongratulationLayer>(wheel), nullptr);

    FortuneWheel* again = openWheel();
    ASSERT_NE(again, nullptr);
    CongratulationLayer* reward = popupIn<CongratulationLayer>(again);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getDisplayMap(), (std::map<std::string, int>{{"gold", 888}}));
    disk = testsupport::settingsOnDisk();
    EXPECT_EQ(disk["key_wheel_pending_sector"], "-1");
    EXPECT_EQ(disk["KEY_GOLD"], "1888");
    // Handing over the old reward uses no further spin: 5 less the one counted before the cut.
    EXPECT_EQ(chance(again), "剩余次数：4");
    reward->close();
    step(60);
    again->removeFromParent();
    FortuneWheel* third = openWheel();
    EXPECT_EQ(popupIn<CongratulationLayer>(third), nullptr) << "nothing is left to hand over";
}

TEST_F(FortuneWheelTest, OnlyItsOwnWatchedVideoGrantsASpin) {
    // With both free spins used, the next one needs a video, so a report accepted by mistake would
    // show as a turning wheel or a third spin.
    settings()->setIntegerForKey(FortuneWheel::kSpinsKey, 2);
    FortuneWheel* wheel = openWheel();
    wheel->onAdsRewarded(kAdsTypeRewardVideo, "spinwin", 1, false);
    EXPECT_FALSE(wheel->isSpinning()) << "no video of the wheel was started";
    EXPECT_EQ(FortuneWheel::spinsUsed(), 2);
}

}  // namespace
