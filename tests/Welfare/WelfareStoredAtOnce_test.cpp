// A claim of each welfare tab reaches the settings file in one commit: read
// through a connection of its own, the file shows none of the claim while it
// runs (at the notices it posts) and all of it afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Items/ItemView.h"
#include "Welfare/DailyBonusLayer.h"
#include "Welfare/DailyManager.h"
#include "Welfare/SevenDayBonusLayer.h"
#include "Welfare/StrengthRenderLayer.h"
#include "Welfare/WelfareClock.h"
#include "Welfare/WelfareFixture.h"
#include "platform/events/NotificationCenter.h"
#include "support/SettingsOnDisk.h"

namespace {

using namespace welfaretest;
using Rows = std::map<std::string, std::string>;

Rows rowsOf(const std::vector<std::string>& keys) { return testsupport::settingsOnDisk(keys); }

// A test fills keys before it opens its layer, because every snapshot reads just those rows. The
// observers and the tab callbacks add snapshots to during, and expectOneCommit compares them with
// the rows from before and after. Nothing empties during, so a test makes one such call.
class WelfareStoredAtOnceTest : public testsupport::WelfareScreenTest {
protected:
    void SetUp() override {
        WelfareScreenTest::SetUp();
        DailyManager::getInstance()->loadDaily();
        // The three currency notices are posted in the middle of a claim, which gives a look at
        // the file at that point. The scene is the observer's target, so one call can remove them
        // all.
        for (const char* name : {"diamond_noti", "gold_noti", "energy_noti"})
            engine::NotificationCenter::getInstance()->addObserver(scene, [this](engine::Ref*) { seen(); }, name);
    }
    void TearDown() override {
        // The observers hold this fixture, and the scene is their target, so they go before the
        // base class takes the screen down.
        engine::NotificationCenter::getInstance()->removeAllObservers(scene);
        WelfareScreenTest::TearDown();
    }
    void seen() { during.push_back(rowsOf(keys)); }
    void expectOneCommit(const std::function<void()>& action) {
        const Rows before = rowsOf(keys);
        action();
        const Rows after = rowsOf(keys);
        // Without a snapshot the loop below would have nothing to compare and would pass; this
        // line makes that a failure.
        EXPECT_FALSE(during.empty()) << "a look inside the claim";
        for (const Rows& rows : during) EXPECT_EQ(rows, before) << "nothing of the claim while it runs";
        // Every listed key has to change, so a test lists only what its claim really alters. at()
        // throws on a missing key, so both snapshots need a row for each one.
        for (const std::string& key : keys) EXPECT_NE(after.at(key), before.at(key)) << key << " lands with the rest";
    }
    std::vector<std::string> keys;
    std::vector<Rows> during;
};

TEST_F(WelfareStoredAtOnceTest, ASevenDayClaimAndItsProp) {
    setClock(utc(0, 9));
    keys = {"key_daily", "key_last_get_seven_day", "110006"};
    // The tab's callback runs inside the claim, after the popup's grant.
    SevenDayBonusLayer* layer = SevenDayBonusLayer::showInNode(scene, [this] { seen(); });
    step();
    expectOneCommit([&] {
        layer->onButtonClick(layer->getRootNode()->findByName("day1"), engine::ui::Widget::TouchEventType::ENDED);
    });
}

TEST_F(WelfareStoredAtOnceTest, ASignInClaimAndItsGold) {
    setClock(utc(0, 9));
    // The first sign-in day gives 100 gold, so the balance must land together with the day count
    // and the claim day.
    keys = {"key_save_day", "key_last_get_day", "KEY_GOLD"};
    DailyBonusLayer* layer = DailyBonusLayer::showInNode(scene, nullptr);
    step();
    expectOneCommit([&] { layer->itemClick(layer->getGrid(), 1); });
}

TEST_F(WelfareStoredAtOnceTest, ALateEnergyClaimItsPriceAndItsEnergy) {
    // 15:00 is past the free window. A free claim would leave KEY_DIAMOND unchanged and fail the
    // check that every key moves.
    setClock(utc8(0, 15, 0));
    keys = {"key_render_top", "key_render_top_day", "KEY_DIAMOND", "KEY_ENERGY"};
    StrengthRenderLayer* layer = StrengthRenderLayer::showInNode(scene, nullptr);
    step();
    expectOneCommit([&] { ASSERT_TRUE(tap("btn_top")); });
    (void)layer;
}

}  // namespace
