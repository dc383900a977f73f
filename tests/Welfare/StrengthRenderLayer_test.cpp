// The energy supply on the shipped layout: its windows on the UTC+8 calendar
// under every device zone, free and paid claims, and a tap on a screen older
// than the clock.
#include "Welfare/StrengthRenderLayer.h"

#include <gtest/gtest.h>

#include "Items/CurrencyStores.h"
#include "Items/Energy.h"
#include "Popups/CongratulationLayer.h"
#include "Welfare/WelfareClock.h"
#include "Welfare/WelfareFixture.h"
#include "platform/ui/Button.h"

namespace {

using namespace welfaretest;

class StrengthRenderLayerTest : public testsupport::WelfareScreenTest {
protected:
    // Adds a new layer and leaves an earlier one alone, so a test that opens twice keeps the
    // pointer it wants to look into.
    StrengthRenderLayer* open() {
        StrengthRenderLayer* layer = StrengthRenderLayer::showInNode(scene, nullptr);
        step();
        return layer;
    }
    // Null when the name is missing or is no button; the tests use the result at once, so the name
    // must exist in the layout.
    static engine::ui::Button* button(StrengthRenderLayer* layer, const char* name) {
        return dynamic_cast<engine::ui::Button*>(layer->getRootNode()->findByName(name));
    }
};

// A time on the UTC+8 clock and whether it belongs to each of the four hour ranges: 12 to 14, 14
// to 24, 19 to 21 and 21 to 24.
struct WindowCase {
    int hour, minute, second;
    bool noonFree, noonLate, eveningFree, eveningLate;
};

TEST_F(StrengthRenderLayerTest, WindowsHoldBothEndsOnTheUtc8ClockInEveryZone) {
    // Both ends belong to a range, so neighbours share a second. 14:00:00 is in 12 to 14 and in 14
    // to 24, and 14:00:01 only in the second. 21:00:00 is in three ranges at once. Midnight is in
    // none of them: it starts the next day and is not hour 24 of the old one.
    const WindowCase cases[] = {
        {12, 0, 0, true, false, false, false},  {14, 0, 0, true, true, false, false},
        {14, 0, 1, false, true, false, false},  {18, 59, 0, false, true, false, false},
        {21, 0, 0, false, true, true, true},    {23, 59, 59, false, true, false, true},
        {0, 0, 0, false, false, false, false},  {11, 59, 59, false, false, false, false},
    };
    for (const Zone& zone : deviceZones()) {
        useZone(zone);
        for (const WindowCase& c : cases) {
            // The moment is the same in every zone: 12:00 on the UTC+8 clock is 04:00 universal
            // time. If the device's local hour were used, the results would shift from zone to
            // zone.
            setClock(utc8(3, c.hour, c.minute, c.second));
            SCOPED_TRACE(testing::Message() << describe(zone) << " " << c.hour << ":" << c.minute << ":" << c.second);
            EXPECT_EQ(StrengthRenderLayer::checkCurrentTimeBelong(12, 14), c.noonFree);
            EXPECT_EQ(StrengthRenderLayer::checkCurrentTimeBelong(14, 24), c.noonLate);
            EXPECT_EQ(StrengthRenderLayer::checkCurrentTimeBelong(19, 21), c.eveningFree);
            EXPECT_EQ(StrengthRenderLayer::checkCurrentTimeBelong(21, 24), c.eveningLate);
        }
    }
}

TEST_F(StrengthRenderLayerTest, AFreeNoonClaimGivesThirtyEnergyAndDisablesItsButton) {
    setClock(utc8(0, 12, 30));
    StrengthRenderLayer* layer = open();
    EXPECT_TRUE(StrengthRenderLayer::isBoundsWatch());
    const int diamonds = Diamond::getInstance()->getDiamond();
    ASSERT_TRUE(tap("btn_top"));
    // 60 energy at the start and 30 from the claim. The diamonds stay as they were because 12:30
    // lies in the free window.
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 90);
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), diamonds);
    ASSERT_NE(popupIn<CongratulationLayer>(layer), nullptr);
    EXPECT_FALSE(button(layer, "btn_top")->isEnabled());
    EXPECT_TRUE(shown(button(layer, "btn_top"), "Text_3"));
    EXPECT_FALSE(shown(button(layer, "btn_top"), "Text_1"));
    // Both buttons are disabled now, for different reasons. "Text_3" tells them apart: it shows on
    // the claimed noon button and not on the evening one, which has yet to open.
    EXPECT_FALSE(shown(button(layer, "btn_bottom"), "Text_3"));
    EXPECT_FALSE(button(layer, "btn_bottom")->isEnabled()) << "18:59 and before: the evening is shut";
}

TEST_F(StrengthRenderLayerTest, ALateClaimCostsFiveDiamondsAndFourOnlyShowTheTip) {
    // One second past the free window, so the noon claim now has a price, and 4 diamonds are one
    // short of it.
    setClock(utc8(0, 14, 0, 1));
    Diamond::getInstance()->setDiamond(4);
    StrengthRenderLayer* layer = open();
    EXPECT_TRUE(shown(button(layer, "btn_top"), "Text_2"));
    ASSERT_TRUE(tap("btn_top"));
    EXPECT_EQ(tipText(), "没有足够的钻石哦");
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 60);
    EXPECT_EQ(popupIn<CongratulationLayer>(layer), nullptr);
    // The refused tap must leave the claim open, or the second try below could not succeed.
    EXPECT_FALSE(StrengthRenderLayer::getBoundsGetSatate(StrengthRenderLayer::kTop));

    // The same screen stays open and only the balance changes, so the tap has to read the diamonds
    // afresh. Exactly 5 is enough and leaves 0.
    Diamond::getInstance()->setDiamond(5);
    ASSERT_TRUE(tap("btn_top"));
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 0);
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 90);
    EXPECT_TRUE(StrengthRenderLayer::getBoundsGetSatate(StrengthRenderLayer::kTop));
}

TEST_F(StrengthRenderLayerTest, ATapOnAScreenOlderThanTheClockTakesNothing) {
    // Ten seconds before midnight the late noon claim is still open, so its button is drawn
    // enabled.
    setClock(utc8(0, 23, 59, 50));
    StrengthRenderLayer* layer = open();
    ASSERT_TRUE(button(layer, "btn_top")->isEnabled());
    // Fifteen seconds later the UTC+8 day has turned and no window is open, but the screen has not
    // been redrawn. The tap therefore reaches the handler, which must check the clock again before
    // it takes diamonds or gives energy.
    setClock(utc8(1, 0, 0, 5));
    const int diamonds = Diamond::getInstance()->getDiamond();
    ASSERT_TRUE(tap("btn_top"));
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), diamonds);
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 60);
    EXPECT_EQ(popupIn<CongratulationLayer>(layer), nullptr);
    EXPECT_FALSE(button(layer, "btn_top")->isEnabled()) << "the tap redraws the panels";
}

TEST_F(StrengthRenderLayerTest, AClaimStaysTakenForItsUtc8DayWhateverTheLocalReset) {
    // At UTC-5 the noon window runs from 23:00 to 01:00 local: the hub's
    // new-day reset falls inside it and clears the flag.
    useZone({"", -5 * 3600});
    // 12:30 on the UTC+8 clock is 23:30 of the day before at UTC-5. The second look at 13:30 is
    // 00:30 local, so the local day turns between the two while the UTC+8 day does not.
    setClock(utc8(0, 12, 30));
    open();
    ASSERT_TRUE(tap("btn_top"));
    ASSERT_TRUE(tap("bg"));
    step(60);
    // Does by hand what the new-day reset does to the flag. The stored claim day is left alone,
    // and it has to keep the claim taken without the flag.
    settings()->setBoolForKey("key_render_top", false);
    setClock(utc8(0, 13, 30));
    EXPECT_TRUE(StrengthRenderLayer::getBoundsGetSatate(StrengthRenderLayer::kTop));
    StrengthRenderLayer* again = open();
    ASSERT_TRUE(tap("btn_top"));
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 90) << "one claim a window day";
    EXPECT_EQ(popupIn<CongratulationLayer>(again), nullptr);
    // One UTC+8 day later the stored day no longer matches, and the same window is open to claim
    // again.
    setClock(utc8(1, 12, 30));
    EXPECT_FALSE(StrengthRenderLayer::getBoundsGetSatate(StrengthRenderLayer::kTop));
}

TEST_F(StrengthRenderLayerTest, ASaveWithoutTheDayKeysKeepsItsFlags) {
    setClock(utc8(0, 20, 0));
    // Only the flags are written, with no day beside them. A true flag without a day still counts
    // as taken, so such a save does not get a second claim.
    settings()->setBoolForKey("key_render_top", true);
    settings()->setBoolForKey("key_render_bottom", false);
    EXPECT_TRUE(StrengthRenderLayer::getBoundsGetSatate(StrengthRenderLayer::kTop));
    EXPECT_FALSE(StrengthRenderLayer::getBoundsGetSatate(StrengthRenderLayer::kBottom));
    // A name that is neither of the two claims reads as not taken.
    EXPECT_FALSE(StrengthRenderLayer::getBoundsGetSatate("middle_str"));
    EXPECT_TRUE(StrengthRenderLayer::isBoundsTime());
    settings()->setBoolForKey("key_render_bottom", true);
    EXPECT_FALSE(StrengthRenderLayer::isBoundsTime()) << "both taken";
}

TEST_F(StrengthRenderLayerTest, BothClaimsOfAnEveningAndTheHintBubble) {
    // At 19:30 two claims are open together: the evening one for free and the noon one late, for 5
    // diamonds. The bubble shows while a claim is left and goes after the second.
    setClock(utc8(0, 19, 30));
    StrengthRenderLayer* layer = open();
    EXPECT_TRUE(shown(layer->getRootNode(), "bg_talk"));
    ASSERT_TRUE(tap("btn_bottom"));
    ASSERT_TRUE(tap("bg"));
    step(60);
    EXPECT_TRUE(StrengthRenderLayer::isBoundsTime()) << "the noon claim is still payable";
    // The evening claim was free, so the drop from 50 to 45 is the price of the late noon claim
    // alone.
    Diamond::getInstance()->setDiamond(50);
    ASSERT_TRUE(tap("btn_top"));
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 45);
    EXPECT_FALSE(StrengthRenderLayer::isBoundsTime());
    EXPECT_FALSE(shown(layer->getRootNode(), "bg_talk"));
    EXPECT_FALSE(layer->onBackKeyDown());
}

}  // namespace
