/*
 * Checks how a decoration's style weights are read from the item tables, ranked and merged into a
 * list. ItemTablesTest reloads the managers from the fixture tables, and decoration() looks items
 * up by id, so the expected numbers change with those tables. The last test needs no tables and
 * calls the comparison directly.
 */
#include "Items/DecorationProp.h"

#include <gtest/gtest.h>

#include "Items/ItemTablesFixture.h"

namespace {

using testsupport::ItemTablesTest;

using Pairs = std::vector<std::pair<int, int>>;

// Plain pairs let gtest compare the whole list at once and print it on a mismatch.
Pairs pairsOf(const std::vector<FeatureData>& list) {
    Pairs out;
    for (const FeatureData& d : list) out.emplace_back(d.feature, d.weight);
    return out;
}

class DecorationPropTest : public ItemTablesTest {};

TEST_F(DecorationPropTest, WeightsLandUnderTheirFeatures) {
    // Shoes 107017: pure 10, sweet 40, sexy 5, grace 40, warm 1, cool 2.
    const DecorationProp* shoes = decoration(107017);
    ASSERT_NE(shoes, nullptr);
    const std::pair<StyleFeature, int> expected[] = {
        {FEATURE_GRACE, 40}, {FEATURE_GORGEOUS, 0}, {FEATURE_PURE, 10}, {FEATURE_SWEET, 40},
        {FEATURE_SEXY, 5},   {FEATURE_SMART, 0},    {FEATURE_COOL, 2},  {FEATURE_WARM, 1},
    };
    for (const auto& [feature, weight] : expected) {
        EXPECT_EQ(shoes->getFeatureData(feature).feature, feature);
        EXPECT_EQ(shoes->getFeatureData(feature).weight, weight) << feature;
    }
    // The total is its own column, not the sum of the weights.
    EXPECT_EQ(shoes->getTotalFeatureScore(), 999);
    // 42 is outside the features 1001 to 1008; the lookup answers with weight 0.
    EXPECT_EQ(shoes->getFeatureData(static_cast<StyleFeature>(42)).weight, 0);
}

TEST_F(DecorationPropTest, MainFeatureIsTheHeaviestAndTiesGoToTheLowerFeature) {
    EXPECT_EQ(decoration(107017)->getMainStyleFeature(), FEATURE_GRACE);  // grace and sweet both 40
    EXPECT_EQ(decoration(101001)->getMainStyleFeature(), FEATURE_PURE);
    EXPECT_EQ(decoration(104002)->getMainStyleFeature(), FEATURE_GRACE);  // all zero
}

TEST_F(DecorationPropTest, OrderedPairsJoinWhatTheListHeld) {
    // The two pairs given are kept beside the shoes' eight: cool (1007) and warm (1008) appear
    // twice and are not summed.
    std::vector<FeatureData> list = {{FEATURE_COOL, 25}, {FEATURE_WARM, 50}};
    decoration(107017)->getFeatureDatasOrdered(list);
    EXPECT_EQ(pairsOf(list), (Pairs{{1008, 50},
                                    {1001, 40},
                                    {1004, 40},
                                    {1007, 25},
                                    {1003, 10},
                                    {1005, 5},
                                    {1007, 2},
                                    {1008, 1},
                                    {1002, 0},
                                    {1006, 0}}));
}

TEST(SortByWeight, HeavierFirst) {
    EXPECT_TRUE(sortByWeight({FEATURE_PURE, 3}, {FEATURE_GRACE, 2}));
    // Equal weights must compare false, or a standard sort would lose its strict ordering.
    EXPECT_FALSE(sortByWeight({FEATURE_PURE, 2}, {FEATURE_GRACE, 2}));
}

}  // namespace
