#include "WishCards/WishCardManager.h"

#include <gtest/gtest.h>

#include "WishCards/CardPool.h"
#include "WishTablesFixture.h"

namespace {

using wishtest::WishTablesTest;
using Ids = std::vector<int>;

class WishCardManagerTest : public WishTablesTest {
protected:
    static WishCardManager* manager() { return WishCardManager::getInstance(); }
    static Ids titleIds(const CardPool& pool, const std::string& title) {
        const PropList* list = pool.titles.find(title);
        return list ? ids(*list) : Ids{};
    }
};

TEST_F(WishCardManagerTest, PropIdsKeepTableOrderRepeatsAndTheLaterRowOfAnId) {
    // Card 9 is read twice: its later row (1005) stands in its place.
    EXPECT_EQ(manager()->getAllPropsId(CARD_WAY_GOLD), (Ids{1001, 1002, 1003, 1004, 1005, 1002, 9999, 1006, 1005, 1003}));
    EXPECT_EQ(manager()->getAllPropsId(CARD_WAY_DIAMOND), (Ids{2001, 2002, 2003, 2004, 2005, 0, 1001}));
    // Rows of an empty kind or kind 3 belong to no way but are still cards.
    EXPECT_EQ(manager()->getAllPropsId().size(), 19u);
}

TEST_F(WishCardManagerTest, SuitIdsAreDistinctNonZeroAscending) {
    EXPECT_EQ(manager()->getAllSuitsId(CARD_WAY_DIAMOND), (Ids{801, 802, 803, 999}));
    EXPECT_EQ(manager()->getAllSuitsId(CARD_WAY_GOLD), (Ids{807}));
    EXPECT_EQ(manager()->getAllSuitsId(), (Ids{801, 802, 803, 807, 999}));
}

TEST_F(WishCardManagerTest, UnreadableTableLeavesNoCardsAndEmptyPools) {
    std::filesystem::remove(tempDir() + "res/config/wish_card_config.csv");
    manager()->loadWishCardConfig();
    EXPECT_EQ(manager()->getCardCount(), 0u);
    for (bool diamond : {true, false}) {
        CardPool pool;
        buildCardPool(diamond, pool);
        EXPECT_TRUE(pool.titles.empty());
        for (int rarity = 1; rarity <= 4; ++rarity) EXPECT_TRUE(pool.list(rarity)->empty()) << rarity;
    }
}

TEST_F(WishCardManagerTest, GoldPoolListsRepeatsAndTitlesOnlyFilledRarities) {
    CardPool pool;
    buildCardPool(false, pool);
    EXPECT_EQ(ids(*pool.list(1)), (Ids{1001, 1002, 1002}));
    EXPECT_EQ(ids(*pool.list(2)), (Ids{1003, 1003}));
    EXPECT_EQ(ids(*pool.list(3)), (Ids{1004}));
    EXPECT_EQ(ids(*pool.list(4)), (Ids{1005, 1005}));
    EXPECT_EQ(pool.list(0), nullptr);
    EXPECT_EQ(pool.list(5), nullptr);
    std::vector<std::string> titles;
    for (const auto& entry : pool.titles) titles.push_back(entry.first);
    EXPECT_EQ(titles, (std::vector<std::string>{"普通", "稀有", "罕见", "星耀"}));
    EXPECT_EQ(titleIds(pool, "普通"), (Ids{1001, 1002, 1002}));

    // No prop of rarity 3: no "罕见" title.
    writeWishTable({"1,1001,0,1", "2,1003,0,1", "3,1005,0,1"});
    buildCardPool(false, pool);
    titles.clear();
    for (const auto& entry : pool.titles) titles.push_back(entry.first);
    EXPECT_EQ(titles, (std::vector<std::string>{"普通", "稀有", "星耀"}));
}

TEST_F(WishCardManagerTest, DiamondPoolGroupsSuitPartsAndKeepsTheLowerIdOfANameTwice) {
    CardPool pool;
    buildCardPool(true, pool);
    // 2003 is a part of two suits: it stands once for each.
    EXPECT_EQ(ids(*pool.list(2)), (Ids{2001, 2004}));
    EXPECT_EQ(ids(*pool.list(3)), (Ids{2002, 2005}));
    EXPECT_EQ(ids(*pool.list(4)), (Ids{2003, 2003}));
    EXPECT_TRUE(pool.list(1)->empty());
    ASSERT_EQ(pool.titles.size(), 2u);
    EXPECT_EQ(pool.titles.begin()->first, "花园");
    // Suit 803 shares the name of 801: its part is drawn but not listed.
    EXPECT_EQ(titleIds(pool, "花园"), (Ids{2001, 2002, 2003}));
    // A part of rarity 5 is listed under its suit but never drawn.
    EXPECT_EQ(titleIds(pool, "星河"), (Ids{2003, 2004, 2006}));
}

TEST_F(WishCardManagerTest, PoolIsRebuiltFromTheTablesAsTheyStand) {
    CardPool pool;
    buildCardPool(false, pool);
    writeWishTable({"1,1004,0,1"});
    buildCardPool(false, pool);
    EXPECT_TRUE(pool.list(1)->empty());
    EXPECT_EQ(ids(*pool.list(3)), (Ids{1004}));
    EXPECT_EQ(pool.titles.size(), 1u);
}

}  // namespace
