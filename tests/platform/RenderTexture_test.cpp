/*
 * Draws nodes into an off-screen texture and reads the result back pixel by pixel. A capture goes
 * from beginWithClear or begin through visitNode to end, and the picture is read only after that,
 * through newImage, the texture or a saved file. The tests cover clearing, drawing over an earlier
 * picture, nesting, PNG export, refused input and which way up the result is shown. Where
 * orientation matters they read with pixelUp, which counts rows from the bottom.
 */
#include "platform/graphics/RenderTexture.h"

#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "platform/core/Log.h"
#include "platform/graphics/LayerColor.h"
#include "platform/graphics/Sprite.h"

using namespace engine;
using testsupport::GraphicsTest;
using testsupport::pixelUp;

namespace {
const Color4B kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kClear(0, 0, 0, 0);

// Compares exactly, alpha included, and stops at the first difference. An image without pixels
// would pass.
bool allPixels(const Image* image, const Color4B& color) {
    for (int y = 0; y < image->getHeight(); ++y)
        for (int x = 0; x < image->getWidth(); ++x)
            if (!(image->getPixel(x, y) == color)) return false;
    return true;
}
}  // namespace

class RenderTextureTest : public GraphicsTest {};

TEST_F(RenderTextureTest, ACaptureOfARedColourLayerIsRed) {
    LayerColor* layer = LayerColor::create(kRed, 30, 20);
    auto image = render(layer, 30, 20);
    EXPECT_TRUE(allPixels(image.get(), kRed));
}

TEST_F(RenderTextureTest, ACaptureOfNothingIsTransparent) {
    RenderTexture* target = RenderTexture::create(16, 9, PixelFormat::RGBA8888, 0x88F0);
    ASSERT_NE(target, nullptr);
    target->beginWithClear(0, 0, 0, 0);
    // An empty node draws nothing, so the clear colour has to be what remains.
    target->visitNode(Node::create());
    target->end();
    Image* image = target->newImage();
    EXPECT_EQ(image->getWidth(), 16);
    EXPECT_EQ(image->getHeight(), 9);
    EXPECT_TRUE(allPixels(image, kClear));
    // The caller owns the image that newImage returns and has to release it.
    image->release();
    EXPECT_EQ(target->getDepthStencilFormat(), 0x88F0u);
}

TEST_F(RenderTextureTest, BeginWithoutAClearKeepsWhatWasDrawnBefore) {
    RenderTexture* target = RenderTexture::create(2, 1);
    LayerColor* left = LayerColor::create(kRed, 1, 1);
    LayerColor* right = LayerColor::create(kBlue, 1, 1);
    right->setPosition(1, 0);
    target->beginWithClear(0, 0, 0, 0);
    target->visitNode(left);
    target->end();
    // This pass starts without clearing, so the red pixel has to survive while the blue one is
    // added beside it.
    target->begin();
    target->visitNode(right);
    target->end();
    Image* both = target->getTexture()->toImage();
    EXPECT_EQ(both->getPixel(0, 0), kRed);
    EXPECT_EQ(both->getPixel(1, 0), kBlue);
    // Clear components run from 0 to 1, so a 1 for green and alpha reads back as 255.
    target->beginWithClear(0, 1, 0, 1);
    target->end();
    EXPECT_EQ(target->getTexture()->toImage()->getPixel(0, 0), Color4B(0, 255, 0, 255));
}

TEST_F(RenderTextureTest, NestedTargetsDrawIntoTheInnermost) {
    RenderTexture* outer = RenderTexture::create(1, 1);
    RenderTexture* inner = RenderTexture::create(1, 1);
    outer->beginWithClear(0, 0, 0, 0);
    // Opens a second capture while the first is still open. Ending it must hand drawing back to
    // the outer target, or the blue layer would land in the wrong texture.
    inner->beginWithClear(0, 0, 0, 0);
    inner->visitNode(LayerColor::create(kRed, 1, 1));
    inner->end();
    outer->visitNode(LayerColor::create(kBlue, 1, 1));
    outer->end();
    EXPECT_EQ(inner->getTexture()->toImage()->getPixel(0, 0), kRed);
    EXPECT_EQ(outer->getTexture()->toImage()->getPixel(0, 0), kBlue);
}

// The parameter says whether the file is saved with its alpha channel.
class RenderTextureSave : public RenderTextureTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RenderTextureSave, WritesAPngUnderTheWritablePath) {
    const bool withAlpha = GetParam();
    RenderTexture* target = RenderTexture::create(3, 2);
    target->beginWithClear(0, 0, 0, 0);
    // Partly transparent on purpose: alpha 100 comes back as 100 when saved with alpha and as 255
    // without, while the colour stays 10, 20, 30 in both files.
    target->visitNode(LayerColor::create(Color4B(10, 20, 30, 100), 3, 2));
    target->end();
    ASSERT_TRUE(target->saveToFile("model.png", withAlpha));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(tempDir + "model.png"));
    EXPECT_EQ(back.getWidth(), 3);
    EXPECT_EQ(back.getPixel(2, 1), Color4B(10, 20, 30, withAlpha ? 100 : 255));
}

INSTANTIATE_TEST_SUITE_P(Alpha, RenderTextureSave, ::testing::Bool());

TEST_F(RenderTextureTest, RefusesOtherFormatsAndPathsLeavingTheWritableFolder) {
    RenderTexture* target = RenderTexture::create(1, 1);
    for (const char* name : {"shot.jpg", "../escape.png", "", "noextension"}) {
        // A new capture for each name, so that a message from an earlier refusal cannot satisfy a
        // later check.
        LogCapture capture;
        EXPECT_FALSE(target->saveToFile(name)) << name;
        EXPECT_GE(capture.lines().size(), 1u) << name;
    }
    EXPECT_FALSE(fileExists(tempDir + "shot.jpg"));
}

TEST_F(RenderTextureTest, AFormatWithoutAlphaEndsOpaque) {
    RenderTexture* target = RenderTexture::create(1, 1, PixelFormat::RGB888);
    // Cleared to alpha 0, yet read back as 255, because RGB888 has no channel to keep it in.
    target->beginWithClear(0, 0, 0, 0);
    target->end();
    EXPECT_EQ(target->getTexture()->toImage()->getPixel(0, 0), Color4B(0, 0, 0, 255));
}

TEST_F(RenderTextureTest, BadSizesGiveNull) {
    LogCapture capture;
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(10, -1), nullptr);
    // One message for each failed create: the zero width and the negative height make two.
    EXPECT_EQ(capture.count("bad size"), 2u);
}

TEST_F(RenderTextureTest, ItsSpriteShowsThePictureUprightAndItsNodeCentresIt) {
    // Red in the top row of a 2 x 2 target, then the target shown in another.
    RenderTexture* target = RenderTexture::create(2, 2);
    LayerColor* top = LayerColor::create(kRed, 2, 1);
    // With y pointing up, a layer one pixel high at y = 1 fills the upper row.
    top->setPosition(0, 1);
    target->beginWithClear(0, 0, 0, 0);
    target->visitNode(top);
    target->end();
    Sprite* copy = Sprite::createWithSpriteFrame(target->getSprite()->getSpriteFrame());
    // Placed by its lower-left corner at the origin, the 2 x 2 sprite covers the whole 2 x 2
    // target.
    copy->setAnchorPoint(Vec2(0, 0));
    auto viaSprite = render(copy, 2, 2);
    EXPECT_EQ(pixelUp(viaSprite.get(), 0, 1), kRed);
    EXPECT_EQ(pixelUp(viaSprite.get(), 0, 0), kClear);
    target->setPosition(2, 2);  // centred on (2, 2): covers 1..3
    // The red row of the picture lands at y = 2 and its clear row at y = 1, while x = 0 lies
    // outside it.
    auto viaNode = render(target, 4, 4);
    EXPECT_EQ(pixelUp(viaNode.get(), 1, 2), kRed);
    EXPECT_EQ(pixelUp(viaNode.get(), 1, 1), kClear);
    EXPECT_EQ(pixelUp(viaNode.get(), 0, 2), kClear);
}

TEST_F(RenderTextureTest, CapturingANodeLikeTheCaptureHelpersDo) {
    // Scale, anchor and position set for the capture, restored afterwards by
    // the caller: the node's middle lands on the target's middle plus offset.
    LayerColor* body = LayerColor::create(kRed, 10, 10);
    // Makes the position refer to the anchor point, here the middle, instead of the lower-left
    // corner.
    body->setIgnoreAnchorPointForPosition(false);
    body->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The middle is at x = 8, so the body spans 3 to 13 and is cut off at the target's right edge:
    // columns 0 to 2 stay clear and 3 to 9 are red.
    body->setPosition(10 / 2 + 3, 10 / 2);
    RenderTexture* target = RenderTexture::create(10, 10, PixelFormat::RGBA8888, 0x88F0);
    target->beginWithClear(0, 0, 0, 0);
    target->visitNode(body);
    target->end();
    target->getTexture()->setAntiAliasTexParameters();
    Image* image = target->newImage();
    EXPECT_EQ(pixelUp(image, 2, 5), kClear);
    EXPECT_EQ(pixelUp(image, 3, 5), kRed);
    EXPECT_EQ(pixelUp(image, 9, 5), kRed);
    EXPECT_TRUE(target->getTexture()->isAntiAlias());
    image->release();
}
