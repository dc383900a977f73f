// The sign-in tab on the shipped layouts and table: one claim a day number
// in every device zone, the end of a cycle, and cells that show what their
// claim gives.
#include "Welfare/DailyBonusLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Items/CurrencyStores.h"
#include "Items/ItemView.h"
#include "Popups/CongratulationLayer.h"
#include "Welfare/DailyManager.h"
#include "Welfare/WelfareClock.h"
#include "Welfare/WelfareFixture.h"
#include "support/TablesFromRoot.h"

namespace {

using namespace welfaretest;

class DailyBonusLayerTest : public testsupport::WelfareScreenTest {
protected:
    void SetUp() override {
        WelfareScreenTest::SetUp();
        // The manager is a single instance that outlives a test, so the table is read again each
        // time; one test below replaces it with a shortened copy.
        DailyManager::getInstance()->loadDaily();
    }
    // Any earlier layer is removed first, so a test can call this repeatedly. Set the saved day,
    // cycle and clock beforehand, as the cells are checked as drawn at opening.
    DailyBonusLayer* open() {
        if (_layer) _layer->removeFromParent();
        _layer = DailyBonusLayer::showInNode(scene, nullptr);
        step();
        return _layer;
    }
    engine::Node* cell(int day) const {
        return _layer->getGrid()->getContent()->getChildByTag(ItemView::kCellTagBase + day);
    }
    // Taps the day's cell; true when a reward popup opened (then closed again).
    bool claim(int day) {
        _layer->itemClick(_layer->getGrid(), day);
        CongratulationLayer* popup = popupIn<CongratulationLayer>(_layer);
        // The popup is closed so that the next call does not find it and report a refused claim as
        // a granted one.
        if (popup) popup->close();
        step();
        return popup != nullptr;
    }
    DailyBonusLayer* _layer = nullptr;
};

TEST_F(DailyBonusLayerTest, OneClaimAUniversalDayInEveryZone) {
    for (const Zone& zone : deviceZones()) {
        SCOPED_TRACE(describe(zone));
        useZone(zone);
        settings()->setIntegerForKey("key_save_day", 4);
        // The last claim is stored as a count of whole UTC days, seconds divided by 86400. Here it
        // is yesterday's number, so today is open for a claim.
        settings()->setIntegerForKey("key_last_get_day", static_cast<int>(utc(-1, 9) / 86400));
        setClock(utc(0, 23, 59));
        open();
        ASSERT_NE(_layer->getGrid(), nullptr);
        EXPECT_NE(cell(5)->findByName("day1")->getChildByTag(GXHelper::kGuidanceTag), nullptr);
        EXPECT_FALSE(claim(6)) << "only the next day";
        EXPECT_TRUE(claim(5));
        EXPECT_TRUE(shown(cell(5), "get"));
        EXPECT_FALSE(claim(6)) << "two in one universal day";
        // One minute after the clock set above, but the UTC day number has gone up by one, which
        // opens day 6 whatever the device zone.
        setClock(utc(1, 0));
        EXPECT_TRUE(claim(6));
        // This day number is lower than the stored one. Being merely different is not enough for a
        // claim; it has to be later.
        setClock(utc(-3, 0));
        EXPECT_FALSE(claim(7)) << "a clock set back opens nothing";
        EXPECT_EQ(DailyBonusLayer::getSaveDay(), 6);
    }
}

// A day the sign-in table lacks has nothing to give: its tap signs nothing,
// so the day is not used up for nothing.
TEST_F(DailyBonusLayerTest, ADayTheTableLacksIsNotSignedForNothing) {
    std::ifstream in(std::string(TESSO_SOURCE_DIR) + "/Resources/config/daily_config.csv");
    std::string table, line;
    // Position 0 matches the prefix at the start of a line alone, so the row of day 5 is dropped
    // while those of days 15 and 25 stay.
    while (std::getline(in, line))
        if (line.rfind("5,", 0) != 0) table += line + "\n";
    const std::string root = tempDir() + "daily/";
    std::filesystem::create_directories(root + "config");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // loader reads it.
    std::ofstream(root + "config/daily_config.csv") << table;
    testsupport::loadTablesFrom(root, [] { DailyManager::getInstance()->loadDaily(); });
    // Day 5 is next in turn, so the missing row is what refuses the claim.
    settings()->setIntegerForKey("key_save_day", 4);
    setClock(utc(0, 9));
    open();
    EXPECT_FALSE(claim(5));
    EXPECT_EQ(DailyBonusLayer::getSaveDay(), 4);
}

TEST_F(DailyBonusLayerTest, DayThirtyOneGivesThisCyclesRewardAndStartsTheNext) {
    settings()->setIntegerForKey("key_save_day", 30);
    settings()->setIntegerForKey("key_wheel", 1);
    setClock(utc(0, 9));
    open();
    const int before = counts(112005);
    ASSERT_TRUE(claim(31));
    EXPECT_EQ(counts(112005), before + 1) << "cycle 1 gives the list's first id";
    EXPECT_EQ(DailyBonusLayer::getSaveDay(), 0);
    EXPECT_EQ(DailyBonusLayer::getSignWheelNum(), 2);
    // The new cycle does not get round the limit of one claim a day: day 31 has used today, and
    // day 1 opens tomorrow.
    EXPECT_FALSE(claim(1));
    setClock(utc(1, 9));
    EXPECT_TRUE(claim(1));
}

TEST_F(DailyBonusLayerTest, FromTheThirdCycleATicketDayShowsAndGivesThreeTickets) {
    settings()->setIntegerForKey("key_save_day", 3);
    settings()->setIntegerForKey("key_wheel", 3);
    setClock(utc(0, 9));
    open();
    EXPECT_EQ(picture(cell(4), "Sprite_7"), "ui_public/icon/gold_card.png");
    EXPECT_EQ(text(cell(4), "txt_quantity"), "3");
    const int tickets = GoldReel::getInstance()->getGoldReel();
    const int diamonds = Diamond::getInstance()->getDiamond();
    ASSERT_TRUE(claim(4));
    EXPECT_EQ(GoldReel::getInstance()->getGoldReel(), tickets + 3);
    // The day's 5 diamonds come on top of the tickets, not instead of them.
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), diamonds + 5);
}

TEST_F(DailyBonusLayerTest, AnExhaustedListShowsAndGivesNothingOfIt) {
    // Day 7 lists one prop: the second cycle has none left for it.
    settings()->setIntegerForKey("key_save_day", 6);
    settings()->setIntegerForKey("key_wheel", 2);
    setClock(utc(0, 9));
    open();
    EXPECT_NE(picture(cell(7), "Sprite_7"), "ui_public/icon/gold_card.png");
    const int owned = counts(105014);
    const int tickets = GoldReel::getInstance()->getGoldReel();
    // The claim itself still succeeds and opens its popup; just the listed prop is left out, with
    // no ticket in its place.
    ASSERT_TRUE(claim(7));
    EXPECT_EQ(counts(105014), owned);
    EXPECT_EQ(GoldReel::getInstance()->getGoldReel(), tickets);
    EXPECT_FALSE(_layer->onBackKeyDown());
}

}  // namespace
