/*
 * Checks how a suit is read from a table row and what it then answers about its parts, texts and
 * scores. Some tests use suits the shared item fixture has loaded; others write a one-row table,
 * parse it through readRow and look at cells the fixture does not have. A part cell holds either a
 * plain item id or a pair of item and recipe, and the tests follow both forms into the id list,
 * the slot lookup and the map of pairs.
 */
#include "Items/Suit.h"

#include <gtest/gtest.h>

#include "Items/ItemTablesFixture.h"
#include "TessoFramework/CSVParse.h"
#include "TessoFramework/Localization.h"

namespace {

using testsupport::ItemTablesTest;
using Ints = std::vector<int>;

class SuitTest : public ItemTablesTest {
protected:
    // A suit read from a one-row table written into the test's folder.
    engine::RefPtr<Suit> readRow(const std::string& header, const std::string& row) {
        // The same path on every call, so a second row in one test overwrites the first; the suit
        // has been filled by then.
        const std::string path = tempDir() + "suit.csv";
        EXPECT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(header + "\r\n" + row + "\r\n", path));
        tessoFramework::CSVParse* table = tessoFramework::CSVParse::create(path.c_str(), false);
        EXPECT_NE(table, nullptr);
        engine::RefPtr<Suit> suit(new Suit());
        // The new object starts with one reference and RefPtr adds its own; releasing the first
        // leaves RefPtr as sole owner.
        suit->release();
        // Row 1 is the data, row 0 the header. Without a table the suit comes back unfilled, after
        // the failed expectation above.
        if (table) suit->initFromParser(table, 1);
        return suit;
    }
};

TEST_F(SuitTest, PartCellsGiveIdsSlotsAndDesignPairs) {
    // 9003: hair empty, dress 102024, top 104001 with recipe 7001, shoes 107017 with recipe 7002.
    Suit* suit = suits()->getSuit(9003);
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->getSuitPartsID(), (Ints{102024, 104001, 107017}));
    EXPECT_EQ(suit->getSuitPartsMap(), (std::map<int, int>{{104001, 7001}, {107017, 7002}}));
    EXPECT_EQ(suit->getSuitPartId("top"), 104001);
    EXPECT_EQ(suit->getSuitPartId("shoes"), 107017);
    // The dress is a plain part, so its slot gives 0 like an empty one, although 102024 is in the
    // id list. -1 is kept for a name that is no slot.
    EXPECT_EQ(suit->getSuitPartId("dress"), 0);
    EXPECT_EQ(suit->getSuitPartId("hair"), 0);
    EXPECT_EQ(suit->getSuitPartId("gloves"), -1);
    EXPECT_EQ(suit->getSuitOrder(), (Ints{104, 107}));
    EXPECT_EQ(suit->getSuitGet(), SUIT_GET_DESIGN);
    EXPECT_EQ(suit->getDesignSuitUnlockChapterId(), 5);
}

TEST_F(SuitTest, ScalarColumnsAndTexts) {
    SingleTon<tessoFramework::Localization>::getInstance()->resetForTesting();
    Suit* suit = suits()->getSuit(9001);
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->getSuitBelongKind(), 3);
    EXPECT_EQ(suit->getGold(), 1000);
    EXPECT_EQ(suit->getDiamond(), 10);
    EXPECT_EQ(suit->getSuitHalfRes(), "suit/9001_half.png");
    EXPECT_EQ(suit->getSuitKindRes(), "suit/kind3.png");
    EXPECT_EQ(suit->getName(), "夏日派对");
    EXPECT_EQ(suit->getKindName(), "甜美系");
    // An empty order cell still gives one entry.
    EXPECT_EQ(suit->getSuitOrder(), (Ints{0}));
}

TEST_F(SuitTest, ScoresSumThePartsThatHaveRows) {
    // 9001: hair 101001 (pure 30, total 50) and top 104001 (pure 5, total 20).
    Suit* suit = suits()->getSuit(9001);
    // 50 + 20 = 70 in total, and 30 + 5 = 35 for the one feature.
    EXPECT_EQ(suit->getSuitScore(), 70);
    EXPECT_EQ(suit->getSuitScore(FEATURE_PURE), 35);
    // 9007: hair 101001 and a makeup id with no item row.
    EXPECT_EQ(suits()->getSuit(9007)->getSuitScore(), 50);
    Suit* empty = suits()->getSuit(9004);
    EXPECT_EQ(empty->getSuitScore(), 0);
    EXPECT_EQ(empty->getSuitScore(FEATURE_SWEET), 0);
}

TEST_F(SuitTest, EveryRowHasThirteenSlotsWhateverItsCells) {
    const std::string header = "suit_id,hair,dress,top,bottoms,coat,socks,shoes,bag,headwear,earrings,necklace,"
                               "bracelet,makeup";
    // The quotes keep the commas inside one cell; the bare commas after the top are the nine empty
    // slots before the makeup.
    engine::RefPtr<Suit> suit = readRow(header, "1,\"101001,7,9\",,\"104001,7001\",,,,,,,,,,\"113001,\"");
    // Three pieces read as a plain part; "id," is a design pair with recipe 0.
    EXPECT_EQ(suit->getSuitPartsID(), (Ints{101001, 104001, 113001}));
    // Read as a plain part, so the id is listed but the slot lookup gives 0.
    EXPECT_EQ(suit->getSuitPartId("hair"), 0);
    EXPECT_EQ(suit->getSuitPartId("makeup"), 113001);
    EXPECT_EQ(suit->getSuitPartsMap(), (std::map<int, int>{{104001, 7001}, {113001, 0}}));
    // A row shorter than the header leaves the missing cells empty.
    engine::RefPtr<Suit> shortRow = readRow(header, "2,101001");
    EXPECT_EQ(shortRow->getSuitPartsID(), (Ints{101001}));
    // A missing cell gives 0, not -1: the slot exists even if the row ends before it.
    EXPECT_EQ(shortRow->getSuitPartId("makeup"), 0);
}

TEST_F(SuitTest, ASecondPairForTheSameItemKeepsTheFirst) {
    engine::RefPtr<Suit> suit = readRow("suit_id,top,coat", "3,\"104001,7001\",\"104001,7009\"");
    EXPECT_EQ(suit->getSuitPartsMap(), (std::map<int, int>{{104001, 7001}}));
    // Both cells stay in the id list; just the map, keyed by item, holds one entry with the first
    // recipe, 7001.
    EXPECT_EQ(suit->getSuitPartsID(), (Ints{104001, 104001}));
}

}  // namespace
