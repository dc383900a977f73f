// The level-up popup: old and new level and caps, the stored cap, the
// celebration skeleton, and the reward popup that a tap opens (showing the
// energy the level-up granted, storing nothing).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Items/Energy.h"
#include "Items/LevelManager.h"
#include "Items/LevelUpgradeLayer.h"
#include "Popups/CongratulationLayer.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"
#include "support/ShippedScreenFixture.h"

namespace {

class LevelUpgradeLayerTest : public testsupport::ShippedScreenTest {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        LevelManager::getInstance()->loadData();
        engine::UserDefault::getInstance()->setIntegerForKey("key_current_level", 5);
    }
    LevelUpgradeLayer* show() {
        LevelUpgradeLayer* popup = LevelUpgradeLayer::showInNode(scene, [this] { ++closes; });
        EXPECT_NE(popup, nullptr);
        step();
        return popup;
    }
    static std::string textOf(engine::Node* root, const std::string& holder, const std::string& name) {
        engine::Node* node = root->findByName(holder);
        node = node ? node->findByName(name) : nullptr;
        if (auto* text = dynamic_cast<engine::ui::Text*>(node)) return text->getString();
        if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(node)) return atlas->getString();
        return "<none>";
    }
    CongratulationLayer* reward() const {
        for (engine::Node* child : scene->getChildren())
            if (auto* found = dynamic_cast<CongratulationLayer*>(child)) return found;
        return nullptr;
    }
    int closes = 0;
};

TEST_F(LevelUpgradeLayerTest, FromFourToFiveItShowsLevelsCapsAndRewardAndStoresTheCap) {
    LevelUpgradeLayer* popup = show();
    EXPECT_EQ(popup->getLocalZOrder(), LevelUpgradeLayer::kZOrder);
    engine::Node* root = popup->getRootNode();
    EXPECT_EQ(textOf(root, "txt_lv1", "AtlasLabel_2"), "4");
    EXPECT_EQ(textOf(root, "txt_lv2", "AtlasLabel_2"), "5");
    EXPECT_EQ(textOf(root, "bg_1", "txt_up1"), "63");
    EXPECT_EQ(textOf(root, "bg_1", "txt_up2"), "64");
    EXPECT_EQ(textOf(root, "bg_2", "txt_nb"), "20");
    EXPECT_EQ(Energy::getInstance()->getEnergyLimitValue(), 64) << "stored before any tap";
    ASSERT_NE(popup->getLevelRow(), nullptr);
    EXPECT_EQ(popup->getLevelRow()->getLevel(), 5);
}

TEST_F(LevelUpgradeLayerTest, EnteringPlaysInAndTheSoundAndLoopsTheCelebration) {
    LevelUpgradeLayer* popup = show();
    ASSERT_NE(popup->getTimeline(), nullptr);
    EXPECT_TRUE(popup->getTimeline()->isPlaying());
    EXPECT_EQ(effectsPlayed("sounds/ui/lv&vector.mp3"), 1u);
    engine::Node* holder = popup->getRootNode()->findByName("Sprite_7");
    ASSERT_NE(holder, nullptr);
    engine::skeleton::SkeletonAnimation* effect = nullptr;
    for (engine::Node* child : holder->getChildren())
        if (auto* found = dynamic_cast<engine::skeleton::SkeletonAnimation*>(child)) effect = found;
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getLocalZOrder(), -1);
    EXPECT_FLOAT_EQ(effect->getPosition().x, holder->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(effect->getPosition().y, holder->getContentSize().height / 2 + 50);
    ASSERT_NE(effect->getCurrent(0), nullptr);
    step(120);
    EXPECT_NE(effect->getCurrent(0), nullptr) << "the celebration loops";
}

TEST_F(LevelUpgradeLayerTest, ATapBeforeInEndsHidesItAndOpensTheRewardWithAVideoBonus) {
    LevelUpgradeLayer* popup = show();
    ASSERT_TRUE(tap("bg"));
    EXPECT_FALSE(popup->getRootNode()->isVisible());
    EXPECT_EQ(popup->getParent(), scene) << "stays, hidden, until the reward closes";
    CongratulationLayer* shown = reward();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getDisplayMap(), (std::map<std::string, int>{{"power", 20}}));
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 60) << "the level-up granted it, not the popup";
    EXPECT_NE(shown->findByName("btn_video"), nullptr);
    EXPECT_EQ(closes, 0);
}

TEST_F(LevelUpgradeLayerTest, TheRewardStoresNothingAndClosingEndsBoth) {
    LevelUpgradeLayer* popup = show();
    engine::RefPtr<LevelUpgradeLayer> held(popup);
    const int commits = engine::UserDefault::getInstance()->commitCount();
    popup->close();
    popup->close();  // a second tap opens no second reward
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 60);
    ASSERT_NE(reward(), nullptr);
    reward()->close();
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 60);
    EXPECT_EQ(engine::UserDefault::getInstance()->commitCount(), commits) << "the popup and its reward store nothing";
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
    step(60);
    EXPECT_EQ(reward(), nullptr) << "gone after its out clip";
}

TEST_F(LevelUpgradeLayerTest, AnEmptyCloseFunctionStillRemovesThePopup) {
    LevelUpgradeLayer* popup = LevelUpgradeLayer::showInNode(scene, nullptr);
    ASSERT_NE(popup, nullptr);
    engine::RefPtr<LevelUpgradeLayer> held(popup);
    step();
    popup->close();
    ASSERT_NE(reward(), nullptr);
    reward()->close();
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(LevelUpgradeLayerTest, ALevelBeyondTheTableStillShowsTheStepAndRewards) {
    engine::UserDefault::getInstance()->setIntegerForKey("key_current_level", 61);  // the table ends at 60
    LevelUpgradeLayer* popup = show();
    engine::RefPtr<LevelUpgradeLayer> held(popup);
    EXPECT_EQ(popup->getLevelRow(), nullptr);
    engine::Node* root = popup->getRootNode();
    EXPECT_EQ(textOf(root, "txt_lv1", "AtlasLabel_2"), "60");
    EXPECT_EQ(textOf(root, "txt_lv2", "AtlasLabel_2"), "61");
    EXPECT_EQ(textOf(root, "bg_1", "txt_up2"), "120");
    EXPECT_EQ(Energy::getInstance()->getEnergyLimitValue(), 120);
    popup->close();
    ASSERT_NE(reward(), nullptr);
    reward()->close();
    EXPECT_EQ(closes, 1);
}

TEST_F(LevelUpgradeLayerTest, WithoutItsLayoutFileTheCapIsStoredAndTheCallerGoesOn) {
    LevelManager::getInstance()->getLevelData(5);  // the table is read before the files go
    engine::FileUtils::getInstance()->setResourceRoot(tempDir());
    LevelUpgradeLayer* popup = show();
    engine::RefPtr<LevelUpgradeLayer> held(popup);
    EXPECT_EQ(popup->getRootNode(), nullptr);
    EXPECT_EQ(Energy::getInstance()->getEnergyLimitValue(), 64);
    popup->close();
    EXPECT_EQ(reward(), nullptr) << "its layout is missing too";
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(LevelUpgradeLayerTest, WithoutAParentNothingIsShown) {
    EXPECT_EQ(LevelUpgradeLayer::showInNode(nullptr, nullptr), nullptr);
}

}  // namespace
