#include "Items/PropManager.h"

#include <gtest/gtest.h>

#include "Items/ItemTablesFixture.h"
#include "TessoFramework/Localization.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace {

using testsupport::ItemTablesTest;
using Ints = std::vector<int>;

class PropManagerTest : public ItemTablesTest {
protected:
    static void own(int id, int copies) { ASSERT_TRUE(props()->updatePropCount(id, copies)); }
    static std::vector<int> rarities(const PropList& list) {
        std::vector<int> out;
        for (Prop* p : list) out.push_back(p->getRarity());
        return out;
    }
    PropList list;
};

TEST_F(PropManagerTest, LookUpAndUnknownIds) {
    EXPECT_EQ(props()->getPropConfig(101001)->getId(), 101001);
    engine::LogCapture log;
    EXPECT_EQ(props()->getPropConfig(555), nullptr);
    EXPECT_TRUE(log.contains("cannot find prop config with id = 555"));
    EXPECT_FALSE(props()->updatePropCount(556, 1));
    EXPECT_TRUE(log.contains("cannot find prop config with id = 556"));
}

TEST_F(PropManagerTest, ALaterRowWithTheSameIdWins) {
    EXPECT_EQ(props()->getPropConfig(108001)->getRarity(), RARITY_VERY_RARE);
    EXPECT_EQ(props()->getPropConfig(108001)->getStoreChapterLimit(), 2);
}

TEST_F(PropManagerTest, WholeSuitRowsAreLeftOutOfAllPropsAndTheOwnedCount) {
    props()->getAllProps(list);
    EXPECT_EQ(ids(list), (Ints{101001, 102024, 104001, 104002, 104003, 104004, 104005, 104006, 105001, 107017, 108001}));
    own(9005, 1);
    own(101001, 1);
    own(104001, 3);
    EXPECT_EQ(props()->getOwnedPorpsCount(), 2);
}

TEST_F(PropManagerTest, ActivityOnlyItemsHideUntilTheirActivityStarts) {
    // 104003 is 1 + 128 (store and activity): never hidden. 104004 is activity 501 only,
    // which starts tomorrow; 104005 is activity 502, which has started.
    props()->getPropsByRarity(list, {SORT_TOP});
    EXPECT_EQ(ids(list), (Ints{104003, 104001, 104005, 104002, 104006}));
    engine::wallclock::advanceMillis(24LL * 3600 * 1000);
    props()->getPropsByRarity(list, {SORT_TOP});
    EXPECT_EQ(ids(list), (Ints{104003, 104001, 104004, 104005, 104002, 104006}));
}

TEST_F(PropManagerTest, RarityListTakesEachRowOnce) {
    props()->getPropsByRarity(list, {SORT_SHOES, SORT_SHOES, SORT_HAIR});
    EXPECT_EQ(ids(list), (Ints{107017, 101001}));
}

TEST_F(PropManagerTest, SpareCopiesOnly) {
    own(104002, 1);
    own(101001, 2);
    own(108001, 5);  // rarity 3
    props()->getOwnedPropsByRarity(list, RARITY_COMMON);
    EXPECT_EQ(ids(list), (Ints{101001}));
}

struct StoreCase {
    int stage;
    Ints clothStore;
    Ints addedAtStage;
};

TEST_F(PropManagerTest, StoreListsFollowTheStageLimit) {
    // Tops in the store: 104001 (limit 12, rarity 3), 104003 (limit 12, rarity 4), 104006 (limit 3,
    // approach 2), 104004 (limit 1 but activity only), 104002 (limit -1).
    const StoreCase cases[] = {
        {-1, {}, {}},  // "never in the store" is no stage a caller can ask for
        {1, {}, {}},
        {3, {104006}, {104006}},
        {11, {104006}, {}},
        {12, {104003, 104001, 104006}, {104003, 104001}},
        {40, {104003, 104001, 104006}, {}},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.stage);
        props()->getClothStoreProps(list, c.stage, {SORT_TOP});
        EXPECT_EQ(ids(list), c.clothStore);
        props()->getPropsBySubChapterId(list, c.stage, {SORT_TOP});
        EXPECT_EQ(ids(list), c.addedAtStage);
    }
}

TEST_F(PropManagerTest, ClothStorePutsItemsNotOwnedFirst) {
    own(104003, 1);
    props()->getClothStoreProps(list, 12, {SORT_TOP, SORT_HAIR});
    EXPECT_EQ(ids(list), (Ints{104001, 101001, 104006, 104003}));
}

TEST_F(PropManagerTest, ARepeatedKindListsItsItemsAgain) {
    props()->getClothStoreProps(list, 12, {SORT_TOP, SORT_TOP});
    EXPECT_EQ(ids(list), (Ints{104003, 104003, 104001, 104001, 104006, 104006}));
    props()->getPropsBySubChapterId(list, 3, {SORT_TOP, SORT_TOP});
    EXPECT_EQ(ids(list), (Ints{104006, 104006}));
}

TEST_F(PropManagerTest, OwnedListsOfOneKind) {
    own(104002, 1);
    own(104001, 1);
    own(104005, 1);
    props()->getOwnedProps(list, SORT_TOP);
    EXPECT_EQ(ids(list), (Ints{104001, 104002, 104005}));
    props()->getOwnedSortPropsByRarity(list, SORT_TOP);
    EXPECT_EQ(ids(list), (Ints{104001, 104005, 104002}));
    props()->getProps(list, SORT_TOP);
    EXPECT_EQ(list.size(), 6u);
}

TEST_F(PropManagerTest, OwnedByAttributeSortsByWeightOrRarity) {
    own(101001, 1);  // hair: pure 30, sweet 20
    own(104001, 1);  // top: pure 5, sweet 15
    own(104002, 1);
    props()->getOwnedPropsByAttribute(list, SORT_TOP, FEATURE_SWEET);
    EXPECT_EQ(props()->getAttributeToSort(), FEATURE_SWEET);
    EXPECT_EQ(ids(list), (Ints{104001, 104002}));
    own(104006, 1);
    props()->getOwnedPropsByAttribute(list, SORT_TOP, FEATURE_NONE);
    EXPECT_EQ(rarities(list), (Ints{3, 1, 1}));
    EXPECT_EQ(props()->getAttributeToSort(), 0);
}

TEST_F(PropManagerTest, Comparators) {
    Prop* common = prop(104002);
    Prop* rare = prop(104001);
    EXPECT_TRUE(sortByRarityDown(rare, common));
    EXPECT_TRUE(sortByRarityUp(common, rare));
    EXPECT_TRUE(sortByID(rare, common));
    own(104001, 2);
    EXPECT_TRUE(sortByOwn(common, rare));
    EXPECT_FALSE(sortByOwn(rare, common));
    own(104002, 1);
    // Two owned items are equal, whatever their counts.
    EXPECT_FALSE(sortByOwn(common, rare));
    EXPECT_FALSE(sortByOwn(rare, common));
    props()->setAttributeToSort(FEATURE_PURE);
    EXPECT_TRUE(sortByAttribute(prop(101001), rare));
}

TEST_F(PropManagerTest, AHeaderOnlyTableGivesNoItems) {
    const std::string root = tempDir() + "res/";
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(root + "config"));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("id,name,sort\r\n", root + "config/clothe.csv"));
    engine::FileUtils::getInstance()->setResourceRoot(root);
    props()->loadProps();
    props()->getAllProps(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(props()->getOwnedPorpsCount(), 0);
}

class DeviceApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST_F(PropManagerTest, NamesFollowTheLanguage) {
    DeviceApplication app;
    auto* l10n = SingleTon<tessoFramework::Localization>::getInstance();
    engine::Application::setDeviceLanguageCode("zh");
    l10n->resetForTesting();
    EXPECT_STREQ(PropManager::getSortNameDesc(SORT_BAG), "包包");
    EXPECT_STREQ(PropManager::getFeatureName(FEATURE_COOL), "清凉");
    engine::Application::setDeviceLanguageCode("en");
    l10n->resetForTesting();
    EXPECT_STREQ(PropManager::getSortNameDesc(SORT_BAG), "bag");
    EXPECT_STREQ(PropManager::getFeatureName(FEATURE_COOL), "cool");
    // The rest answer the same in any language.
    EXPECT_STREQ(PropManager::getPropNameBySort(SORT_HEADWEAR), "headwear");
    EXPECT_STREQ(PropManager::getRarityCHNameBySort(RARITY_STAR), "星耀");
    EXPECT_STREQ(PropManager::getFeaturePorpertyName(FEATURE_GRACE), "grace");
    EXPECT_EQ(PropManager::getPropNameBySort(SORT_SUIT), nullptr);
    EXPECT_EQ(PropManager::getSortNameDesc(static_cast<SORT>(100)), nullptr);
    EXPECT_EQ(PropManager::getRarityCHNameBySort(static_cast<Rarity>(5)), nullptr);
    EXPECT_EQ(PropManager::getFeatureName(1009), nullptr);
    engine::Application::setDeviceLanguageCode("zh");
    l10n->resetForTesting();
}

}  // namespace
