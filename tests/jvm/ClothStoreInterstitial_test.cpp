// The clothes store's order panel with the stand-in Java side: a purchase
// asks for one interstitial once the panel's "out" clip has ended, never
// before; a touch outside the panel closes it with no interstitial.
#include <gtest/gtest.h>

#include "Wardrobe/ClothStoreFixture.h"
#include "platform/input/InputInjector.h"
#include "support/UtilsBridgeFixture.h"

namespace {

class ClothStoreInterstitialTest : public jvmtest::WithUtilsBridge<storetest::ClothStoreTest> {};

TEST_F(ClothStoreInterstitialTest, APurchaseShowsOneAfterThePanelsOutAndATouchOutsideShowsNone) {
    const struct {
        const char* what;
        bool buy;  // else a touch above the panel
        size_t afterOut;
    } cases[] = {
        {"a purchase", true, 1},
        {"a touch outside the panel", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open(), nullptr);
        store->itemClick(store->getItemView(), 2);  // the cheap hair, within the gold
        press("btn_buy");
        ASSERT_NE(store->getOrderGoodsNode(), nullptr);
        side->clearCalls();
        if (c.buy) {
            press("btn_order_goods_buy");
            ASSERT_EQ(owned(storetest::kCheapHair), 1);
        } else {
            engine::InputInjector::tap(engine::Vec2(320, 900));
        }
        step();
        EXPECT_EQ(interstitials(), 0u) << "the panel is still playing \"out\"";
        run(kOutTime);
        EXPECT_EQ(store->getOrderGoodsNode(), nullptr) << "closed after its clip";
        EXPECT_EQ(interstitials(), c.afterOut);
        run(kOutTime);
        EXPECT_EQ(interstitials(), c.afterOut) << "once";
        store->removeFromParent();
        step();
        own(storetest::kCheapHair, 0);
    }
}

}  // namespace
