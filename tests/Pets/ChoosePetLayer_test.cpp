// The pet chooser on its shipped layout over the fixture pet tables: the
// panels for one, two and four unlocked pets, the selection and the dressing
// pet, the bonus lines (a missing or short record too), the locked tip,
// confirming and cancelling, and the visit to the pet house and back.
#include <gtest/gtest.h>

#include "Pets/ChoosePetLayer.h"
#include "Pets/PetHouseFixture.h"
#include "Items/PropManager.h"
#include "Pets/PetUpgradeCfg.h"
#include "TessoFramework/SceneTestSupport.h"
#include "platform/core/Director.h"

namespace {

// Shows the chooser in the fixture's scene and reads the result from its node tree, from the pet
// manager and from the callbacks it ran. A test sets the pets' levels with unlockAt, then calls
// openChooser; the panel helpers read through the layer it stores, so they can't be used before
// that. Taps go through the layout's buttons, and the chosen pet is checked both in the layer and
// in the stored dressing pet, which must agree.
class ChoosePetLayerTest : public pettest::PetHouseTest {
protected:
    void SetUp() override {
        PetHouseTest::SetUp();
        finishGuide({39});
        // With no dressing pet stored at the start, a 703 read later can only come from the
        // chooser.
        pets()->setDressCalculatePet(0);
    }
    void TearDown() override {
        // The reference is dropped before the base fixture tears down, so the layer isn't kept
        // alive past it.
        chooser = nullptr;
        PetHouseTest::TearDown();
    }
    ChoosePetLayer* openChooser() {
        // The callbacks only append their names, so a test can check their order as well as that
        // they ran.
        chooser = ChoosePetLayer::showInNode(
            scene, [this] { calls.push_back("close"); }, [this] { calls.push_back("confirm"); });
        // EXPECT and not ASSERT, because a function that returns a value can't hold a fatal
        // assertion; a null chooser still reaches the caller.
        EXPECT_NE(chooser.get(), nullptr);
        step(30);
        return chooser.get();
    }
    engine::Node* panel(int n) const { return chooser->getRootNode()->findByName("Panel_" + std::to_string(n)); }
    std::string panelText(int n, const char* name) const { return textOf(panel(n)->findByName(name)); }
    bool panelShows(int n, const char* name) const { return shown(panel(n)->findByName(name)); }
    // A hidden line reads "<hidden>", which tells it from a line that is shown but empty.
    std::string intro(int n) const {
        engine::Node* line = chooser->getRootNode()->findByName("txt_intro" + std::to_string(n));
        return shown(line) ? textOf(line) : "<hidden>";
    }
    // Returns 0 when no panel is marked and -1 when several are: marks on 1 and 3 give 1, then -1.
    // Comparing with a panel number thus also proves that the mark is unique.
    int selectedPanel() const {
        int found = 0;
        for (int n = 1; n <= 4; ++n)
            if (panelShows(n, "pitch_on")) found = found ? -1 : n;
        return found;
    }

    // Holds the layer after it leaves the scene, so that its null parent can still be checked.
    engine::RefPtr<ChoosePetLayer> chooser;
    std::vector<std::string> calls;
};

TEST_F(ChoosePetLayerTest, UnlockedPetsComeFirstInTheFixedOrder) {
    // Nothing is locked again between the cases, so each list has to contain the pets of the case
    // before it. Unlocked pets take the first panels and the locked ones follow, both in the order
    // 703, 701, 702, 704: with 703 and 702 unlocked, 701 and 704 fill panels 3 and 4.
    const struct {
        std::vector<int> unlocked;
        std::vector<int> panels;
    } cases[] = {
        {{703}, {703, 701, 702, 704}},
        {{703, 702}, {703, 702, 701, 704}},
        {{703, 701, 702, 704}, {703, 701, 702, 704}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unlocked.size());
        // Pet 701 goes to level 3 because its fixture record has no feature at level 2, and
        // Sprite_1 is expected on every unlocked panel below.
        for (int pet : c.unlocked) unlockAt(pet, pet == 701 ? 3 : 2);
        openChooser();
        EXPECT_EQ(chooser->getUnlockedPets(), c.unlocked);
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(n);
            const int pet = c.panels[n - 1];
            const bool unlocked = n <= static_cast<int>(c.unlocked.size());
            EXPECT_EQ(panelText(n, "txt_name"), PetManager::getPetCnName(pet));
            EXPECT_EQ(pictureOf(panel(n)->findByName("pet")), ChoosePetLayer::getPetPicPath(pet));
            EXPECT_EQ(panelShows(n, "bg_lock"), !unlocked);
            EXPECT_EQ(panelText(n, "txt_lv"), unlocked ? "Lv:" + std::to_string(pets()->getPetLevel(pet)) : "Lv:0");
            EXPECT_EQ(panelShows(n, "Sprite_1"), unlocked);
        }
        EXPECT_EQ(selectedPanel(), 1);
        // The old chooser leaves the scene before the next case opens its own.
        chooser->removeFromParent();
        step();
    }
}

TEST_F(ChoosePetLayerTest, OpeningSelectsTheDogAndWritesItsBonus) {
    unlockAt(703, 5);
    openChooser();
    EXPECT_EQ(chooser->getSelectedPet(), 703);
    EXPECT_EQ(pets()->getDressCalculatePet(), 703) << "stored before any touch";
    EXPECT_EQ(pictureOf(panel(1)->findByName("Sprite_1")), "ui_public/store/feature/1003.png");
    EXPECT_EQ(pictureOf(panel(1)->findByName("Sprite_2")), "ui_public/store/feature/1004.png");
    PetUpgradeCfg* record = pets()->getPetCurLevelUpgradeData(703);
    EXPECT_EQ(intro(1), record->getPartCnName() + "得分增加");
    // 0.53 has no exact binary form, so a percent that was cut off instead of rounded could read
    // 52.
    EXPECT_EQ(intro(2), "53%");
    EXPECT_EQ(intro(3), std::string(PropManager::getFeatureName(1003)) + "属性增加");
    EXPECT_EQ(intro(4), "5分");
    EXPECT_EQ(intro(5), std::string(PropManager::getFeatureName(1004)) + "属性增加");
    EXPECT_EQ(intro(6), "6分");
}

TEST_F(ChoosePetLayerTest, AShortOrMissingRecordLeavesItsLinesEmpty) {
    unlockAt(703, 1);  // one feature
    unlockAt(701, 1);  // no record of level 1
    openChooser();
    EXPECT_TRUE(panelShows(1, "Sprite_1"));
    EXPECT_FALSE(panelShows(1, "Sprite_2"));
    EXPECT_EQ(intro(4), "1分");
    EXPECT_EQ(intro(5), "<hidden>");
    EXPECT_EQ(intro(6), "<hidden>");
    // Pet 701 is unlocked, but without a record for its level the panel looks like a locked one's:
    // no feature picture and "Lv:0".
    EXPECT_FALSE(panelShows(2, "Sprite_1"));
    EXPECT_EQ(panelText(2, "txt_lv"), "Lv:0");
    // The missing record doesn't stop the selection; it hides all six lines, while the short
    // record above hid only the second feature's two.
    ASSERT_TRUE(tap("Button_2"));
    EXPECT_EQ(pets()->getDressCalculatePet(), 701);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(intro(n), "<hidden>") << n;
}

TEST_F(ChoosePetLayerTest, ALockedPetTipsAndKeepsTheSelection) {
    unlockAt(703, 2);
    unlockAt(702, 2);
    openChooser();
    // The panels hold 703, 702, 701, 704 here, so Button_2 is the unlocked 702 and Button_3 the
    // locked 701.
    ASSERT_TRUE(tap("Button_2"));
    EXPECT_EQ(chooser->getSelectedPet(), 702);
    EXPECT_EQ(selectedPanel(), 2);
    ASSERT_TRUE(tap("Button_3"));
    EXPECT_EQ(tipText(), ChoosePetLayer::kLockedTip);
    EXPECT_EQ(chooser->getSelectedPet(), 702);
    EXPECT_EQ(pets()->getDressCalculatePet(), 702);
}

TEST_F(ChoosePetLayerTest, ConfirmRunsBothCallbacksAndTheChooserGoesHalfASecondLater) {
    unlockAt(703, 2);
    openChooser();
    ASSERT_TRUE(tap("btn_2"));
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm", "close"}));
    // Hidden at once but still in the scene; 0.6 s then passes the half-second delay with a small
    // margin.
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_NE(chooser->getParent(), nullptr);
    seconds(0.6f);
    EXPECT_EQ(chooser->getParent(), nullptr);
}

TEST_F(ChoosePetLayerTest, TheBackgroundCancelsWithoutConfirming) {
    unlockAt(703, 2);
    openChooser();
    touchBackground();
    EXPECT_EQ(calls, (std::vector<std::string>{"close"}));
    // Cancelling undoes nothing, since the pet was already stored when the chooser opened.
    EXPECT_EQ(pets()->getDressCalculatePet(), 703) << "the last selection stays";
}

TEST_F(ChoosePetLayerTest, ThePetHouseIsPushedAndPopsBackToARefilledChooser) {
    unlockAt(703, 2);
    unlockAt(701, 2);
    openChooser();
    ASSERT_TRUE(tap("Button_2"));
    // Taken before the push, so the checks don't depend on how many scenes the fixture has
    // stacked.
    const size_t depth = director()->getSceneStackSize();
    ASSERT_TRUE(tap("btn_1"));
    step(5);
    ASSERT_EQ(director()->getSceneStackSize(), depth + 1);
    EXPECT_EQ(scenetest::runnerName(director()->getRunningScene()), "PetScene");
    auto* petHouse = dynamic_cast<PetScene*>(director()->getRunningScene()->getMainLayer());
    ASSERT_NE(petHouse, nullptr);
    EXPECT_TRUE(petHouse->isPushed());
    // The house opens the popup by itself, on the pet selected in the chooser and with the upgrade
    // tab in front.
    auto* popup = dynamic_cast<PetUpgradeTravelLayer*>(petHouse->getChildByName(PetUpgradeTravelLayer::kName));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPetId(), 701);
    EXPECT_TRUE(popup->isUpgradeTabChosen());
    // The cat grows a level in the house.
    unlockAt(701, 3);
    engine::Node* back = engine::InputInjector::findTapTarget("btn_back");
    ASSERT_NE(back, nullptr);
    // Its lower half: the currency bar's food box covers the upper.
    engine::InputInjector::tap(engine::InputInjector::centreOf(back) - engine::Vec2(0, 30));
    step(5);
    EXPECT_EQ(director()->getSceneStackSize(), depth);
    // The same scene object is back, not a new one. "Lv:3" shows that the panels were read again,
    // and the selection returns to panel 1 although 701 was chosen before the visit.
    EXPECT_EQ(director()->getRunningScene(), scene);
    EXPECT_EQ(panelText(2, "txt_lv"), "Lv:3");
    EXPECT_EQ(selectedPanel(), 1);
    EXPECT_EQ(pets()->getDressCalculatePet(), 703);
}

}  // namespace
