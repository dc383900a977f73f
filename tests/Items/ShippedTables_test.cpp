// The sample tables the runner plays hold together: the managers rely on every suit part and every
// activity suit having an item row, and the screens on every kind offering every rarity.
#include <gtest/gtest.h>

#include <set>

#include "Activities/ActivityManager.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Pets/PetKeys.h"
#include "Pets/PetManager.h"
#include "TessoFramework/Localization.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "support/GameFixture.h"
#include "support/ShippedResources.h"

namespace {

class ShippedTablesTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        testsupport::useShippedResources();
        ActivityManager::getInstance()->loadActivity();
        ActivityManager::getInstance()->loadActivityReward();
        PropManager::getInstance()->loadProps();
        SuitManager::getInstance()->loadSuitConfig();
        SuitManager::getInstance()->loadMakeSuitConfig();
        PetManager::getInstance()->resetForTesting();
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

TEST_F(ShippedTablesTest, ActivitiesAreOpenAsTheItemsExpectAndTheirRewardsNameItems) {
    ActivityManager* activities = ActivityManager::getInstance();
    std::set<int> types;
    for (const Activity* row : activities->getActivity(1)) types.insert(row->getActivityType());
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(activities->isActivityTime(1));
    EXPECT_TRUE(activities->isActivityTime(2));
    EXPECT_TRUE(activities->isCurTimeReachActivityStartTime(3));
    EXPECT_FALSE(activities->isActivityTime(3));

    // The page's countdown reads the calendar fields on a clock eight hours ahead of universal time.
    auto fields = [](const GXHelper::kDate& d) {
        return std::vector<int>{d.year, d.month, d.day, d.hour, d.minute, d.second};
    };
    for (const Activity* kind : activities->getActivityKinds()) {
        for (const Activity* row : activities->getActivity(kind->getActivityId())) {
            SCOPED_TRACE(row->getId());
            GXHelper* helper = GXHelper::getInstance();
            EXPECT_EQ(fields(helper->convertToDate(row->getActivityStartTimeSec() * 1000, 8)),
                      fields(row->getActivityStartTime()));
            EXPECT_EQ(fields(helper->convertToDate(row->getActivityEndTimeSec() * 1000, 8)),
                      fields(row->getActivityEndTime()));
        }
        for (const ActivityReward* reward : activities->getActivityRewad(kind->getActivityId()))
            EXPECT_NE(PropManager::getInstance()->getDecorationProp(reward->getConvertPropId()), nullptr)
                << reward->getId();
    }
    EXPECT_FALSE(activities->getActivityRewad(1).empty());
    EXPECT_LE(activities->getActivityRewad(1).size(), 8u);

    PropList all;
    PropManager::getInstance()->getAllProps(all);
    std::set<int> itemActivities;
    for (const Prop* prop : all)
        if (prop->getActivityId() != 0) itemActivities.insert(prop->getActivityId());
    EXPECT_EQ(itemActivities, (std::set<int>{1, 2}));
    for (int id : itemActivities) EXPECT_TRUE(activities->isCurTimeReachActivityStartTime(id)) << id;
}

TEST_F(ShippedTablesTest, EveryPetHasItsRowsAndTexts) {
    // The pet screens read a row for every level a pet can reach, and show its texts.
    PetManager* pets = PetManager::getInstance();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (int pet : {PET_CAT, PET_RABBIT, PET_DOG, PET_PANDA}) {
        SCOPED_TRACE(pet);
        const PetUnlockCfg* unlock = pets->getPetUnlockData(pet);
        ASSERT_NE(unlock, nullptr);
        EXPECT_EQ(unlock->getPetName(), PetManager::getPetCnName(pet));
        EXPECT_GE(unlock->getPetMaxLevel(), 10);
        EXPECT_LE(unlock->getPetMaxLevel(), 20);
        EXPECT_GE(unlock->getPetIntro().size(), 3u);
        EXPECT_FALSE(unlock->getPetRestSpeak().empty());
        for (const std::string& line : unlock->getPetIntro()) EXPECT_NE(line, "");
        for (const std::string& line : unlock->getPetRestSpeak()) EXPECT_NE(line, "");
        for (int level = 1; level <= unlock->getPetMaxLevel(); ++level) {
            SCOPED_TRACE(level);
            settings->setIntegerForKey(petKey(KEY_PET_LEVEL_PRE, pet), level);
            const PetUpgradeCfg* upgrade = pets->getPetCurLevelUpgradeData(pet);
            ASSERT_NE(upgrade, nullptr);
            EXPECT_EQ(upgrade->getPetSkillLevel(), level);
            EXPECT_NE(upgrade->getPartCnName(), "");
            EXPECT_FALSE(upgrade->getSkillAddMap().empty());
            if (level > 1) {
                EXPECT_GT(upgrade->getFood(), 0);
            }
            const PetTravelCfg* travel = pets->getPetCurTravelData(pet);
            ASSERT_NE(travel, nullptr);
            EXPECT_GT(travel->getTravelTimeTotal(), 0);
            EXPECT_GT(travel->getTravelGold(), 0);
            EXPECT_GT(travel->getQuickTravelDiamond(), 0);
        }
    }
    // The dog, the guide's pet, is open from the start for 500 gold.
    const PetUnlockCfg* dog = pets->getPetUnlockData(PET_DOG);
    EXPECT_EQ(dog->getCostDiamond(), 0);
    EXPECT_EQ(dog->getCostGold(), 500);
    EXPECT_EQ(dog->getUnlockCondition1(), 1);
    EXPECT_GE(pets->getPetUnlockData(PET_RABBIT)->getCostDiamond(), 1);
    EXPECT_GT(pets->getPetUnlockData(PET_PANDA)->getUnlockCondition2(), 1);
    EXPECT_GT(pets->getPetUnlockData(PET_PANDA)->getUnlockCondition3(), 0);
}

}  // namespace
