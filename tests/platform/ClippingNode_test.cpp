#include "platform/graphics/ClippingNode.h"

#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "platform/graphics/LayerColor.h"
#include "platform/graphics/Sprite.h"

using namespace engine;
using testsupport::GraphicsTest;
using testsupport::pixelUp;

namespace {
const Color4B kRed(255, 0, 0, 255), kClear(0, 0, 0, 0);

// A 4 x 4 clipping node at the origin over a red 4 x 4 layer, clipped by a
// stencil picture whose left half is opaque and right half transparent.
ClippingNode* clippedRed(float threshold, bool inverted) {
    Sprite* stencil = Sprite::create("graphics/stencil4x4.png");
    stencil->setAnchorPoint(Vec2(0, 0));
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(threshold);
    clip->setInverted(inverted);
    clip->addChild(LayerColor::create(kRed, 4, 4));
    return clip;
}
}  // namespace

class ClippingNodeTest : public GraphicsTest {};

TEST_F(ClippingNodeTest, TheAlphaThresholdAndInversionChooseWhatShows) {
    struct Case {
        float threshold;
        bool inverted;
        bool left, right;
    } cases[] = {
        {0.0f, false, true, false},  // only the opaque half of the picture
        {1.0f, false, true, true},   // every pixel the stencil covers
        {0.0f, true, false, true},
        {1.0f, true, false, false},
    };
    for (const Case& c : cases) {
        auto image = render(clippedRed(c.threshold, c.inverted), 4, 4);
        const std::string label = std::to_string(c.threshold) + (c.inverted ? " inverted" : "");
        for (int y = 0; y < 4; ++y) {
            EXPECT_EQ(pixelUp(image.get(), 1, y), c.left ? kRed : kClear) << label;
            EXPECT_EQ(pixelUp(image.get(), 2, y), c.right ? kRed : kClear) << label;
        }
    }
}

TEST_F(ClippingNodeTest, WithoutAStencilNothingShowsUnlessInverted) {
    ClippingNode* clip = ClippingNode::create();
    clip->addChild(LayerColor::create(kRed, 2, 2));
    EXPECT_EQ(pixelUp(render(clip, 2, 2).get(), 0, 0), kClear);
    clip->setInverted(true);
    EXPECT_EQ(pixelUp(render(clip, 2, 2).get(), 0, 0), kRed);
}

TEST_F(ClippingNodeTest, NestedClipsIntersectAndEndWithTheirNode) {
    // Outer clip: the left half (x 0..2). Inner clip: the bottom row band
    // y 0..1 of a 4 x 4 layer. A sibling drawn after both is not clipped.
    ClippingNode* outer = clippedRed(0.0f, false);
    outer->removeAllChildren();
    ClippingNode* inner = ClippingNode::create(LayerColor::create(kRed, 4, 1));
    inner->addChild(LayerColor::create(kRed, 4, 4));
    outer->addChild(inner);
    Node* root = Node::create();
    root->addChild(outer);
    LayerColor* after = LayerColor::create(Color4B(0, 0, 255, 255), 1, 1);
    after->setPosition(3, 3);
    root->addChild(after);
    auto image = render(root, 4, 4);
    EXPECT_EQ(pixelUp(image.get(), 0, 0), kRed);
    EXPECT_EQ(pixelUp(image.get(), 1, 0), kRed);
    EXPECT_EQ(pixelUp(image.get(), 2, 0), kClear);  // outside the outer clip
    EXPECT_EQ(pixelUp(image.get(), 0, 1), kClear);  // outside the inner clip
    EXPECT_EQ(pixelUp(image.get(), 3, 3), Color4B(0, 0, 255, 255));
}

TEST_F(ClippingNodeTest, TheStencilRunsWithTheClippingNode) {
    Scene* scene = runScene();
    Node* stencil = Node::create();
    ClippingNode* clip = ClippingNode::create(stencil);
    EXPECT_FALSE(stencil->isRunning());
    scene->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    Node* replacement = Node::create();
    clip->setStencil(replacement);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(replacement->isRunning());
    clip->removeFromParent();
    EXPECT_FALSE(replacement->isRunning());
}
