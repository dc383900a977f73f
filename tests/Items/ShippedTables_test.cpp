// The sample tables the runner plays hold together: the managers rely on every suit part and every
// activity suit having an item row, and the screens on every kind offering every rarity.
#include <gtest/gtest.h>

#include <set>

#include "Activities/ActivityManager.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "TessoFramework/Localization.h"
#include "platform/files/FileUtils.h"
#include "support/GameFixture.h"

namespace {

class ShippedTablesTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(std::string(TESSO_SOURCE_DIR) + "/Resources/");
        SingleTon<tessoFramework::Localization>::getInstance()->resetForTesting();
        ActivityManager::getInstance()->loadActivity();
        PropManager::getInstance()->loadProps();
        SuitManager::getInstance()->loadSuitConfig();
        SuitManager::getInstance()->loadMakeSuitConfig();
    }
};

TEST_F(ShippedTablesTest, EveryKindHasEveryRarityAndEveryItemItsTexts) {
    PropList all;
    PropManager::getInstance()->getAllProps(all);
    EXPECT_GE(all.size(), 150u);
    std::set<std::pair<int, int>> kindRarity;
    for (Prop* prop : all) {
        kindRarity.insert({prop->getSort(), prop->getRarity()});
        EXPECT_NE(prop->getName(), "none") << prop->getId();
    }
    for (int kind = SORT_HAIR; kind <= SORT_MAKEUP; ++kind)
        for (int rarity = RARITY_COMMON; rarity <= RARITY_STAR; ++rarity)
            EXPECT_TRUE(kindRarity.count({kind, rarity})) << kind << " " << rarity;
}

TEST_F(ShippedTablesTest, SuitsRecipesAndActivitiesAreConsistent) {
    SuitManager* suits = SuitManager::getInstance();
    SuitList list;
    suits->getOwnedSuit(list, false, FEATURE_NONE, false);  // no copies owned yet
    EXPECT_TRUE(list.empty());
    std::set<int> ways;
    std::set<int> kinds;
    for (int id = 5001; id <= 5016; ++id) {
        SCOPED_TRACE(id);
        Suit* suit = suits->getSuit(id);
        ASSERT_NE(suit, nullptr);
        ways.insert(suit->getSuitGet());
        kinds.insert(suit->getSuitBelongKind());
        EXPECT_EQ(suits->getSuitPartsNum(id), static_cast<int>(suit->getSuitPartsID().size()));
        EXPECT_NE(suit->getName(), "none");
        for (const auto& [item, recipe] : suit->getSuitPartsMap()) {
            const MakeSuit* make = suits->getMakeSuitPartData(recipe);
            ASSERT_NE(make, nullptr) << recipe;
            for (const auto& material : make->getMakeSuitPartMap())
                EXPECT_NE(PropManager::getInstance()->getDecorationProp(material.first), nullptr);
        }
        if (suit->getSuitGet() == SUIT_GET_ACTIVITY) {
            const Prop* row = PropManager::getInstance()->getDecorationProp(id);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->getSort(), SORT_SUIT);
            EXPECT_NE(row->getActivityId(), 0);
        }
    }
    EXPECT_EQ(ways, (std::set<int>{1, 2, 3, 4, 6}));
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(suits->getSuitKindNum(), 6);
}

}  // namespace
