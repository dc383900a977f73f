// The free store's table and progress: the shipped items in table order, the
// stored counts, flags and prop ids under their keys, the prop draws of the
// two prop-paying items (an empty pool pays currencies only), and a table
// whose rows share a name or hold text where numbers belong.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Welfare/AdsRewardDataManager.h"
#include "Welfare/WelfareFixture.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"

namespace {

using Strings = std::vector<std::string>;
using testsupport::WelfareScreenTest;

// Checks the manager against the settings themselves: tests act through the shared manager and
// then read the raw keys.
class AdsRewardDataManagerTest : public WelfareScreenTest {
protected:
    static AdsRewardDataManager* manager() { return AdsRewardDataManager::getInstance(); }
    // Reads the setting directly, because asking the manager could draw a prop. The default tells
    // an id never stored from one stored as an empty string.
    static std::string storedId(const std::string& name) {
        return settings()->getStringForKey(AdsRewardDataManager::itemKey(name) + "_REWARD_ID_SUFIX", "<unset>");
    }
    // Gives -1 for an id without a prop. An empty id would make stoi throw, so callers first
    // assert that it is not empty.
    static int rarityOf(const std::string& id) {
        Prop* prop = PropManager::getInstance()->getPropConfig(std::stoi(id));
        return prop ? static_cast<int>(prop->getRarity()) : -1;
    }
};

TEST_F(AdsRewardDataManagerTest, AFreshInstallListsTheThirteenItemsUntouched) {
    const Strings names = manager()->getRewardItemName();
    EXPECT_EQ(names, (Strings{"FreeLuckyPack", "FreePower", "FreeGold1", "FreeGold2", "FreeDiamond1", "FreeDiamond2",
                              "FreePetFood1", "FreePetFood2", "FreeClotheCoin", "FreeThreeStar", "FreeFiveStar",
                              "FreeGold", "FreeDiamond"}));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(manager()->getItemCurrentCount(name), 0);
        EXPECT_FALSE(manager()->getGetReward(name));
        // Listing the items draws nothing; an id appears only once it is asked for.
        EXPECT_EQ(storedId(name), "<unset>");
    }
    AdsRewardItemData* gold = manager()->getRewardItem("FreeGold1");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getKey(), "ADS_REWARD_ITEM_PREFIX_FreeGold1");
    EXPECT_EQ(gold->getTarget(), 1);
    EXPECT_EQ(gold->getRewardGold(), 500);
    EXPECT_EQ(manager()->getRewardItem("NoSuchItem"), nullptr);
}

TEST_F(AdsRewardDataManagerTest, CountsAndFlagsLiveUnderTheirKeys) {
    manager()->increaseItemSuccessCount("FreePower", 1);
    manager()->increaseItemSuccessCount("FreePower", 2);
    // The second increase adds to the stored number: 1 + 2 = 3.
    EXPECT_EQ(settings()->getIntegerForKey("ADS_REWARD_ITEM_PREFIX_FreePower_COUNT_SUFIX", -1), 3);
    manager()->setGetReward("FreeGold", true);
    // The flag takes the bare name, not the item key.
    EXPECT_TRUE(settings()->getBoolForKey("get_reward_FreeGold", false));
    EXPECT_TRUE(manager()->getGetReward("FreeGold"));
    manager()->clearCurrentRewardItemData("FreePower");
    EXPECT_EQ(manager()->getItemCurrentCount("FreePower"), 0);
    // Clearing stores an empty id for an item that draws no prop, and does not leave the key
    // unset.
    EXPECT_EQ(storedId("FreePower"), "");
}

// The numbered items take the icon of their currency, but FreeGold has none: a name that merely
// begins like FreeGold2 is not enough.
TEST_F(AdsRewardDataManagerTest, IconsFollowTheNamesAndTheRestHaveNone) {
    const std::map<std::string, std::string> icons = {
        {"FreeLuckyPack", "ui_public/icon/power.png"},  {"FreePower", "ui_public/icon/power.png"},
        {"FreeGold2", "ui_public/icon/gold.png"},       {"FreeDiamond1", "ui_public/icon/diamond.png"},
        {"FreePetFood2", "ui_public/icon/pet_food.png"}, {"FreeClotheCoin", "ui_public/icon/currency.png"},
        {"FreeThreeStar", ""},                           {"FreeGold", ""}};
    for (const auto& [name, icon] : icons) EXPECT_EQ(AdsRewardDataManager::getRewardItemIcon(name), icon) << name;
}

// The first request draws an id and stores it, and later requests return that same id. Clearing
// draws the next one straight away. It may by chance equal the first, so the two are not compared.
TEST_F(AdsRewardDataManagerTest, TheThreeStarPropIsDrawnOnceFromRarityThreeUntilCleared) {
    const std::string first = manager()->getRewardProductID("FreeThreeStar");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(rarityOf(first), 3);
    EXPECT_EQ(storedId("FreeThreeStar"), first);
    EXPECT_EQ(manager()->getRewardProductID("FreeThreeStar"), first);
    manager()->clearCurrentRewardItemData("FreeThreeStar");
    const std::string next = storedId("FreeThreeStar");
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(rarityOf(next), 3);
    EXPECT_EQ(manager()->FreeThreeStarProp().size(), 48u);
}

TEST_F(AdsRewardDataManagerTest, EveryThreeStarPropIsEquallyLikely) {
    const PropList pool = manager()->FreeThreeStarProp();
    std::map<std::string, int> seen;
    // 200 draws for each of the 48 props, 9600 in all, so a fair draw gives each about 200.
    const int draws = 200 * static_cast<int>(pool.size());
    for (int i = 0; i < draws; ++i) ++seen[manager()->randomNextRewardProductID("FreeThreeStar")];
    // Every prop has to turn up, and the sum below covers only those that did.
    ASSERT_EQ(seen.size(), pool.size());
    const double expected = 200.0;
    double chiSquare = 0;
    // A prop drawn 220 times adds 20 * 20 / 200 = 2 to the sum, so one uneven count matters little
    // and many together a lot.
    for (const auto& [id, n] : seen) chiSquare += (n - expected) * (n - expected) / expected;
    // 47 degrees of freedom: 82.7 is the 0.1 % tail.
    EXPECT_LT(chiSquare, 82.7);
}

TEST_F(AdsRewardDataManagerTest, AnEmptyFiveStarPoolStoresNoPropAndSaysSo) {
    // The rest of the test rests on this pool being empty, so it stops here if the shipped table
    // ever gains such a prop.
    ASSERT_TRUE(manager()->FreeFiveStarProp().empty()) << "the shipped clothes stop at rarity 4";
    engine::LogCapture log;
    EXPECT_EQ(manager()->getRewardProductID("FreeFiveStar"), "");
    // The empty result is stored as well, so the key is no longer unset.
    EXPECT_EQ(storedId("FreeFiveStar"), "");
    EXPECT_TRUE(log.contains("no prop to draw for FreeFiveStar"));
}

// All three names return an empty id but differ in what they store: the two packs leave the key as
// it was, whether set or unset, while FreeGold1 writes an empty string over it.
TEST_F(AdsRewardDataManagerTest, TheGoldAndDiamondPacksNeverStoreAnId) {
    // Planted beforehand, so that any write by the draw would show.
    settings()->setStringForKey("ADS_REWARD_ITEM_PREFIX_FreeGold_REWARD_ID_SUFIX", "101021");
    EXPECT_EQ(manager()->randomNextRewardProductID("FreeGold"), "");
    EXPECT_EQ(storedId("FreeGold"), "101021");
    EXPECT_EQ(manager()->randomNextRewardProductID("FreeDiamond"), "");
    EXPECT_EQ(storedId("FreeDiamond"), "<unset>");
    EXPECT_EQ(manager()->randomNextRewardProductID("FreeGold1"), "");
    EXPECT_EQ(storedId("FreeGold1"), "");
}

TEST_F(AdsRewardDataManagerTest, ALaterRowOfTheSameNameWinsAndTextCellsCountAsTheirDigits) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(fixturePath("welfare/"));
    // The table is read only on request, so the new resource root has no effect before this call.
    manager()->loadTable();
    // The list of names keeps both rows of FreeGold1, while the lookup by name below finds the
    // later one.
    EXPECT_EQ(manager()->getRewardItemName(), (Strings{"FreeGold1", "FreeZero", "FreeGold1", "FreeOdd"}));
    ASSERT_NE(manager()->getRewardItem("FreeGold1"), nullptr);
    EXPECT_EQ(manager()->getRewardItem("FreeGold1")->getNameCN(), "second");
    EXPECT_EQ(manager()->getRewardItem("FreeGold1")->getTarget(), 5);
    AdsRewardItemData* odd = manager()->getRewardItem("FreeOdd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->getTarget(), 0);
    EXPECT_EQ(odd->getRewardDiamond(), 7);
    EXPECT_EQ(odd->getRewardGold(), 0);
}

// Loading from a directory without the table must give an empty list, not leave the items of an
// earlier load standing.
TEST_F(AdsRewardDataManagerTest, AMissingTableLeavesNoItems) {
    engine::FileUtils::getInstance()->setResourceRoot(tempDir());
    manager()->loadTable();
    EXPECT_TRUE(manager()->getRewardItemName().empty());
    EXPECT_EQ(manager()->getRewardItem("FreeLuckyPack"), nullptr);
}

}  // namespace
