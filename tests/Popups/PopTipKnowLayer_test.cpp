// The notice popup on its shipped layout: shown in the caller's node, closed
// only by its button, and its second function never run.
#include "Popups/PopTipKnowLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Popups/PopupTablesFixture.h"
#include "platform/input/InputInjector.h"

namespace {

using Strings = std::vector<std::string>;

class PopTipKnowLayerTest : public popuptest::PopupTablesTest {};

TEST_F(PopTipKnowLayerTest, OnlyItsButtonClosesItAndTheSecondFunctionNeverRuns) {
    engine::Node* parent = stageNode();
    Strings calls;
    PopTipKnowLayer* popup = PopTipKnowLayer::showInNode(
        parent, "体力不足", [&] { calls.push_back("know"); }, [&] { calls.push_back("other"); });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), parent);
    EXPECT_EQ(popup->getLocalZOrder(), PopTipKnowLayer::kZOrder);
    EXPECT_EQ(textOf(popup->getRootNode(), "Text_1"), "体力不足");
    step(20);

    engine::InputInjector::tap(engine::Vec2(320, 60));  // the background, below the panel
    step(30);
    EXPECT_FALSE(popup->isClosing());
    EXPECT_TRUE(calls.empty());

    ASSERT_TRUE(tap("btn_konw"));
    EXPECT_EQ(calls, Strings{"know"});
    EXPECT_TRUE(popup->isClosing());
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_common.mp3"), 1u);
    step(kOutFrames);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(calls, Strings{"know"});
}

TEST_F(PopTipKnowLayerTest, WithoutAParentNothingIsMade) {
    EXPECT_EQ(PopTipKnowLayer::showInNode(nullptr, "x", nullptr, nullptr), nullptr);
}

}  // namespace
