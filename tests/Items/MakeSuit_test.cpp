#include "Items/MakeSuit.h"

#include <gtest/gtest.h>

#include "Items/ItemTablesFixture.h"

namespace {

using testsupport::ItemTablesTest;
using Materials = std::unordered_map<int, int>;
using Ordered = std::vector<std::pair<int, int>>;

class MakeSuitTest : public ItemTablesTest {};

TEST_F(MakeSuitTest, MaterialsAndCosts) {
    const MakeSuit* recipe = suits()->getMakeSuitPartData(7001);
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->getId(), 7001);
    EXPECT_EQ(recipe->getMakeSuitPartMap(), (Materials{{101001, 2}, {105001, 1}}));
    EXPECT_EQ(recipe->getMaterials(), (Ordered{{101001, 2}, {105001, 1}})) << "in column order";
    EXPECT_EQ(recipe->getMakeSuitPartGold(), 500);
    EXPECT_EQ(recipe->getMakeSuitPartDiamond(), 0);
}

TEST_F(MakeSuitTest, OnlyTwoNumberCellsNameAMaterial) {
    // 7002: "101001,2,3", "5" and "108001,4".
    const MakeSuit* recipe = suits()->getMakeSuitPartData(7002);
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->getMakeSuitPartMap(), (Materials{{108001, 4}}));
    EXPECT_EQ(recipe->getMakeSuitPartDiamond(), 30);
}

TEST_F(MakeSuitTest, ARepeatedMaterialKeepsItsFirstAmount) {
    EXPECT_EQ(suits()->getMakeSuitPartData(7003)->getMakeSuitPartMap(), (Materials{{101001, 2}}));
    EXPECT_EQ(suits()->getMakeSuitPartData(7003)->getMaterials(), (Ordered{{101001, 2}}));
}

}  // namespace
