// The shipped versus table holds together with the other sample tables: every
// level of the level table offers two or three opponents, opponent 1 (the
// guided first challenge) is at level 1, every outfit is wearable from the
// sample wardrobe (one item a kind, a dress or a top with bottoms, within
// the accessory limit) and every name and the player's label have a text.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Items/LevelManager.h"
#include "Items/PropManager.h"
#include "PK/PKManager.h"
#include "TessoFramework/Localization.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "support/GameFixture.h"
#include "support/ShippedResources.h"

namespace {

class ShippedPKTableTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        testsupport::useShippedResources();
        PropManager::getInstance()->loadProps();
        LevelManager::getInstance()->loadData();
        PKManager::getInstance()->loadPKConfig();
    }
    void TearDown() override {
        engine::FileUtils::destroyInstance();
        PKManager::getInstance()->loadPKConfig();
        GameTest::TearDown();
    }
};

TEST_F(ShippedPKTableTest, EveryLevelHasTwoOrThreeWearableOpponents) {
    PKManager* pk = PKManager::getInstance();
    PropManager* props = PropManager::getInstance();
    ASSERT_NE(pk->getData(1), nullptr);
    EXPECT_EQ(pk->getData(1)->getLevel(), 1);
    EXPECT_FALSE(tessoFramework::Localization::getInstance()->getString(101).empty());

    const int top = LevelManager::getInstance()->getMaxLevel();
    ASSERT_GE(top, 1);
    for (int level = 1; level <= top; ++level) {
        engine::UserDefault::getInstance()->setIntegerForKey("key_current_level", level);
        std::vector<PKConfig*> opponents;
        pk->getCurLevelPKNpcs(opponents);
        EXPECT_GE(opponents.size(), 2u) << "level " << level;
        EXPECT_LE(opponents.size(), 3u) << "level " << level;
        for (PKConfig* opponent : opponents) {
            SCOPED_TRACE(opponent->getPKNpcId());
            EXPECT_FALSE(opponent->getName().empty());
            EXPECT_GE(opponent->getPKFeature(), 1001);
            EXPECT_LE(opponent->getPKFeature(), 1008);
            for (int score : opponent->getPKNpcScore()) EXPECT_GT(score, 0);
            std::map<int, int> kinds;
            int accessories = 0;
            for (int id : opponent->getPKNpcCloth()) {
                Prop* prop = props->getPropConfig(id);
                ASSERT_NE(prop, nullptr) << id;
                EXPECT_EQ(++kinds[prop->getSort()], 1) << "two items of kind " << prop->getSort();
                if (prop->getSort() >= SORT_HEADWEAR && prop->getSort() <= SORT_BAG) ++accessories;
            }
            const bool dress = kinds.count(SORT_DRESS);
            EXPECT_TRUE(dress != (kinds.count(SORT_TOP) && kinds.count(SORT_BOTTOMS)));
            EXPECT_LE(accessories, opponent->getOrnamentLimit());
        }
    }
}

}  // namespace
