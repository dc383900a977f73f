/*
 * Writes a one-recipe CSV to the temp directory, parses it and checks what initFromParser takes
 * from row 1, the line under the column names.
 */
#include "Items/DiyProp.h"

#include <gtest/gtest.h>

#include "TessoFramework/CSVParse.h"
#include "platform/core/RefVector.h"
#include "platform/files/FileUtils.h"
#include "support/GameFixture.h"

namespace {

class DiyPropTest : public testsupport::GameTest {};

TEST_F(DiyPropTest, RecipeColumnsAndMaterialPairs) {
    const std::string path = tempDir() + "diy.csv";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        "id,sort,cost_coin,material1,material2,material3,material4\r\n"
        "301,104,40,\"104001,2\",7,\"105001,1,9\",\r\n",
        path));
    tessoFramework::CSVParse* table = tessoFramework::CSVParse::create(path.c_str(), false);
    ASSERT_NE(table, nullptr);
    engine::RefPtr<DiyProp> recipe(new DiyProp());
    // The RefPtr holds its own reference, so this gives up the one from new.
    recipe->release();
    recipe->initFromParser(table, 1);
    EXPECT_EQ(recipe->getRecipeId(), 301);
    EXPECT_EQ(recipe->getId(), 301);
    EXPECT_EQ(recipe->getSort(), SORT_TOP);
    EXPECT_EQ(recipe->getCostCoin(), 40);
    // "7" has no amount and the fourth cell is empty: both give {-1, 0}. The third number of
    // "105001,1,9" is dropped.
    const std::pair<int, int> expected[4] = {{104001, 2}, {-1, 0}, {105001, 1}, {-1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(recipe->getMaterial(i).itemId, expected[i].first) << i;
        EXPECT_EQ(recipe->getMaterial(i).amount, expected[i].second) << i;
    }
}

}  // namespace
