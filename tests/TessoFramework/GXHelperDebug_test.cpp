// The utility singleton's debug overlays: inert while the switch is off, and
// the rectangle, tap square, position and scale overlays while it is on.
#include <gtest/gtest.h>

#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/graphics/LayerColor.h"
#include "platform/input/InputInjector.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"

namespace {

using engine::Vec2;

class GXHelperDebugTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = runScene();
        helper = GXHelper::getInstance();
        target = engine::Node::create();
        target->setContentSize(engine::Size(200, 100));
        // With the anchor at the corner and no position set, the node's own coordinates match the
        // scene's, so the tests can use the same numbers for overlay boxes and touch points.
        target->setAnchorPoint(Vec2(0, 0));
        scene->addChild(target);
    }
    void TearDown() override {
        // The switch lives in the shared helper, so leaving it on would bring overlays into later
        // tests.
        helper->setDebugEnable(false);
        GameTest::TearDown();
    }
    // Sends one whole touch under a single id, moving in one jump, so an overlay sees the full
    // distance as one move.
    void drag(const Vec2& from, const Vec2& to) {
        const int id = engine::InputInjector::touchBegan(from);
        engine::InputInjector::touchMoved(id, to);
        engine::InputInjector::touchEnded(id, to);
    }
    engine::LayerColor* overlay(engine::Node* parent, size_t index) {
        // Null for an index out of range or a child of another type. An empty parent is covered
        // too: a count of 0 minus 1 wraps to a huge index, which fails the comparison.
        return index < parent->getChildrenCount() ? dynamic_cast<engine::LayerColor*>(parent->getChildren()[index])
                                                  : nullptr;
    }
    // Returns nothing because gtest's fatal assertions can only be used in void functions.
    static void expectDebugColour(engine::LayerColor* layer) {
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getColor(), engine::Color3B(255, 255, 0));
        EXPECT_EQ(layer->getOpacity(), 160);
    }

    engine::Scene* scene = nullptr;
    engine::Node* target = nullptr;
    GXHelper* helper = nullptr;
};

TEST_F(GXHelperDebugTest, OverlaysAddNothingWhileTheSwitchIsOff) {
    ASSERT_FALSE(helper->isDebugEnable());
    // Counted as well as the children, since a listener left behind would not show in the node
    // tree.
    const size_t listeners = director()->getEventDispatcher()->getListenerCount();
    const size_t sceneChildren = scene->getChildrenCount();
    engine::LogCapture capture;
    helper->debugRect(engine::Rect(0, 0, 10, 10), nullptr);
    helper->debugRect(engine::Rect(0, 0, 10, 10), target);
    helper->debugEnter(Vec2(50, 50), target, [] {});
    helper->debugPosition(target, Vec2());
    helper->debugScale(target, 0.1f);
    EXPECT_EQ(scene->getChildrenCount(), sceneChildren);
    EXPECT_EQ(target->getChildrenCount(), 0u);
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), listeners);
    // Starts inside the 200 x 100 target, so an active position overlay would have moved it by
    // (20, 20).
    drag(Vec2(10, 10), Vec2(30, 30));
    EXPECT_EQ(target->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(GXHelperDebugTest, RectangleOverlayCanBeDraggedAndLogsItsBox) {
    helper->setDebugEnable(true);
    // Without a node the rectangle goes onto the running scene, where its high z order makes it
    // the last child.
    helper->debugRect(engine::Rect(10, 20, 30, 40), nullptr);
    engine::LayerColor* layer = overlay(scene, scene->getChildrenCount() - 1);
    expectDebugColour(layer);
    EXPECT_EQ(layer->getLocalZOrder(), 65534);
    EXPECT_EQ(layer->getBoundingBox().origin, Vec2(10, 20));
    EXPECT_EQ(layer->getContentSize(), engine::Size(30, 40));
    engine::LogCapture capture;
    // Moves by (5, 3), so the box goes from (10, 20) to (15, 23) and keeps its size, as the logged
    // text shows.
    drag(Vec2(25, 40), Vec2(30, 43));
    EXPECT_TRUE(capture.contains("Rect(15.0, 23.0, 30.0, 40.0);"));
}

TEST_F(GXHelperDebugTest, TapSquareCallsTheFunctionAtEachTouchEndInsideIt) {
    helper->setDebugEnable(true);
    int calls = 0;
    helper->debugEnter(Vec2(100, 50), target, [&calls] { ++calls; });
    engine::LayerColor* square = overlay(target, 0);
    expectDebugColour(square);
    EXPECT_EQ(square->getLocalZOrder(), 65534);
    // The square has sides of 100 around the given point: 100 - 50 = 50 and 50 - 50 = 0.
    EXPECT_EQ(square->getBoundingBox(), engine::Rect(50, 0, 100, 100));
    // The first two taps lie near opposite corners of the square, which spans 50 to 150 and 0 to
    // 100; the third misses at x = 160.
    engine::InputInjector::tap(Vec2(60, 10));
    engine::InputInjector::tap(Vec2(140, 90));
    engine::InputInjector::tap(Vec2(160, 50));  // outside
    EXPECT_EQ(calls, 2);
    // debugRect falls back to the scene when it gets no node, but this overlay is simply not made.
    helper->debugEnter(Vec2(0, 0), nullptr, [&calls] { ++calls; });  // needs a node
    EXPECT_EQ(target->getChildrenCount(), 1u);
}

TEST_F(GXHelperDebugTest, PositionOverlayMakesTheNodeDraggableAndLogsItFromTheReference) {
    helper->setDebugEnable(true);
    target->setPosition(Vec2(50, 50));
    helper->debugPosition(target, Vec2(10, 10));
    engine::LogCapture capture;
    // Moves by (10, 5), which takes the node from (50, 50) to (60, 55). The log subtracts the
    // reference (10, 10) and so prints (50, 45).
    drag(Vec2(60, 60), Vec2(70, 65));
    EXPECT_EQ(target->getPosition(), Vec2(60, 55));
    EXPECT_TRUE(capture.contains("Vec2(50.00f, 45.00f)"));
}

TEST_F(GXHelperDebugTest, ScaleSquaresGrowAndShrinkTheNodeByTheStep) {
    helper->setDebugEnable(true);
    helper->debugScale(target, 0.1f);
    ASSERT_EQ(target->getChildrenCount(), 2u);
    engine::LayerColor* left = overlay(target, 0);
    engine::LayerColor* right = overlay(target, 1);
    expectDebugColour(left);
    expectDebugColour(right);
    // The middle of the target is (100, 50), and the two squares sit 35 to either side of it.
    EXPECT_EQ(left->getBoundingBox(), engine::Rect(40, 25, 50, 50));   // centred at (65, 50)
    EXPECT_EQ(right->getBoundingBox(), engine::Rect(110, 25, 50, 50));  // centred at (135, 50)

    engine::LogCapture capture;
    engine::InputInjector::tap(engine::InputInjector::centreOf(right));
    EXPECT_FLOAT_EQ(target->getScaleX(), 1.1f);
    EXPECT_FLOAT_EQ(target->getScaleY(), 1.1f);
    EXPECT_TRUE(capture.contains("scaleX:1.100000, scaleY:1.100000"));
    // The squares are children of the target and grew with it, so the touch point is worked out
    // again instead of reusing the box from before.
    engine::InputInjector::tap(engine::InputInjector::centreOf(left));
    // The step is subtracted, not multiplied: 1.1 - 0.1 is back at 1.0, while a factor of 0.9
    // would give 0.99.
    EXPECT_FLOAT_EQ(target->getScaleX(), 1.0f);
    EXPECT_TRUE(capture.contains("scaleX:1.000000, scaleY:1.000000"));
}

}  // namespace
