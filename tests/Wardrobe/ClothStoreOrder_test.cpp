// The store's order panel: the quantity and its total, the needed count, the
// balance check (a total past the int range included), the purchase in one
// commit with its reports, and the two ways the panel closes.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Missions/MissionKeys.h"
#include "Wardrobe/ClothStoreFixture.h"
#include "platform/input/InputInjector.h"
#include "support/MissionReports.h"

namespace {

using namespace storetest;

// Adds the steps the order tests share to the store fixture. The balance starts at 1000 gold,
// which the sums expected below rest on.
class ClothStoreOrderTest : public ClothStoreTest {
protected:
    // Opens the store on the hair tab with cell `index` chosen and its panel open.
    void orderHair(int index) {
        // A failed ASSERT leaves this helper and not the test that called it, so the calling test
        // goes on after the failure is recorded.
        ASSERT_NE(open(), nullptr);
        store->itemClick(store->getItemView(), index);
        press("btn_buy");
        ASSERT_NE(store->getOrderGoodsNode(), nullptr);
    }
    // A fresh panel starts at 1, so plus(n) leads to a quantity of n + 1.
    void plus(int times) {
        for (int i = 0; i < times; ++i) press("btn_r");
    }
};

TEST_F(ClothStoreOrderTest, TheQuantityStopsAtOneAndTheTotalFollows) {
    orderHair(2);  // the cheap hair, 100
    EXPECT_EQ(panelText("txt_gold"), "100");
    EXPECT_EQ(panelText("txt_num"), "1");
    // At a quantity of 1 the minus button has nothing to take off.
    press("btn_l");
    EXPECT_EQ(panelText("txt_num"), "1");
    plus(3);
    EXPECT_EQ(panelText("txt_num"), "4");
    // 4 x 100; one step down then gives 3 x 100, so the total follows in both directions.
    EXPECT_EQ(panelText("txt_gold_total"), "400");
    press("btn_l");
    EXPECT_EQ(panelText("txt_gold_total"), "300");
}

// Follows a need of 5 through three purchases: 2 of the needed hair, 1 of another prop, then the 3
// still missing. The need falls just with copies of the focused prop, and the panel offers what is
// left of it as its first quantity.
TEST_F(ClothStoreOrderTest, TheNeededCountOpensThePanelAndFallsWithPurchases) {
    // Raised well above the usual 1000, so that the balance does not get in the way of the
    // purchases.
    Gold::getInstance()->setGold(10000);
    ASSERT_NE(open(kCheapHair, 5), nullptr);
    ASSERT_NE(store->getOrderGoodsNode(), nullptr) << "opened on the next frame";
    EXPECT_EQ(curId(), kCheapHair);
    EXPECT_EQ(panelText("txt_num"), "5");
    EXPECT_EQ(panelText("txt_gold_total"), "500");
    // From 5 down to 2, so this purchase covers just a part of the need and 5 - 2 = 3 remain.
    for (int i = 0; i < 3; ++i) press("btn_l");
    press("btn_order_goods_buy");
    EXPECT_EQ(tipText(), "购买成功！");
    EXPECT_EQ(store->getNeedCount(), 3);
    run(kOutTime);
    EXPECT_EQ(store->getOrderGoodsNode(), nullptr) << "closed after its clip";

    step(150);  // the tip has gone
    store->itemClick(store->getItemView(), 1);  // another prop
    press("btn_buy");
    // The need belongs to the cheap hair, so the panel of another prop starts at 1.
    EXPECT_EQ(panelText("txt_num"), "1");
    press("btn_order_goods_buy");
    EXPECT_EQ(store->getNeedCount(), 3) << "another prop keeps the need";
    run(kOutTime);

    step(150);
    store->itemClick(store->getItemView(), 2);
    press("btn_buy");
    EXPECT_EQ(panelText("txt_num"), "3") << "the rest of the need";
    press("btn_order_goods_buy");
    // Once the need is met, this text with the prop's name takes the place of the plain success
    // tip.
    EXPECT_EQ(tipText(), "已经获得足够的" + PropManager::getInstance()->getPropConfig(kCheapHair)->getName());
    EXPECT_EQ(store->getNeedCount(), 0);
    EXPECT_EQ(owned(kCheapHair), 5);
    run(kOutTime);
    press("btn_buy");
    // With no need left the same prop starts at 1 again.
    EXPECT_EQ(panelText("txt_num"), "1");
}

// The rows sit on both sides of the limit: 3 x 100 is paid by 300 gold and refused at 299, 2 x 30
// is paid by 60 diamonds and refused at 59. A refusal leaves both balances and the owned count as
// they were. The last total, 2,200,000,000, is above INT_MAX (2,147,483,647), so even the largest
// balance is short.
TEST_F(ClothStoreOrderTest, ThePriceIsCheckedAgainstTheBalance) {
    const struct {
        const char* what;
        int cell;  // of the hair tab, or 0 for the diamond dress
        int quantity;
        int gold, diamonds;
        const char* tip;
        int goldAfter, diamondsAfter;
    } cases[] = {
        {"a balance equal to the total", 2, 3, 300, 50, "购买成功！", 0, 50},
        {"short of gold", 2, 3, 299, 50, "金币不足", 299, 50},
        {"short of diamonds", 0, 2, 1000, 59, "钻石不足", 1000, 59},
        {"diamonds enough", 0, 2, 1000, 60, "购买成功！", 1000, 0},
        // 2 x 1,100,000,000 passes the int range: once read as a negative price.
        {"a total past the int range", 3, 2, INT_MAX, 50, "金币不足", INT_MAX, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The counts go back to 0 in each row, because the check after the purchase expects
        // exactly the quantity bought.
        own(kCheapHair, 0);
        own(kPriceyHair, 0);
        own(kDiamondDress, 0);
        Gold::getInstance()->setGold(c.gold);
        Diamond::getInstance()->setDiamond(c.diamonds);
        // Lets the tip of the row before go, so that the text read below belongs to this row.
        step(150);
        ASSERT_NE(open(), nullptr);
        if (c.cell == 0) chooseTab("dress");
        // Cell 0 is just the table's mark for the diamond dress, which is cell 1 of its own tab.
        store->itemClick(store->getItemView(), c.cell == 0 ? 1 : c.cell);
        const int prop = curId();
        press("btn_buy");
        plus(c.quantity - 1);
        press("btn_order_goods_buy");
        EXPECT_EQ(tipText(), c.tip);
        EXPECT_EQ(gold(), c.goldAfter);
        EXPECT_EQ(Diamond::getInstance()->getDiamond(), c.diamondsAfter);
        // The expected tip decides whether copies are expected, so a row cannot ask for a success
        // tip without a purchase.
        const bool bought = std::string(c.tip) == "购买成功！";
        EXPECT_EQ(owned(prop), bought ? c.quantity : 0);
        // Read right after the press, after a refusal as well as after a purchase.
        EXPECT_EQ(store->getOrderGoodsNode() != nullptr, true) << "open until its clip ends";
        store->removeFromParent();
        step();
    }
}

// Copies, counters and price have to reach the storage together; with separate commits, an end of
// the game between two of them could store the copies without the price.
TEST_F(ClothStoreOrderTest, APurchaseIsOneCommitOfCopiesCountersAndPrice) {
    // Made before the purchase, so that it is there when the reports are sent.
    testsupport::MissionReports reports;
    orderHair(2);
    plus(2);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const int before = settings->commitCount();
    press("btn_order_goods_buy");
    EXPECT_EQ(settings->commitCount(), before + 1);
    EXPECT_EQ(owned(kCheapHair), 3);
    EXPECT_EQ(gold(), 700);
    EXPECT_EQ(settings->getIntegerForKey(KEY_DAILY_BUY_CLOTH, 0), 3);
    EXPECT_EQ(settings->getIntegerForKey(KEY_ACHIEVEMENT_BUY_CLOTHES, 0), 3);
    // One report with the amount 3, not three reports of 1.
    EXPECT_EQ(reports.amountsOf(24), std::vector<int>{3});
    EXPECT_EQ(reports.amountsOf(8), std::vector<int>{3});
    EXPECT_EQ(text(store->getRootNode(), "txt_had2"), "3");
    EXPECT_TRUE(cell(2)->findByName("had")->isVisible()) << "the grid follows";
    EXPECT_TRUE(cell(2)->findByName("select_light")->isVisible()) << "still chosen";
}

// The second call comes at once and the third while the closing clip plays; the gold falls by 100
// just once.
TEST_F(ClothStoreOrderTest, OnePurchaseAPanel) {
    orderHair(2);
    press("btn_order_goods_buy");
    store->buyOrderGoods();
    run(0.1f);
    store->buyOrderGoods();
    EXPECT_EQ(owned(kCheapHair), 1);
    EXPECT_EQ(gold(), 900);
    run(kOutTime);
    EXPECT_EQ(store->getOrderGoodsNode(), nullptr);
}

TEST_F(ClothStoreOrderTest, ATouchOnTheBackdropClosesWithoutBuying) {
    orderHair(2);
    // Counted before the tap and compared as a difference, as the sound may have been played
    // earlier in the run.
    const size_t folder = effectsPlayed("sounds/ui/bt_folder.mp3");
    engine::InputInjector::tap(engine::Vec2(320, 900));  // above the panel
    step();
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_folder.mp3"), folder + 1);
    run(kOutTime);
    EXPECT_EQ(store->getOrderGoodsNode(), nullptr);
    EXPECT_EQ(owned(kCheapHair), 0);
    EXPECT_EQ(gold(), 1000);
    store->showOrderGoods();
    EXPECT_EQ(panelText("txt_num"), "1") << "a fresh panel";
}

// Opened again while its "out" clip still plays, the panel stays: the close
// that clip would have finished is called off.
TEST_F(ClothStoreOrderTest, OpenedAgainDuringItsCloseThePanelStays) {
    orderHair(2);
    engine::InputInjector::tap(engine::Vec2(320, 900));  // the backdrop: the panel plays "out"
    step();
    // Short enough for the clip still to be playing when the panel is asked for again.
    run(0.1f);
    press("btn_buy");
    // Twice the clip's time, so a close left over from the first clip would have taken effect by
    // now.
    run(kOutTime * 2);
    ASSERT_NE(store->getOrderGoodsNode(), nullptr);
    // A panel kept in the store's pointer but taken off the screen would pass the check above, so
    // the parent is asked for too.
    EXPECT_NE(store->getOrderGoodsNode()->getParent(), nullptr);
    // The panel that came back must also still sell: neither its close nor the new opening may
    // leave the purchase blocked.
    press("btn_order_goods_buy");
    EXPECT_EQ(owned(kCheapHair), 1);
}

}  // namespace
