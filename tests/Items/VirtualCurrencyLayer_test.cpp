// The currency bar: panels chosen by mask, amounts that follow the stores'
// notices, the two daily exchanges through the confirmation, the free store,
// the floating amount and the fly-in of granted currency.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Items/CurrencyStores.h"
#include "Items/Energy.h"
#include "Items/VirtualCurrencyLayer.h"
#include "Popups/PopTipTwoTextLayer.h"
#include "TessoFramework/AdaptScreenManager.h"
#include "Welfare/FreeStoreLayer.h"
#include "platform/core/Director.h"
#include "platform/graphics/Sprite.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "support/ShippedScreenFixture.h"

namespace {

using Strings = std::vector<std::string>;

// Puts a bar into a layer of its own below the running scene. The two parents matter: the free
// store opens in that layer and leaves with it, while confirmations and floating amounts hang on
// the scene and outlive it.
class VirtualCurrencyLayerTest : public testsupport::ShippedScreenTest {
protected:
    // Overwrites screen, so a test that adds several bars removes the old screen first; otherwise
    // two bars would be on stage and a tap by name could meet either.
    VirtualCurrencyLayer* addBar(int mask) {
        screen = engine::Layer::create();
        scene->addChild(screen);
        VirtualCurrencyLayer* bar = VirtualCurrencyLayer::create(mask);
        EXPECT_NE(bar, nullptr);
        screen->addChild(bar);
        return bar;
    }
    // Gives the text the panel shows, not the store's amount, so tests can tell the two apart
    // while icons are in flight. The placeholder makes a missing panel fail a comparison instead
    // of crashing.
    static std::string amountOf(VirtualCurrencyLayer* bar, const std::string& panel) {
        engine::ui::CheckBox* box = bar->getPanel(panel);
        auto* text = box ? dynamic_cast<engine::ui::Text*>(box->findByName("txt_1")) : nullptr;
        return text ? text->getString() : "<no panel>";
    }
    // Looks at direct children alone and returns the first of type T, or null. Passing the scene
    // or the screen therefore also checks where a popup was attached.
    template <class T>
    static T* popupOn(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    static std::string textIn(engine::Node* popup, const std::string& name) {
        auto* text = dynamic_cast<engine::ui::Text*>(popup->findByName(name));
        return text ? text->getString() : "<none>";
    }
    // The running scene's confirmation, answered with its "确定" button.
    void confirmExchange() {
        // A failed ASSERT leaves just this helper, not the calling test, which goes on to its own
        // checks.
        auto* popup = popupOn<PopTipTwoTextLayer>(scene);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(tap("btn_yes"));
    }
    // The confirmation's "out" clip is over and it is gone.
    void letPopupClose() { step(kOutFrames); }
    // In steps of 60 to the second, so a third of a second.
    static constexpr int kOutFrames = 20;
    // Not an owning pointer: the scene holds the layer, and after removeFromParent it must not be
    // used until addBar sets it again.
    engine::Layer* screen = nullptr;
};

// The bits are food 1, coin 2, gold 4, diamond 8 and energy 16, and panels follow that order. So
// 28 = 4 + 8 + 16 gives gold, diamond, energy, and 25 = 1 + 8 + 16 gives food, diamond, energy.
TEST_F(VirtualCurrencyLayerTest, TheMaskChoosesUpToFourPanelsInBitOrder) {
    const struct {
        int mask;
        Strings panels;
        std::string firstIcon;
    } cases[] = {
        {28, {"btn_gold", "btn_diamond", "btn_energy"}, "ui_public/icon/gold.png"},
        {2, {"btn_coin"}, "ui_public/icon/currency.png"},
        {25, {"btn_food", "btn_diamond", "btn_energy"}, "ui_public/icon/pet_food.png"},
        // Five bits, four slots: energy, the last, gets no panel.
        {31, {"btn_food", "btn_coin", "btn_gold", "btn_diamond", "btn_energy"}, "ui_public/icon/pet_food.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        VirtualCurrencyLayer* bar = addBar(c.mask);
        EXPECT_EQ(bar->getPanelNames(), c.panels);
        // Counts the currencies asked for, not the slots filled: mask 31 gives 5 although four
        // panels are visible.
        EXPECT_EQ(bar->getShownCount(), static_cast<int>(c.panels.size()));
        engine::Node* holder = bar->getRootNode()->findByName("Panel_1");
        ASSERT_NE(holder, nullptr);
        const auto& slots = holder->getChildren();
        ASSERT_EQ(slots.size(), 4u);
        for (size_t i = 0; i < slots.size(); ++i) {
            if (i < c.panels.size() && i < 4) {
                EXPECT_TRUE(slots[i]->isVisible());
                // A used slot is renamed after its currency, which is what lets tap and getPanel
                // find it by name.
                EXPECT_EQ(slots[i]->getName(), c.panels[i]);
            } else {
                EXPECT_FALSE(slots[i]->isVisible()) << "slot " << i + 1;
                // An unused slot keeps its name from the layout: with mask 2 the coin takes the
                // first slot and btn_2 to btn_4 stay hidden.
                EXPECT_EQ(slots[i]->getName(), "btn_" + std::to_string(i + 1));
            }
        }
        auto* icon = dynamic_cast<engine::ui::ImageView*>(slots[0]->findByName("icon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getFileName(), c.firstIcon);
        // Mask 31 has the energy bit, yet its panel is null because the four slots are taken by
        // then.
        EXPECT_EQ(bar->getPanel("btn_energy") != nullptr, c.mask == 28 || c.mask == 25);
        // Takes this bar off the stage before the next mask adds its own.
        screen->removeFromParent();
    }
}

TEST_F(VirtualCurrencyLayerTest, AmountsFollowTheStoresNoticesInCompactForm) {
    VirtualCurrencyLayer* bar = addBar(28);
    EXPECT_EQ(bar->getName(), VirtualCurrencyLayer::kNodeName);
    const struct {
        int gold;
        std::string shown;
    } cases[] = {{9999, "9999"}, {10000, "1.0w"}, {25500, "2.5w"}, {19999, "1.9w"}, {123456, "12.3w"}, {0, "0"}};
    // From 10000 on the amount is shown in units of ten thousand with one decimal, cut off and not
    // rounded: 19999 gives 1.9w, 25500 gives 2.5w.
    for (const auto& c : cases) {
        // Starts from zero so that the amount added is also the total shown.
        Gold::getInstance()->setGold(0);
        Gold::getInstance()->updateGold(c.gold);
        EXPECT_EQ(amountOf(bar, "btn_gold"), c.shown) << c.gold;
    }
    // Spends the whole starting amount of 50.
    Diamond::getInstance()->updateDiamond(-50);
    EXPECT_EQ(amountOf(bar, "btn_diamond"), "0");
}

TEST_F(VirtualCurrencyLayerTest, EnergyShowsValueOverCapEvenAboveIt) {
    VirtualCurrencyLayer* bar = addBar(28);
    EXPECT_EQ(amountOf(bar, "btn_energy"), "60/60");
    // True lets the gain pass the cap: 60 + 18 = 78. The cap in the text stays 60.
    Energy::getInstance()->updateEnergy(18, true);
    EXPECT_EQ(amountOf(bar, "btn_energy"), "78/60");
}

TEST_F(VirtualCurrencyLayerTest, OnStageItObservesAndIsAdaptedForTheNotchAndOffStageNeither) {
    VirtualCurrencyLayer* bar = addBar(12);
    // Keeps the bar alive once its screen is removed, so it can still be asked what it shows.
    engine::RefPtr<VirtualCurrencyLayer> held(bar);
    EXPECT_EQ(AdaptScreenManager::getInstance()->registeredCount(), 1u);
    screen->removeFromParent();
    EXPECT_EQ(AdaptScreenManager::getInstance()->registeredCount(), 0u);
    Gold::getInstance()->updateGold(5000);
    // 1000 is the amount drawn while the bar was on stage; the store itself has already moved on
    // to 6000.
    EXPECT_EQ(amountOf(bar, "btn_gold"), "1000") << "a bar off stage hears no notice";
    EXPECT_FALSE(bar->onBackKeyDown());
}

TEST_F(VirtualCurrencyLayerTest, OnANotchedScreenTheLayoutRootMovesDownFifty) {
    // Set before the bar is added, because the bar is adapted as it goes on stage.
    tessoFramework::IPHONE_X = true;
    VirtualCurrencyLayer* bar = addBar(28);
    EXPECT_FLOAT_EQ(bar->getRootNode()->getPosition().x, 0);
    EXPECT_FLOAT_EQ(bar->getRootNode()->getPosition().y, -50);
}

// An exchange costs 30 diamonds and one chance and gives 60 energy. The first row lacks both
// diamonds and chances and gets the diamond tip, which fixes the order of the two checks; 29 and
// 30 are the two sides of the price.
TEST_F(VirtualCurrencyLayerTest, EnergyExchangeChecksDiamondsFirstThenTheChancesLeft) {
    const struct {
        int diamonds;
        int chances;
        std::string tip;
        int diamondsAfter, energyAfter, chancesAfter;
    } cases[] = {
        {29, 0, "钻石不够哦", 29, 60, 0},
        {29, 3, "钻石不够哦", 29, 60, 3},
        {30, 0, "明日再来哦", 30, 60, 0},
        // Energy may pass the cap.
        {30, 1, "", 0, 120, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.diamonds) + " diamonds, " + std::to_string(c.chances) + " left");
        addBar(28);
        Diamond::getInstance()->setDiamond(c.diamonds);
        Energy::getInstance()->replaceConverChance();
        // The line above restores the three daily chances, and this takes off the difference: for
        // one chance left, 1 - 3 = -2.
        Energy::getInstance()->updateConvertChance(c.chances - 3);
        ASSERT_TRUE(tap("btn_energy"));
        auto* popup = popupOn<PopTipTwoTextLayer>(scene);
        ASSERT_NE(popup, nullptr);
        // The confirmation opens even when the exchange will be refused; the checks come after the
        // answer.
        EXPECT_EQ(textIn(popup, "Text_1"), "花费30钻石兑换60体力");
        EXPECT_EQ(textIn(popup, "Text_2"), "(每天3次机会，还剩" + std::to_string(c.chances) + "次机会)");
        confirmExchange();
        // An empty tip means the exchange went through.
        EXPECT_EQ(tipText(), c.tip);
        EXPECT_EQ(Diamond::getInstance()->getDiamond(), c.diamondsAfter);
        // 60 + 60 = 120 in the last row; a refusal leaves energy, diamonds and chances as they
        // were.
        EXPECT_EQ(Energy::getInstance()->getEnergyValue(), c.energyAfter);
        EXPECT_EQ(Energy::getInstance()->getConvertChance(), c.chancesAfter);
        letPopupClose();
        EXPECT_EQ(popupOn<PopTipTwoTextLayer>(scene), nullptr) << "the answer closes the confirmation";
        step(150);  // the tip goes, so the next one shows
        screen->removeFromParent();
        // Back to 60 for the next row, whatever the exchange added.
        Energy::getInstance()->updateEnergy(60 - Energy::getInstance()->getEnergyValue(), true);
    }
}

TEST_F(VirtualCurrencyLayerTest, GoldExchangeSpendsTenDiamondsForThreeThousandGold) {
    VirtualCurrencyLayer* bar = addBar(12);
    ASSERT_TRUE(tap("btn_gold"));
    auto* popup = popupOn<PopTipTwoTextLayer>(scene);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textIn(popup, "Text_1"), "花费10钻石兑换3000金币");
    EXPECT_EQ(textIn(popup, "Text_2"), "(每天3次机会，还剩3次机会)");
    // "取消" sits on the left, "确定" on the right.
    EXPECT_NE(popup->getRootNode()->findByName("btn_no"), nullptr);
    EXPECT_EQ(textIn(popup->getRootNode()->findByName("btn_yes"), "txt"), "确定");
    confirmExchange();
    // 50 - 10 = 40 diamonds, 1000 + 3000 = 4000 gold, and one of three chances used.
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 40);
    EXPECT_EQ(Gold::getInstance()->getGold(), 4000);
    EXPECT_EQ(Gold::getInstance()->getConvertChance(), 2);
    // The panels are read as well, since both stores changed and the bar has to follow both
    // notices.
    EXPECT_EQ(amountOf(bar, "btn_gold"), "4000");
    EXPECT_EQ(amountOf(bar, "btn_diamond"), "40");
}

// The gold exchange has a price of 10, so 9 diamonds fail on the price, while 10 pass it and then
// fail on the chances.
TEST_F(VirtualCurrencyLayerTest, GoldExchangeRefusalsAtItsOwnPriceOnlyShowTheTip) {
    const struct {
        int diamonds;
        int chances;
        std::string tip;
    } cases[] = {{9, 3, "钻石不够哦"}, {10, 0, "明日再来哦"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.diamonds) + " diamonds, " + std::to_string(c.chances) + " left");
        addBar(12);
        Diamond::getInstance()->setDiamond(c.diamonds);
        Gold::getInstance()->replaceConverChance();
        Gold::getInstance()->updateConvertChance(c.chances - 3);
        ASSERT_TRUE(tap("btn_gold"));
        confirmExchange();
        EXPECT_EQ(tipText(), c.tip);
        EXPECT_EQ(Diamond::getInstance()->getDiamond(), c.diamonds);
        EXPECT_EQ(Gold::getInstance()->getGold(), 1000);
        // A refusal must not use up a chance.
        EXPECT_EQ(Gold::getInstance()->getConvertChance(), c.chances);
        // Long enough for the confirmation to close and the tip to go, so the next row starts on a
        // free screen.
        step(150);
        screen->removeFromParent();
    }
}

TEST_F(VirtualCurrencyLayerTest, CancellingTheExchangeChangesNothing) {
    addBar(12);
    ASSERT_TRUE(tap("btn_gold"));
    ASSERT_TRUE(tap("btn_no"));
    letPopupClose();
    EXPECT_EQ(popupOn<PopTipTwoTextLayer>(scene), nullptr);
    // Still the starting 50 diamonds and 3 chances.
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 50);
    EXPECT_EQ(Gold::getInstance()->getConvertChance(), 3);
}

TEST_F(VirtualCurrencyLayerTest, ASecondConfirmationWaitsForTheFirstAndFindsNoExchangeLeft) {
    VirtualCurrencyLayer* bar = addBar(28);
    Diamond::getInstance()->setDiamond(100);
    // 3 - 2 leaves a single chance, so a second exchange would show up in the amounts below.
    Energy::getInstance()->updateConvertChance(-2);
    // Called directly instead of through a tap, so the second click reaches the bar even though a
    // confirmation is already open.
    bar->checkboxClick(bar->getPanel("btn_energy"), engine::ui::CheckBox::EventType::SELECTED);
    PopTipTwoTextLayer* first = popupOn<PopTipTwoTextLayer>(scene);
    bar->checkboxClick(bar->getPanel("btn_energy"), engine::ui::CheckBox::EventType::UNSELECTED);
    size_t confirmations = 0;
    // Adds 1 for each direct child of the scene that is a confirmation.
    for (engine::Node* child : scene->getChildren()) confirmations += dynamic_cast<PopTipTwoTextLayer*>(child) != nullptr;
    EXPECT_EQ(confirmations, 1u) << "one confirmation at a time";
    step();
    confirmExchange();
    // Right after the answer the first confirmation is still on the scene playing its way out, and
    // it is the one found; it goes in letPopupClose.
    EXPECT_EQ(popupOn<PopTipTwoTextLayer>(scene), first);
    EXPECT_EQ(Energy::getInstance()->getConvertChance(), 0);
    EXPECT_EQ(tipText(), "");
    letPopupClose();
    bar->checkboxClick(bar->getPanel("btn_energy"), engine::ui::CheckBox::EventType::SELECTED);
    step();
    // The confirmation opens again with no chance left, and the answer brings the tip instead of
    // an exchange.
    confirmExchange();
    EXPECT_EQ(tipText(), "明日再来哦");
    // 100 - 30 = 70, and energy 60 + 60 = 120 below: one exchange, although the button was
    // confirmed twice.
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 70) << "30 diamonds spent once";
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 120);
}

TEST_F(VirtualCurrencyLayerTest, DiamondCoinAndFoodPanelsOpenTheFreeStoreInTheBarsParent) {
    for (const char* panel : {"btn_diamond", "btn_coin", "btn_food"}) {
        SCOPED_TRACE(panel);
        VirtualCurrencyLayer* bar = addBar(kCurrencyDiamond | kCurrencyCoin | kCurrencyFood);
        // Captured by reference in the callback, so it has to outlive the taps on this bar; the
        // screen is removed before the loop turn ends.
        std::vector<std::string> toggles;
        bar->setCheckCallback([&](engine::Ref* sender, engine::ui::CheckBox::EventType) {
            toggles.push_back(dynamic_cast<engine::Node*>(sender)->getName());
        });
        // Clears the calls of the previous panel, so the one click sound counted below belongs to
        // this tap.
        engine::SimpleAudioEngine::getInstance()->clearCalls();
        ASSERT_TRUE(tap(panel));
        // Searched on the screen, the bar's parent, and not on the scene where confirmations go.
        auto* store = popupOn<FreeStoreLayer>(screen);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->getLocalZOrder(), FreeStoreLayer::kZOrder);
        // The callback hears the tap once, with the tapped panel as sender, even though the bar
        // opens the store itself.
        EXPECT_EQ(toggles, Strings{panel});
        EXPECT_EQ(effectsPlayed("sounds/ui/bt_common.mp3"), 1u);
        screen->removeFromParent();
    }
}

TEST_F(VirtualCurrencyLayerTest, TheFreeStoresOwnBarOpensNothingButStillClicks) {
    VirtualCurrencyLayer* bar = addBar(29);
    // Turns off opening the store while the panel still takes the touch, which is why the click
    // sound is expected below.
    bar->setShowFreeStoreBtnTouchEnable(false);
    ASSERT_TRUE(tap("btn_diamond"));
    EXPECT_EQ(popupOn<FreeStoreLayer>(screen), nullptr);
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_common.mp3"), 1u);
}

TEST_F(VirtualCurrencyLayerTest, FloatingAmountIsSignedAndRisesForTwoSeconds) {
    VirtualCurrencyLayer* bar = addBar(28);
    const struct {
        int amount;
        std::string text;
    } cases[] = {{12, "+12"}, {1, "+1"}, {0, "-0"}, {-3, "-3"}};
    for (const auto& c : cases) {
        engine::Label* label = bar->showText(c.amount, engine::Vec2(100, 200), engine::Vec2(0.5f, 0.5f),
                                             engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        // The label hangs on the scene and not on the bar, so it does not depend on the bar
        // staying on stage.
        EXPECT_EQ(label->getParent(), scene);
        EXPECT_EQ(label->getLocalZOrder(), 200);
        EXPECT_EQ(label->getFontFile(), "ui_public/fangsongya.TTF");
        // The label removes itself at the end; this reference keeps it readable for the last two
        // checks.
        engine::RefPtr<engine::Label> held(label);
        // Two seconds are 120 steps, and one more lets the removal happen.
        step(121);
        // Risen by 100 from its start at 200.
        EXPECT_FLOAT_EQ(label->getPosition().y, 300);
        EXPECT_EQ(label->getParent(), nullptr);
    }
}

// The store and the panel part ways here: the store has the full grant from the first moment,
// while the panel holds back what is still in flight and adds a share per landing.
TEST_F(VirtualCurrencyLayerTest, FlyInChangesTheStoreAtOnceAndCountsUpAsTheIconsLand) {
    VirtualCurrencyLayer* bar = addBar(28);
    bar->addVirtualCurrencyDiamondWithAction(12, engine::Vec2(320, 480));
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 62) << "granted before any icon moves";
    size_t icons = 0;
    for (engine::Node* child : bar->getChildren())
        if (dynamic_cast<engine::Sprite*>(child) && child->getLocalZOrder() == VirtualCurrencyLayer::kFlyLocalZOrder) {
            ++icons;
            EXPECT_FLOAT_EQ(child->getGlobalZOrder(), VirtualCurrencyLayer::kFlyGlobalZOrder);
            // Icons start invisible, because each waits for its own delay before it appears.
            EXPECT_EQ(child->getOpacity(), 0);
        }
    EXPECT_EQ(icons, 5u);
    Strings seen{amountOf(bar, "btn_diamond")};
    // Icon i lands 0.1 i + 0.5 + 0.75 + 0.25 s after the start: 1.5 s, then every 0.1 s.
    for (int landing = 0; landing < 5; ++landing) {
        // 1.5 s are 90 steps, plus one so the landing has been handled; after that 0.1 s are 6
        // steps.
        step(landing == 0 ? 91 : 6);
        seen.push_back(amountOf(bar, "btn_diamond"));
    }
    // 12 over five icons is 2 each, and the last one brings the remainder too: 58 + 4 = 62.
    // Without that the panel would stop at 60.
    EXPECT_EQ(seen, (Strings{"50", "52", "54", "56", "58", "62"}));
    // One sound of each kind per icon, five in all.
    EXPECT_EQ(effectsPlayed("sounds/ui/coin_out.mp3"), 5u);
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_folder.mp3"), 5u);
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 62);
}

TEST_F(VirtualCurrencyLayerTest, LeavingTheScreenMidFlightLosesNothing) {
    VirtualCurrencyLayer* bar = addBar(12);
    bar->addVirtualCurrencyGoldWithAction(600, engine::Vec2(320, 480));
    // One second, before the first landing at 1.5 s, so the whole 600 is still in flight.
    step(60);
    screen->removeFromParent();
    // Runs past the time the last icon would have landed, to show that nothing is added twice or
    // touched after the bar has left.
    step(120);
    EXPECT_EQ(Gold::getInstance()->getGold(), 1600);
}

TEST_F(VirtualCurrencyLayerTest, AnotherNoticeMidFlightKeepsTheUnlandedPartHeldBack) {
    VirtualCurrencyLayer* bar = addBar(12);
    bar->addVirtualCurrencyGoldWithAction(500, engine::Vec2(320, 480));
    Gold::getInstance()->updateGold(7);
    // The store holds 1507, but 500 is still in flight, so the panel shows 1507 - 500 = 1007.
    // Showing the store's amount here would make the later landings count past it.
    EXPECT_EQ(amountOf(bar, "btn_gold"), "1007");
    // The last of five icons lands after 0.4 + 1.5 = 1.9 s, or 114 steps, so 120 cover them all.
    step(120);
    EXPECT_EQ(amountOf(bar, "btn_gold"), "1507");
}

TEST_F(VirtualCurrencyLayerTest, EnergyFlyInStopsAtTheCapUnlessAllowedAndTheCountNeverOvershoots) {
    VirtualCurrencyLayer* bar = addBar(28);
    // Down to 55, which leaves room for just 5 below the cap.
    Energy::getInstance()->updateEnergy(-5, false);
    // Of the 20 offered, 5 fit under the cap. The panel must hold back those 5 and not 20, or it
    // would show 40 at first.
    bar->addVirtualCurrencyEnergyWithAction(20, engine::Vec2(320, 480), false);
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 60);
    EXPECT_EQ(amountOf(bar, "btn_energy"), "55/60");
    step(120);
    // The count ends at the energy gained, not at 55 + 20 = 75.
    EXPECT_EQ(amountOf(bar, "btn_energy"), "60/60");
    // With true the same 20 pass the cap in full: 60 + 20 = 80.
    bar->addVirtualCurrencyEnergyWithAction(20, engine::Vec2(320, 480), true);
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 80);
    step(120);
    EXPECT_EQ(amountOf(bar, "btn_energy"), "80/60");
}

TEST_F(VirtualCurrencyLayerTest, ACurrencyWithoutAPanelChangesWithoutAnimation) {
    // Mask 2 shows coins alone, so there is no food panel for icons to fly to.
    VirtualCurrencyLayer* bar = addBar(2);
    const size_t before = bar->getChildrenCount();
    bar->addVirtualCurrencyFoodWithAction(7, engine::Vec2(320, 480));
    // The store still gets the grant: 10 + 7 = 17.
    EXPECT_EQ(Food::getInstance()->getFood(), 17);
    // No icon was added as a child of the bar.
    EXPECT_EQ(bar->getChildrenCount(), before);
}

TEST_F(VirtualCurrencyLayerTest, WithoutItsLayoutFileTheBarIsStillMadeAndGrantsStillReachTheStores) {
    // Points the resources at the test's own folder, where the layout is not found; done before
    // addBar, since the bar loads it when it is made.
    engine::FileUtils::getInstance()->setResourceRoot(tempDir());
    VirtualCurrencyLayer* bar = addBar(28);
    ASSERT_NE(bar, nullptr);
    // No root and no panels, so the calls below run through the paths that have nothing to draw
    // on.
    EXPECT_EQ(bar->getRootNode(), nullptr);
    EXPECT_EQ(bar->getPanel("btn_diamond"), nullptr);
    bar->addVirtualCurrencyDiamondWithAction(12, engine::Vec2(320, 480));
    Gold::getInstance()->updateGold(5);
    // Lets the time of a fly-in pass, so anything left running without a panel would show itself
    // here.
    step(120);
    // 50 + 12 = 62, and the gold below is 1000 + 5: grants do not depend on the bar being able to
    // show them.
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 62);
    EXPECT_EQ(Gold::getInstance()->getGold(), 1005);
}

}  // namespace
