// The shipped characters and wardrobe pictures hold together: every character
// row builds its skeleton, the protagonist's carries every slot the clothing
// rules name, and every sample item has its first picture.
#include <gtest/gtest.h>

#include "DressUp/ModelSlots.h"
#include "DressUp/Protagonist.h"
#include "DressUp/RoleClothingManager.h"
#include "DressUp/RoleManager.h"
#include "Items/PropManager.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/TextureCache.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "support/GameFixture.h"
#include "support/ShippedResources.h"

namespace {

// The animations story lines may ask any character for.
const char* const kStoryAnimations[] = {"idle_1", "idle_2", "talk", "happy", "sad", "angry", "surprise"};

// Each test starts from the shipped files with both role managers reset, so a result can't lean on
// characters or clothing that an earlier test set up.
class ShippedRolesTest : public testsupport::GameTest {
protected:
    // The resource switch comes before loadProps(), because the item table has to be read from the
    // shipped files and not from whatever the base fixture selected.
    void SetUp() override {
        GameTest::SetUp();
        testsupport::useShippedResources();
        PropManager::getInstance()->loadProps();
        RoleManager::getInstance()->resetForTesting();
        RoleClothingManager::getInstance()->resetForTesting();
    }
    // Runs in the reverse order of SetUp(). The pool is drained first so that nodes waiting in it
    // let go of their textures before the cache is destroyed.
    void TearDown() override {
        engine::AutoreleasePool::instance().drain();
        engine::TextureCache::destroyInstance();
        GameTest::TearDown();
    }
};

TEST_F(ShippedRolesTest, EveryCharacterBuildsItsSkeletonWithTheStoryAnimations) {
    RoleManager* roles = RoleManager::getInstance();
    // The minimum is asserted because the loop below would pass without checking anything if the
    // table came up empty. The loop also expects ids to run from 1 to the count without a gap.
    ASSERT_GE(roles->getRoleCount(), 7u);
    // Declared before the loop so that it collects what is logged while every character is built;
    // a single line fails the test at the end.
    engine::LogCapture capture;
    for (int id = 1; id <= static_cast<int>(roles->getRoleCount()); ++id) {
        SCOPED_TRACE(id);
        RoleConfig* role = roles->getRoleConfig(id);
        ASSERT_NE(role, nullptr);
        EXPECT_FALSE(role->getName().empty());
        EXPECT_NE(role->getName(), "none");
        RoleNode* node = RoleNode::create(id);
        ASSERT_NE(node, nullptr);
        ASSERT_NE(node->getSkeleton(), nullptr);
        for (const char* name : kStoryAnimations)
            EXPECT_NE(node->getSkeleton()->getSkeletonData()->findAnimation(name), nullptr) << name;
    }
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front().text;
}

TEST_F(ShippedRolesTest, TheProtagonistCarriesEverySlotTheClothingRulesName) {
    RoleConfig* hero = RoleManager::getInstance()->getRoleConfig(1);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getSpineRes(), "spine_par/role/protagonist");
    Protagonist* model = Protagonist::create(SHOW_MODE_DRESSING, true, true);
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->getSkeleton(), nullptr);
    ModelSlots slots;
    // A copy, so the names added below don't change the list held by slots. A name that arrives
    // twice is merely looked up twice.
    SlotNames names = slots.getHideSlots();
    for (int kind : {1041, 1042, 1043, 1044}) {
        const SlotNames& pieces = slots.collisionSlots(kind);
        names.insert(names.end(), pieces.begin(), pieces.end());
    }
    for (const char* extra : {"hair_1", "hair_2", "hair_3", "hair_4", "makeup_1", "makeup_2", "makeup_3", "shadow"})
        names.push_back(extra);
    for (const std::string& name : names) EXPECT_NE(model->getSkeleton()->findSlot(name), nullptr) << name;
}

TEST_F(ShippedRolesTest, EverySampleItemHasItsFirstPicture) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    PropList all;
    PropManager::getInstance()->getAllProps(all);
    ASSERT_GE(all.size(), 150u);
    for (const Prop* prop : all) {
        const char* part = PropManager::getPropNameBySort(prop->getSort());
        ASSERT_NE(part, nullptr) << prop->getId();
        // The picture number is the last two digits of the id: 104007 % 100 is 7, which gives
        // "7_1.png" in the folder of its part.
        const std::string name = engine::formatString("dress/props/%s/%d_1.png", part, prop->getId() % 100);
        EXPECT_TRUE(files->isFileExist(name)) << name;
        EXPECT_TRUE(files->isFileExist("res-normal/" + name)) << name;
    }
    // These pictures are named outright instead of being derived from an item. They go through the
    // texture cache, so each must load as an image and not just exist.
    for (const char* name : {"dress/props/hair/0_1.png", "dress/props/makeup/0_1.png", "dress/props/shoes/0_1.png",
                             "dress/props/top/0_1.png", "dress/props/bottoms/0_1.png", "dress/props/bottoms/0_2.png",
                             "dress/props/bottoms/0_4.png", "dress/shadow_2.png"})
        EXPECT_NE(engine::TextureCache::getInstance()->addImage(name), nullptr) << name;
}

}  // namespace
