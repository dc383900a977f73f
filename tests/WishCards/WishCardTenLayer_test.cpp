/*
 * Checks the reveal of ten drawn cards, built straight from a list of props and a matching list of
 * first-new marks, with no draw behind it. Since the reveal only shows props, a test that checks
 * counts sets them beforehand and expects them unchanged. Cards are turned through the layer's
 * check box handler or all at once through the skip button, and the popups, badges, lights and
 * buttons are read afterwards. Node names count cards from 1 while the lists count from 0, so card
 * 2 is entry 1.
 */
#include "WishCards/WishCardTenLayer.h"

#include <gtest/gtest.h>

#include "CardScreenFixture.h"
#include "platform/files/FileUtils.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/CheckBox.h"

namespace {

using wishtest::CardScreenTest;
using Ids = std::vector<int>;

// Shipped props: 101017 rarity 1, 101019 rarity 2, 101021 rarity 3, 101018 rarity 4; 101003 a part of suit 5003.
constexpr int kCommon = 101017, kRare = 101019, kVeryRare = 101021, kStar = 101018;

class WishCardTenLayerTest : public CardScreenTest {
protected:
    // The reveal of ten props with the draw's first-new marks, laid out (the opening clip over).
    WishCardTenLayer* reveal(const Ids& ids, const std::vector<bool>& firstNew) {
        // The order of ids decides the cards: the first id lands on card 1. The marks must follow
        // the same order.
        PropList props;
        for (int id : ids) props.pushBack(PropManager::getInstance()->getPropConfig(id));
        WishCardTenLayer* layer = WishCardTenLayer::show(stageNode(), props, firstNew, [this] { ++callbacks; });
        step(120);
        return layer;
    }
    // Gives null when no node has that name or the node is not a check box.
    static engine::ui::CheckBox* card(WishCardTenLayer* layer, int n) {
        return dynamic_cast<engine::ui::CheckBox*>(layer->findByName("CheckBox_" + std::to_string(n)));
    }
    static engine::Node* cell(WishCardTenLayer* layer, int n) { return layer->findByName("PropNode_" + std::to_string(n)); }
    // Calls the handler directly instead of tapping, so it gets through even when the card no
    // longer takes touches. That is how a second turn of the same card can be tried.
    void turn(WishCardTenLayer* layer, int n) {
        layer->onCheckBoxClick(card(layer, n), engine::ui::CheckBox::EventType::SELECTED);
        step();
    }
    static bool shown(WishCardTenLayer* layer, const char* name) { return layer->findByName(name)->isVisible(); }
    int callbacks = 0;
};

// Entries 1 and 4 hold the new prop, which puts it on cards 2 and 5; the mark list below is true
// at entry 1 alone.
const Ids kTenWithANewPropOnCards2And5 = {kCommon, kRare, kCommon, kCommon, kRare, kCommon, kCommon, kCommon, kCommon, kCommon};
const std::vector<bool> kFirstNewOnCard2 = {false, true, false, false, false, false, false, false, false, false};

TEST_F(WishCardTenLayerTest, ANewPropOnTwoCardsShowsItsPopupAndBadgeOnItsFirstCardOnly) {
    // As the draw left it: the new prop counted once, the others owned before.
    PropManager::getInstance()->updatePropCount(kRare, 1);
    PropManager::getInstance()->updatePropCount(kCommon, 1);
    // Both ways of opening the cards must give the same single popup; they differ in the badge,
    // which appears when card 2 is turned by hand but not when it is skipped.
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "turned one by one");
        WishCardTenLayer* layer = reveal(kTenWithANewPropOnCards2And5, kFirstNewOnCard2);
        EXPECT_TRUE(shown(layer, "btn_skip"));
        EXPECT_FALSE(shown(layer, "btn_back"));
        Ids popups;
        if (skip) {
            layer->onButtonClick(layer->findByName("btn_skip"), engine::ui::Widget::TouchEventType::ENDED);
            step();
            popups = dismissObtained();
            EXPECT_FALSE(cell(layer, 2)->findByName("get_new_1")->isVisible()) << "no badge on a skipped card";
        } else {
            for (int n = 1; n <= 10; ++n) {
                turn(layer, n);
                // Popups are dismissed after each turn and gathered over all ten, so an extra one
                // from card 5 would show up as a second id in the list.
                for (int id : dismissObtained()) popups.push_back(id);
            }
            EXPECT_TRUE(cell(layer, 2)->findByName("get_new_1")->isVisible());
            EXPECT_FALSE(cell(layer, 5)->findByName("get_new_1")->isVisible());
        }
        EXPECT_EQ(popups, Ids{kRare});
        EXPECT_EQ(PropManager::getInstance()->getPropConfig(kRare)->getCounts(), 1) << "the reveal only shows";
        EXPECT_EQ(layer->getTurnedCount(), 10);
        EXPECT_TRUE(shown(layer, "btn_back"));
        EXPECT_FALSE(shown(layer, "btn_skip"));
        // Removing the layer's parent takes the layer off with it, and the second round builds its
        // own reveal.
        layer->getParent()->removeFromParent();
        step();
    }
}

TEST_F(WishCardTenLayerTest, TenOwnedPropsTurnWithoutPopupsAndTheBackButtonShowsAfterTheTenth) {
    PropManager::getInstance()->updatePropCount(kCommon, 1);
    // Round brackets matter here: they make ten copies of the id, while braces would make a list
    // of two numbers, 10 and the id.
    WishCardTenLayer* layer = reveal(Ids(10, kCommon), std::vector<bool>(10, false));
    for (int n = 1; n <= 10; ++n) {
        // Checked before each turn, so on the last pass nine cards are open and the button must
        // still be hidden.
        EXPECT_FALSE(shown(layer, "btn_back")) << n;
        turn(layer, n);
        EXPECT_EQ(openPopup<PopPropGetLayer>(), nullptr);
        EXPECT_TRUE(card(layer, n)->isSelected());
        EXPECT_FALSE(card(layer, n)->isTouchEnabled()) << "a card turns once";
    }
    // Card 3 is already open; turning it again must not push the count to 11.
    turn(layer, 3);
    EXPECT_EQ(layer->getTurnedCount(), 10);
    EXPECT_TRUE(shown(layer, "btn_back"));
    EXPECT_EQ(PropManager::getInstance()->getPropConfig(kCommon)->getCounts(), 1);
}

TEST_F(WishCardTenLayerTest, TurningSomeThenSkippingTurnsOnlyTheRest) {
    // Marks on entries 0 and 2 make the rare prop on card 1 and the star prop on card 3 new.
    const std::vector<bool> firstNew = {true, false, true, false, false, false, false, false, false, false};
    WishCardTenLayer* layer = reveal({kRare, kCommon, kStar, kCommon, kCommon, kCommon, kCommon, kCommon, kCommon, kCommon}, firstNew);
    turn(layer, 1);
    EXPECT_EQ(dismissObtained(), Ids{kRare});
    layer->onButtonClick(layer->findByName("btn_skip"), engine::ui::Widget::TouchEventType::ENDED);
    step();
    // The rare prop is not shown again, because card 1 was already open when the rest were
    // skipped.
    EXPECT_EQ(dismissObtained(), Ids{kStar});
    EXPECT_EQ(layer->getTurnedCount(), 10);
}

TEST_F(WishCardTenLayerTest, TheLightEffectFollowsTheRarity) {
    // The first four cards hold rarities 1 to 4 in order, so in the cases below a card's number is
    // also its rarity: none for 1, "card_2" for 2 and 3, "card_1" for 4.
    WishCardTenLayer* layer = reveal({kCommon, kRare, kVeryRare, kStar, kCommon, kCommon, kCommon, kCommon, kCommon, kCommon},
                                     std::vector<bool>(10, false));
    const struct {
        int card;
        const char* animation;
    } cases[] = {{1, nullptr}, {2, "card_2"}, {3, "card_2"}, {4, "card_1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        turn(layer, c.card);
        engine::skeleton::SkeletonAnimation* light = childOf<engine::skeleton::SkeletonAnimation>(card(layer, c.card));
        if (!c.animation) {
            EXPECT_EQ(light, nullptr);
            // Without a light there is no animation, scale or order to check.
            continue;
        }
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->getCurrent()->getAnimationName(), c.animation);
        EXPECT_FLOAT_EQ(light->getScale(), 2.3f);
        EXPECT_EQ(light->getLocalZOrder(), -1);
    }
}

TEST_F(WishCardTenLayerTest, TheBackKeyLeavesItOpenAndTheBackButtonClosesItAfterItsClip) {
    WishCardTenLayer* layer = reveal(Ids(10, kCommon), std::vector<bool>(10, false));
    back();
    // The key goes on to the Java side, unlike in the single-card reveal, which consumes it and
    // leaves this count at 0.
    EXPECT_EQ(javaBackCount, 1);
    EXPECT_NE(layer->getParent(), nullptr);
    // Opens all the cards, which brings up the back button used next.
    layer->onButtonClick(layer->findByName("btn_skip"), engine::ui::Widget::TouchEventType::ENDED);
    // Keeps a reference of its own, so the layer can still be asked for its parent after closing
    // has detached it.
    engine::RefPtr<WishCardTenLayer> held(layer);
    layer->onButtonClick(layer->findByName("btn_back"), engine::ui::Widget::TouchEventType::ENDED);
    step();
    EXPECT_EQ(callbacks, 0) << "after \"out\"";
    // One frame was too early for the callback; these 40 more carry the closing clip to its end,
    // where the callback runs and the layer leaves its parent.
    step(40);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(WishCardTenLayerTest, TheBackdropIsOnePictureByEitherName) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string viaSearchPath = files->fullPathForFilename(WishCardTenLayer::kBackdrop);
    // Two failed lookups would both be empty and compare equal, so the path is first shown to
    // exist.
    EXPECT_FALSE(viaSearchPath.empty());
    EXPECT_EQ(viaSearchPath, files->fullPathForFilename("res-normal/bg/chouka.jpg"));
}

}  // namespace
