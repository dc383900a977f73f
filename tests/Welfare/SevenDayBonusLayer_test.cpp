// The seven-day bonus on the shipped layout: one claim a day number in every
// device zone, the clock set back, the seventh claim and guide step 69.
#include "Welfare/SevenDayBonusLayer.h"

#include <gtest/gtest.h>

#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Popups/CongratulationLayer.h"
#include "Welfare/WalfareCenter.h"
#include "Welfare/WelfareClock.h"
#include "Welfare/WelfareFixture.h"
#include "platform/events/NotificationCenter.h"
#include "platform/ui/Widget.h"

namespace {

using namespace welfaretest;

class SevenDayBonusLayerTest : public testsupport::WelfareScreenTest {
protected:
    // Drops the previous layer and builds a new one. The cells are read as they were drawn at
    // opening, so a test that moves the clock calls this again before it looks at them.
    SevenDayBonusLayer* open() {
        if (_layer) _layer->removeFromParent();
        _layer = SevenDayBonusLayer::showInNode(scene, [this] { ++callbacks; });
        step();
        return _layer;
    }
    engine::Node* cell(int day) const { return _layer->getRootNode()->findByName("day" + std::to_string(day)); }
    // A cell counts as open only when three signs agree: it takes touches, its "bg_icon3" is
    // visible and it carries the guidance mark. One missing sign gives false, so EXPECT_FALSE
    // alone does not tell which one is gone.
    bool claimable(int day) const {
        auto* widget = dynamic_cast<engine::ui::Widget*>(cell(day));
        return widget && widget->isTouchEnabled() && shown(cell(day), "bg_icon3") &&
               cell(day)->getChildByTag(GXHelper::kGuidanceTag);
    }
    // Sends the button event straight to the layer, then closes the reward popup so the next claim
    // starts without it. The ASSERT leaves only this helper; the calling test goes on after a
    // failure.
    void claim(int day) {
        ASSERT_TRUE(claimable(day)) << "day " << day;
        _layer->onButtonClick(cell(day), engine::ui::Widget::TouchEventType::ENDED);
        if (CongratulationLayer* popup = popupIn<CongratulationLayer>(_layer)) popup->close();
        step();
    }
    int callbacks = 0;

private:
    SevenDayBonusLayer* _layer = nullptr;
};

TEST_F(SevenDayBonusLayerTest, AClaimADayNumberInEveryZone) {
    for (const Zone& zone : deviceZones()) {
        SCOPED_TRACE(describe(zone));
        useZone(zone);
        // Settings outlast one turn of the loop. Without this reset the second zone would start
        // with day 1 already claimed.
        for (const char* key : {"key_daily", "key_last_get_seven_day"}) settings()->setIntegerForKey(key, 0);
        setClock(utc(0, 23, 59));
        open();
        EXPECT_TRUE(claimable(1));
        EXPECT_FALSE(claimable(2));
        // The prop's count keeps growing from zone to zone, so the check is on the difference of
        // one and not on a fixed number.
        const int before = counts(110006);
        claim(1);
        EXPECT_EQ(counts(110006), before + 1);
        EXPECT_TRUE(shown(cell(1), "get"));
        EXPECT_EQ(SevenDayBonusLayer::getSaveDay(), 1);
        open();
        EXPECT_FALSE(claimable(2)) << "the same universal day";
        EXPECT_TRUE(shown(cell(1), "get"));
        // One minute after the claim at 23:59 the universal day number goes from 20454 to 20455,
        // and that is enough to open day 2.
        setClock(utc(1, 0));
        open();
        EXPECT_TRUE(claimable(2)) << "after 00:00 UTC";
        // Two days before the new year the day number is 20452, below the 20454 of the claim. A
        // test for "a different day" would open the cell here; only a later day may.
        setClock(utc(-2, 12));
        open();
        EXPECT_FALSE(claimable(2)) << "a clock set back opens nothing";
        EXPECT_FALSE(SevenDayBonusLayer::isBoundsTime());
    }
}

TEST_F(SevenDayBonusLayerTest, TheSeventhClaimEndsTheBonus) {
    for (int day = 1; day <= 7; ++day) {
        // Each turn moves the clock on by 24 hours, so every claim falls on a day number of its
        // own.
        setClock(utc(day, 9));
        open();
        claim(day);
    }
    // One callback a claim: opening and replacing the layer seven times adds none.
    EXPECT_EQ(callbacks, 7);
    EXPECT_TRUE(settings()->getBoolForKey("key_finish_seven_day", false));
    // Two days after the last claim the day number alone would allow another, so the false result
    // below comes from the finished bonus.
    setClock(utc(9, 9));
    EXPECT_FALSE(SevenDayBonusLayer::isBoundsTime());
    open();
    for (int day = 1; day <= 7; ++day) EXPECT_TRUE(shown(cell(day), "get")) << day;
    // With the sign-in claimed today and the energy tab looked at, nothing is left.
    settings()->setIntegerForKey("key_last_get_day", static_cast<int>(utc(9, 9) / 86400));
    settings()->setBoolForKey("key_watch_bounds", true);
    EXPECT_FALSE(WalfareCenter::hasBounds());
}

TEST_F(SevenDayBonusLayerTest, GuideStep69ClaimsDayOneOnlyWhileItIsOpen) {
    NoviceGuide* step69 = NoviceGuideManager::getInstance()->getGuideData(69);
    // A notice for another step goes out under the same name, so the layer has to look at the step
    // it carries before it claims.
    NoviceGuide* other = NoviceGuideManager::getInstance()->getGuideData(70);
    ASSERT_NE(step69, nullptr);
    ASSERT_NE(other, nullptr);
    setClock(utc(0, 9));
    open();
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->postNotification(NoviceGuideLayer::kNotification, other);
    EXPECT_EQ(SevenDayBonusLayer::getSaveDay(), 0);
    centre->postNotification(NoviceGuideLayer::kNotification, step69);
    EXPECT_EQ(SevenDayBonusLayer::getSaveDay(), 1);
    if (CongratulationLayer* popup = popupIn<CongratulationLayer>(scene->getChildren().back())) popup->close();
    setClock(utc(1, 9));
    // The screen is opened again on the next day, when day 2 is due. The save day staying at 1
    // shows that the step is tied to the first cell and not to whichever cell is open.
    open();
    centre->postNotification(NoviceGuideLayer::kNotification, step69);
    EXPECT_EQ(SevenDayBonusLayer::getSaveDay(), 1) << "step 69 claims day 1, not day 2";
}

TEST_F(SevenDayBonusLayerTest, GuideStep69PointsAtDayOne) {
    setClock(utc(0, 9));
    open();
    NoviceGuideLayer* overlay = NoviceGuideLayer::showNoviceGuide(scene, SevenDayBonusLayer::kGuideStep);
    ASSERT_NE(overlay, nullptr);
    step();
    // The overlay finds its target by itself from the step number; the test only compares it with
    // the cell that the step 69 notice claims.
    EXPECT_EQ(overlay->getTargetNode(), cell(1)) << "the hand is on the cell the step claims";
}

}  // namespace
