// The two-text confirmation on its shipped layout: one on the running scene
// at a time, the panel that takes its own taps, the background that closes
// once without an answer, and the buttons of a closing popup.
#include "Popups/PopTipTwoTextLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Popups/PopupTablesFixture.h"
#include "platform/core/RefVector.h"
#include "platform/input/InputInjector.h"
#include "platform/ui/Button.h"

namespace {

using Strings = std::vector<std::string>;

class PopTipTwoTextLayerTest : public popuptest::PopupTablesTest {
protected:
    PopTipTwoTextLayer* open(const std::string& first) {
        PopTipTwoTextLayer* popup = PopTipTwoTextLayer::showInNode(
            first, "第二行", false, [this] { answers.push_back("yes"); }, [this] { answers.push_back("no"); });
        step(20);  // "in" is over
        return popup;
    }
    size_t popupsOnScene() const {
        size_t n = 0;
        for (engine::Node* child : scene->getChildren()) n += dynamic_cast<PopTipTwoTextLayer*>(child) != nullptr;
        return n;
    }
    Strings answers;
};

TEST_F(PopTipTwoTextLayerTest, ShowsBothTextsUnderItsNameAboveEverything) {
    PopTipTwoTextLayer* popup = open("第一行");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getName(), "popTipTwoTextLayer");
    EXPECT_EQ(popup->getLocalZOrder(), 2147483647);
    EXPECT_EQ(textOf(popup->getRootNode(), "Text_1"), "第一行");
    EXPECT_EQ(textOf(popup->getRootNode(), "Text_2"), "第二行");
    EXPECT_EQ(textOf(popup->getRootNode()->findByName("btn_yes"), "txt"), "确定");
}

TEST_F(PopTipTwoTextLayerTest, ASecondOneIsRefusedAndTheFirstStaysAsItIs) {
    PopTipTwoTextLayer* first = open("第一行");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PopTipTwoTextLayer::showInNode("另一个", "", true, nullptr, nullptr), nullptr);
    EXPECT_EQ(popupsOnScene(), 1u);
    EXPECT_EQ(textOf(first->getRootNode(), "Text_1"), "第一行");
    ASSERT_TRUE(tap("btn_yes"));
    EXPECT_EQ(answers, Strings{"yes"});
    // Still refused while the first plays "out"; welcome once it is gone.
    EXPECT_EQ(PopTipTwoTextLayer::showInNode("另一个", "", true, nullptr, nullptr), nullptr);
    step(kOutFrames);
    EXPECT_NE(PopTipTwoTextLayer::showInNode("另一个", "", true, nullptr, nullptr), nullptr);
}

TEST_F(PopTipTwoTextLayerTest, APanelTapDoesNothingAndABackgroundTapClosesOnceWithoutAnAnswer) {
    PopTipTwoTextLayer* popup = open("第一行");
    engine::RefPtr<PopTipTwoTextLayer> held(popup);
    ASSERT_TRUE(tap("Panel_1"));
    step(30);
    EXPECT_FALSE(popup->isClosing());
    EXPECT_EQ(popup->getParent(), scene);

    engine::InputInjector::tap(engine::Vec2(320, 60));  // below the panel
    step();
    EXPECT_TRUE(popup->isClosing());
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_folder.mp3"), 1u);
    // A tap that lands while it plays "out" is taken by "bg" and replays nothing.
    engine::InputInjector::tap(engine::Vec2(320, 60));
    step(kOutFrames - 1);
    EXPECT_EQ(popup->getParent(), scene);
    step();
    EXPECT_EQ(popup->getParent(), nullptr) << "removed at the end of the one \"out\"";
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_folder.mp3"), 1u);
    EXPECT_TRUE(answers.empty());
}

TEST_F(PopTipTwoTextLayerTest, AButtonOfAClosingPopupRunsNothing) {
    PopTipTwoTextLayer* popup = open("第一行");
    engine::RefPtr<PopTipTwoTextLayer> held(popup);
    auto* no = dynamic_cast<engine::ui::Button*>(popup->getRootNode()->findByName("btn_no"));
    ASSERT_TRUE(tap("btn_yes"));
    popup->onButtonClick(no, engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(answers, Strings{"yes"});
}

}  // namespace
