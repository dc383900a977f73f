/*
 * Checks the two guards around buying tickets: the order keeps its amount between 1 and the
 * largest one whose total fits an int, and the face refuses a price above the balance without
 * touching it.
 */
#include "WishCards/TicketOrder.h"

#include <gtest/gtest.h>

#include <climits>

#include "Items/CurrencyStores.h"
#include "WishCards/CardFace.h"
#include "support/GameFixture.h"

namespace {

TEST(TicketOrderTest, AmountStaysAtLeastOneAndStopsWhereTheTotalWouldLeaveTheIntRange) {
    TicketOrder order(3000);
    EXPECT_FALSE(order.lower());
    EXPECT_EQ(order.amount(), 1);
    EXPECT_EQ(order.total(), 3000);
    int raised = 0;
    while (order.raise()) ++raised;
    // 3000 x 715,828 would pass INT_MAX.
    EXPECT_EQ(order.amount(), 715827);
    // The amount starts at 1, so it is one more than the number of raises. 3000 x 715,827 is
    // 2,147,481,000, and one more ticket would exceed INT_MAX by 353.
    EXPECT_EQ(raised, 715826);
    EXPECT_LE(order.total(), INT_MAX);
    EXPECT_TRUE(order.lower());
    EXPECT_EQ(order.total(), 3000LL * 715826);
}

class CardFacePayTest : public testsupport::GameTest {};

TEST_F(CardFacePayTest, PayTakesOnlyWhatTheBalanceHolds) {
    Gold::getInstance()->setGold(5000);
    Diamond::getInstance()->setDiamond(100);
    const CardFace& gold = CardFace::of(false);
    const CardFace& diamond = CardFace::of(true);
    EXPECT_FALSE(gold.pay(6000));
    EXPECT_FALSE(gold.pay(3000LL * 715828));  // past the int range: never wraps into a gain
    EXPECT_EQ(Gold::getInstance()->getGold(), 5000);
    // 5000 - 3000 leaves 2000; a refused price takes no part of the balance.
    EXPECT_TRUE(gold.pay(3000));
    EXPECT_EQ(Gold::getInstance()->getGold(), 2000);
    EXPECT_FALSE(diamond.pay(160));
    EXPECT_TRUE(diamond.pay(80));
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 20);
}

}  // namespace
