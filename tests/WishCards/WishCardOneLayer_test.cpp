/*
 * Checks how one drawn card is revealed on the card screen. A draw, made by pressing the button or
 * by calling wishCardOne with a callback, puts a WishCardOneLayer under the screen. Frames are
 * then stepped until its clip ends and a PopPropGetLayer shows the same prop. Dismissing that
 * popup or pressing the back key removes the reveal and runs the callback once. The draw itself
 * grants the prop, so its count has to stay at 1 throughout.
 */
#include "WishCards/WishCardOneLayer.h"

#include <gtest/gtest.h>

#include "CardScreenFixture.h"
#include "WishCards/CardFace.h"

namespace {

using wishtest::CardScreenTest;

class WishCardOneLayerTest : public CardScreenTest {
protected:
    // A draw of the diamond face from the card screen, as the player's tap makes it.
    WishCardOneLayer* drawOne(CardScene* screen) {
        press(screen, "btn_one");
        return childOf<WishCardOneLayer>(screen);
    }
    // A guided-style draw with one ticket whose callback counts its runs.
    WishCardOneLayer* drawOneCounted(CardScene*& screen) {
        // The one ticket is set before the screen opens. The screen goes back to the caller
        // through the reference, since the tests search it again after the reveal has closed.
        setTickets(true, 1);
        screen = openScreen();
        screen->wishCardOne([this] { ++callbacks; });
        return childOf<WishCardOneLayer>(screen);
    }
    int callbacks = 0;
};

TEST_F(WishCardOneLayerTest, TheClipPlaysFirstAndTapsDuringItReachNothingBelow) {
    setTickets(true, 3);
    CardScene* screen = openScreen();
    WishCardOneLayer* reveal = drawOne(screen);
    ASSERT_NE(reveal, nullptr);
    step(30);
    EXPECT_EQ(openPopup<PopPropGetLayer>(), nullptr) << "no popup before the clip ends";
    EXPECT_TRUE(tap("btn_one"));
    // Three tickets less the one drawOne spent leave 2; a second draw would leave 1.
    EXPECT_EQ(DiamondReel::getInstance()->getDiamondReel(), 2) << "the tap did not draw again";
    step(80);
    auto* popup = openPopup<PopPropGetLayer>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPropId(), reveal->getPropId());
}

TEST_F(WishCardOneLayerTest, DismissingThePopupClosesTheRevealWithoutCountingThePropAgain) {
    CardScene* screen = nullptr;
    WishCardOneLayer* reveal = drawOneCounted(screen);
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->getLocalZOrder(), WishCardOneLayer::kZOrder);
    Prop* prop = PropManager::getInstance()->getPropConfig(reveal->getPropId());
    EXPECT_EQ(prop->getCounts(), 1) << "granted by the draw, before the reveal shows it";
    EXPECT_EQ(DiamondReel::getInstance()->getDiamondReel(), 0);
    step(120);
    EXPECT_EQ(dismissObtained(), std::vector<int>{prop->getId()});
    EXPECT_EQ(prop->getCounts(), 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(childOf<WishCardOneLayer>(screen), nullptr);
}

TEST_F(WishCardOneLayerTest, TheBackKeyClosesItAtAnyMomentAndIsConsumed) {
    // Frame 10 falls within the clip, before any popup; by frame 120 the popup is up.
    for (int frames : {10, 120}) {
        SCOPED_TRACE(frames);
        callbacks = 0;
        CardScene* screen = nullptr;
        WishCardOneLayer* reveal = drawOneCounted(screen);
        ASSERT_NE(reveal, nullptr);
        // Copied now because back() removes the reveal, and the id is still needed for the count
        // and the cleanup.
        const int propId = reveal->getPropId();
        step(frames);
        back();
        EXPECT_EQ(childOf<WishCardOneLayer>(screen), nullptr);
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(javaBackCount, 0);
        // A popup still up runs the closed reveal's end: nothing more happens.
        dismissObtained();
        step(60);
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(PropManager::getInstance()->getPropConfig(propId)->getCounts(), 1) << "paid and kept";
        scene->removeAllChildren();
        step();
        // Takes the granted prop back, so a second round that draws the same one again starts from
        // 0 and ends at 1.
        PropManager::getInstance()->updatePropCount(propId, -1);
    }
}

}  // namespace
