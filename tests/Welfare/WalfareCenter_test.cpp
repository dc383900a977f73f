// The welfare centre on the shipped layout: tab layers made once, the tab red
// dots, the free store over it, the back key and closing.
#include "Welfare/WalfareCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Popups/CongratulationLayer.h"
#include "Welfare/DailyBonusLayer.h"
#include "Welfare/FreeStoreLayer.h"
#include "Welfare/SevenDayBonusLayer.h"
#include "Welfare/StrengthRenderLayer.h"
#include "Welfare/WelfareClock.h"
#include "Welfare/WelfareFixture.h"

namespace {

using namespace welfaretest;

class WalfareCenterTest : public testsupport::WelfareScreenTest {
protected:
    // The closing callback writes to the log, so a test can see that it ran and how often.
    WalfareCenter* open(WalfareType tab) {
        WalfareCenter* centre = WalfareCenter::showInNode(scene, tab, [this] { log.push_back("closed"); });
        step();
        return centre;
    }
    // The mark hangs on the parent of the title sprite, not on the sprite itself. A missing sprite
    // reads as no dot, so a false result also covers a wrong title number.
    static bool dotted(WalfareCenter* centre, int title) {
        engine::Node* mark = centre->getRootNode()->findByName("sp_title" + std::to_string(title));
        return mark && mark->getParent()->getChildByTag(GXHelper::kGuidanceTag);
    }
    std::vector<std::string> log;
};

TEST_F(WalfareCenterTest, OpeningOnTheSignInTabMakesOnlyItsLayerAndATabIsMadeOnce) {
    setClock(utc8(0, 12, 30));
    WalfareCenter* centre = open(WALFARE_DAILY);
    ASSERT_NE(centre, nullptr);
    DailyBonusLayer* daily = centre->getDailyLayer();
    EXPECT_NE(daily, nullptr);
    EXPECT_EQ(centre->getSevenDayLayer(), nullptr);
    EXPECT_EQ(centre->getStrengthLayer(), nullptr);
    // Opening the centre on another tab must not count as a look at the energy tab; the flag turns
    // true only after the third tab is tapped, at the end of the test.
    EXPECT_FALSE(settings()->getBoolForKey("key_watch_bounds", false));
    ASSERT_TRUE(tap("btn_title1"));
    SevenDayBonusLayer* sevenDay = centre->getSevenDayLayer();
    ASSERT_NE(sevenDay, nullptr);
    EXPECT_EQ(text(centre->getRootNode(), "txt_name"), "新人福利");
    // Leaving a tab hides its root and keeps the layer, which is why the way back finds the same
    // pointer.
    EXPECT_FALSE(daily->getRootNode()->isVisible());
    ASSERT_TRUE(tap("btn_title1"));
    EXPECT_EQ(centre->getSevenDayLayer(), sevenDay) << "re-tapping the shown tab rebuilds nothing";
    EXPECT_TRUE(sevenDay->getRootNode()->isVisible());
    ASSERT_TRUE(tap("btn_title2"));
    EXPECT_EQ(centre->getDailyLayer(), daily);
    EXPECT_EQ(text(centre->getRootNode(), "txt_name"), "新人福利") << "the sign-in tab keeps the title";
    ASSERT_TRUE(tap("btn_title3"));
    EXPECT_EQ(text(centre->getRootNode(), "txt_name"), "体力补给");
    EXPECT_TRUE(settings()->getBoolForKey("key_watch_bounds", false));
}

TEST_F(WalfareCenterTest, RedDotsFollowTheOpenClaims) {
    setClock(utc8(0, 12, 30));
    WalfareCenter* centre = open(WALFARE_SEVEN_DAY);
    // With fresh settings at 12:30 all three tabs have a reason for a dot: the seven-day claim,
    // the sign-in and the energy tab that was never opened.
    EXPECT_TRUE(dotted(centre, 1));
    EXPECT_TRUE(dotted(centre, 2));
    EXPECT_TRUE(dotted(centre, 3)) << "the energy tab has not been looked at";
    EXPECT_TRUE(WalfareCenter::hasBounds());
    ASSERT_TRUE(tap("day1"));
    EXPECT_FALSE(dotted(centre, 1)) << "the claim refreshes the dots";
    tapThroughObtained();
    // The handler is called directly, so the tab changes whatever lies over the button on the
    // screen.
    centre->onButtonClick(centre->getRootNode()->findByName("btn_title3"), engine::ui::Widget::TouchEventType::ENDED);
    ASSERT_NE(centre->getStrengthLayer(), nullptr);
    // The noon energy has not been claimed, yet the dot is gone: this dot follows the look at the
    // tab and not the claim itself.
    EXPECT_FALSE(dotted(centre, 3)) << "looked at";
    EXPECT_TRUE(WalfareCenter::hasBounds()) << "the sign-in is still open";
}

TEST_F(WalfareCenterTest, TheDiamondButtonOpensTheFreeStoreOverTheCentre) {
    WalfareCenter* centre = open(WALFARE_DAILY);
    // The currency bar has a "btn_diamond" of its own; this is the layout's.
    centre->onButtonClick(centre->getRootNode()->findByName("btn_diamond"), engine::ui::Widget::TouchEventType::ENDED);
    // The store is found by its node name on the centre's UI layer, so it has to be added there
    // and under that name.
    EXPECT_NE(centre->getUILayer()->getChildByName(FreeStoreLayer::kNodeName), nullptr);
}

TEST_F(WalfareCenterTest, TheBackKeyPassesOnAndTheBackButtonClosesAfterTheCallback) {
    WalfareCenter* centre = open(WALFARE_DAILY);
    // False tells the caller that the centre did not use up the key.
    EXPECT_FALSE(centre->onBackKeyDown());
    // Closing takes the centre off its parent; the reference keeps it alive for the last check.
    engine::RefPtr<WalfareCenter> keep(centre);
    ASSERT_TRUE(tap("btn_back"));
    // The whole log is compared, so a callback that ran twice would fail too.
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(centre->getParent(), nullptr);
}

}  // namespace
