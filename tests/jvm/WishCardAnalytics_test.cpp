// Every draw that goes ahead reaches the application's analytics as
// "Wish_Click" with the number of cards; a refused draw sends nothing.
#include <gtest/gtest.h>

#include "Items/CurrencyStores.h"
#include "WishCards/WishCardDraw.h"
#include "WishCards/WishTablesFixture.h"
#include "support/AnalyticsFixture.h"

namespace {

using jvmtest::Events;
using WishCardAnalyticsTest = jvmtest::WithAnalytics<wishtest::WishTablesTest>;

Events wishClicks(const Events& all) {
    Events out;
    for (const auto& event : all)
        if (!event.empty() && event[0] == "Wish_Click") out.push_back(event);
    return out;
}

TEST_F(WishCardAnalyticsTest, EachDrawSendsItsNumberOfCards) {
    GoldReel::getInstance()->setGoldReel(11);
    WishCardDraw draw(false);
    ASSERT_TRUE(draw.wishCardOne().drawn);
    ASSERT_TRUE(draw.wishCardTen().drawn);
    ASSERT_FALSE(draw.wishCardTen().drawn) << "no tickets left";
    EXPECT_EQ(wishClicks(events()), (Events{{"Wish_Click", "1", ""}, {"Wish_Click", "10", ""}}));
}

}  // namespace
