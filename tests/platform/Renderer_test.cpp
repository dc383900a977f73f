/*
 * Draws rectangles, textures, triangles and coverage masks straight into the memory of small
 * images and compares exact pixels. Most tests push an image as the target, draw, pop the target
 * and then read; the one for drawing order goes through a node tree instead. Pixels are read with
 * y counted from the bottom, which matches the coordinates given to the draw calls. The transform
 * helpers set the matrix entries by hand, so expected positions can be worked out on paper.
 */
#include "platform/graphics/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "GraphicsTestSupport.h"
#include "platform/graphics/LayerColor.h"
#include "platform/graphics/TextureCache.h"

using namespace engine;
using testsupport::GraphicsTest;
using testsupport::pixelUp;

namespace {

const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kClear(0, 0, 0, 0);

// A target of its own, drawn with the renderer directly.
struct Canvas {
    // The renderer writes here through a raw pointer, so the image has to stay alive until the
    // target is popped.
    Image* image;
    Renderer renderer;
    // Leaves the target pushed, so draw calls can follow at once; finish pops it and hands out the
    // picture.
    Canvas(int w, int h) : image(Image::createWithSize(w, h)) {
        renderer.pushTarget(image->getMutableData(), w, h);
    }
    Image* finish() {
        renderer.popTarget();
        return image;
    }
};

// Sets only the offset and relies on a new transform being the identity.
AffineTransform translate(float x, float y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

// The pair (a, b) is where the x axis goes and (c, d) where the y axis goes. For 90 degrees and
// scale 1 they are about (0, 1) and (-1, 0), so the point (3, 0) moves to (0, 3). Taking c and d
// from b and a keeps the axes equally long and at a right angle.
AffineTransform rotateScale(float degreesCounterClockwise, float scale) {
    const double r = degreesCounterClockwise * M_PI / 180.0;
    AffineTransform t;
    t.a = static_cast<float>(std::cos(r)) * scale;
    t.b = static_cast<float>(std::sin(r)) * scale;
    t.c = -t.b;
    t.d = t.a;
    return t;
}

// Collects every pixel that is not fully transparent, whatever its colour, so comparing sets
// checks the shape alone.
std::set<std::pair<int, int>> covered(const Image* image) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < image->getHeight(); ++y)
        for (int x = 0; x < image->getWidth(); ++x)
            if (pixelUp(image, x, y).a != 0) out.insert({x, y});
    return out;
}

}  // namespace

class RendererTest : public GraphicsTest {};

TEST_F(RendererTest, FillsThePixelsWhoseCentresFallInsideTheTransformedRect) {
    // A pixel is filled when its centre, half a unit in, lies inside. The rect from 0.4 to 0.6
    // holds the centre 0.5 and fills column 0, while the wider one from 0.6 to 1.4 falls between
    // 0.5 and 1.5 and fills nothing. In the turned case the rect spans x from -1 to 0 after the
    // turn, and the move by 4 takes it to column 3.
    struct Case {
        const char* name;
        AffineTransform transform;
        Rect rect;
        std::set<std::pair<int, int>> pixels;
    } cases[] = {
        {"plain", AffineTransform::IDENTITY, Rect(1, 1, 2, 1), {{1, 1}, {2, 1}}},
        {"moved", translate(2, 3), Rect(0, 0, 1, 2), {{2, 3}, {2, 4}}},
        {"scaled", rotateScale(0, 2), Rect(0, 0, 1, 1), {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        // A quarter turn counter-clockwise about the origin, then moved right.
        {"turned", translate(4, 0) * rotateScale(90, 1), Rect(0, 0, 3, 1), {{3, 0}, {3, 1}, {3, 2}}},
        {"half pixel", AffineTransform::IDENTITY, Rect(0.4f, 0, 0.2f, 1), {{0, 0}}},
        {"between centres", AffineTransform::IDENTITY, Rect(0.6f, 0, 0.8f, 1), {}},
        {"degenerate", rotateScale(0, 0), Rect(0, 0, 5, 5), {}},
        {"outside", translate(-10, -10), Rect(0, 0, 2, 2), {}},
    };
    for (const Case& c : cases) {
        // A new canvas for each case, so pixels left by one cannot count for the next.
        Canvas canvas(6, 6);
        canvas.renderer.fillRect(c.transform, c.rect, kRed);
        EXPECT_EQ(covered(canvas.finish()), c.pixels) << c.name;
    }
}

TEST_F(RendererTest, BlendsByStraightAlpha) {
    Canvas canvas(2, 1);
    canvas.renderer.fillRect(AffineTransform::IDENTITY, Rect(0, 0, 1, 1), kRed);
    // Over the opaque red pixel this keeps red at 255 and lifts green and blue from 0 to 128;
    // alpha stays 255.
    canvas.renderer.fillRect(AffineTransform::IDENTITY, Rect(0, 0, 2, 1), Color4B(255, 255, 255, 128));
    // The alphas combine as 128 + 128 * 127 / 255, which is about 192. The colour must be divided
    // by that result, or the white would come out grey.
    canvas.renderer.fillRect(AffineTransform::IDENTITY, Rect(1, 0, 1, 1), Color4B(255, 255, 255, 128));
    Image* image = canvas.finish();
    EXPECT_EQ(pixelUp(image, 0, 0), Color4B(255, 128, 128, 255));
    // Two half-covering whites over nothing: more opaque, still white.
    EXPECT_EQ(pixelUp(image, 1, 0), Color4B(255, 255, 255, 192));
}

TEST_F(RendererTest, DrawsTexturesFlippedAndTurned) {
    Texture2D* quad = TextureCache::getInstance()->addImage("graphics/quad2x2.png");
    ASSERT_NE(quad, nullptr);
    // Nearest sampling keeps the four texels pure when they are enlarged; smoothing would mix
    // neighbouring colours.
    quad->setAliasTexParameters();
    const Color4B halfWhite(255, 255, 255, 128);
    // The picture has red and green above, blue and half-transparent white below. A horizontal
    // flip therefore brings green to the top left and blue to the bottom right.
    struct Case {
        const char* name;
        bool flipX, flipY, rotated;
        Color4B topLeft, bottomRight;
    } cases[] = {
        {"as stored", false, false, false, kRed, halfWhite},
        {"flip x", true, false, false, kGreen, kBlue},
        {"flip y", false, true, false, kBlue, kGreen},
        {"both", true, true, false, halfWhite, kRed},
        // Stored turned clockwise: the shown top-left is the stored top-right.
        {"turned", false, false, true, kGreen, kBlue},
    };
    for (const Case& c : cases) {
        Canvas canvas(4, 4);
        Renderer::TextureDraw draw;
        draw.texture = quad;
        draw.textureRect = Rect(0, 0, 2, 2);
        draw.rotated = c.rotated;
        draw.dest = Rect(0, 0, 4, 4);  // scaled twice
        draw.flipX = c.flipX;
        draw.flipY = c.flipY;
        canvas.renderer.drawTexture(AffineTransform::IDENTITY, draw);
        Image* image = canvas.finish();
        EXPECT_EQ(pixelUp(image, 0, 3), c.topLeft) << c.name;
        // At twice the size each texel fills a 2 x 2 block, so this pixel has to match the corner
        // one.
        EXPECT_EQ(pixelUp(image, 1, 2), c.topLeft) << c.name;
        EXPECT_EQ(pixelUp(image, 3, 0), c.bottomRight) << c.name;
    }
}

TEST_F(RendererTest, TintAndOpacityMultiplyTheTexture) {
    Texture2D* quad = TextureCache::getInstance()->addImage("graphics/quad2x2.png");
    Canvas canvas(2, 2);
    // The tint multiplies channel by channel, and its alpha of 255 leaves the texture's own alpha
    // of 128 as it is. The red texel has no green to halve, so only the white one shows the tint's
    // 128.
    canvas.renderer.drawPicture(AffineTransform::IDENTITY, quad, Rect(0, 0, 2, 2), Color4B(255, 128, 0, 255));
    Image* image = canvas.finish();
    EXPECT_EQ(pixelUp(image, 0, 1), kRed);                       // red times (1, .5, 0)
    EXPECT_EQ(pixelUp(image, 1, 0), Color4B(255, 128, 0, 128));  // white times the tint
}

TEST_F(RendererTest, TrianglesSharingAnEdgeCoverEachPixelOnce) {
    // Two half-transparent triangles of one square: a pixel drawn twice would
    // come out more opaque, a skipped one transparent.
    Canvas canvas(4, 4);
    std::vector<TexturedVertex> v(4);
    v[0].position = Vec2(0, 0);
    v[1].position = Vec2(0, 4);
    v[2].position = Vec2(4, 4);
    v[3].position = Vec2(4, 0);
    for (auto& vertex : v) vertex.color = Color4B(0, 0, 255, 128);
    // The shared edge from v[0] to v[2] runs right through the centres of the pixels (0, 0) to (3,
    // 3), so each of those must go to exactly one triangle. Without a texture the vertex colours
    // are drawn as they are.
    canvas.renderer.drawTriangles(AffineTransform::IDENTITY, nullptr, v, {0, 1, 2, 0, 2, 3});
    Image* image = canvas.finish();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(pixelUp(image, x, y), Color4B(0, 0, 255, 128)) << x << "," << y;
}

TEST_F(RendererTest, GlobalZOrderOutranksVisitOrder) {
    Node* root = Node::create();
    LayerColor* first = LayerColor::create(kRed, 2, 2);
    LayerColor* second = LayerColor::create(kBlue, 2, 2);
    // Being added first, the red layer would end up underneath; the higher global order draws it
    // last. Back at 0 the two tie, visit order decides, and blue is on top.
    first->setGlobalZOrder(1);
    root->addChild(first);
    root->addChild(second);
    EXPECT_EQ(pixelUp(render(root, 2, 2).get(), 0, 0), kRed);
    first->setGlobalZOrder(0);
    EXPECT_EQ(pixelUp(render(root, 2, 2).get(), 0, 0), kBlue);
}

TEST_F(RendererTest, CoverageMasksScaleTheColoursAlpha) {
    // A 4x2 mask over 4x2 pixels: one texel a pixel, row 0 at the top.
    auto values = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{255, 128, 0, 255,  //
                                                                              0, 0, 0, 0});
    Canvas canvas(6, 2);
    // Moved right by one, the mask covers columns 1 to 4, and its first row appears at y = 1. A
    // value of 128 turns the colour's alpha of 255 into 128.
    canvas.renderer.drawCoverage(translate(1, 0), {values, 4, 2}, Rect(0, 0, 4, 2), kRed);
    Image* image = canvas.finish();
    EXPECT_EQ(pixelUp(image, 1, 1), kRed);
    EXPECT_EQ(pixelUp(image, 2, 1), Color4B(255, 0, 0, 128));
    EXPECT_EQ(pixelUp(image, 3, 1).a, 0);
    EXPECT_EQ(pixelUp(image, 4, 1), kRed);
    for (int x = 0; x < 6; ++x) EXPECT_EQ(pixelUp(image, x, 0).a, 0) << "the bottom row has no coverage, x=" << x;
    EXPECT_EQ(pixelUp(image, 0, 1).a, 0) << "nothing outside the rectangle";
    EXPECT_EQ(pixelUp(image, 5, 1).a, 0);
}

TEST_F(RendererTest, ACoverageMaskSmallerThanItsSizeIsIgnored) {
    // Three values for a mask that claims 2 x 2 = 4: drawing it would read past the end of the
    // buffer.
    auto values = std::make_shared<std::vector<uint8_t>>(3, 255);
    Canvas canvas(2, 2);
    canvas.renderer.drawCoverage(AffineTransform::IDENTITY, {values, 2, 2}, Rect(0, 0, 2, 2), kRed);
    canvas.renderer.drawCoverage(AffineTransform::IDENTITY, {nullptr, 2, 2}, Rect(0, 0, 2, 2), kRed);
    EXPECT_TRUE(covered(canvas.finish()).empty());
}

TEST_F(RendererTest, PixelScaleCombinesTheTargetsMappingAndTheTransform) {
    Renderer renderer;
    // Without a target the transform alone counts. Turning by 30 degrees changes no length, so the
    // scale is still 3.
    EXPECT_FLOAT_EQ(renderer.getPixelScale(rotateScale(30, 3)), 3);
    Image* image = Image::createWithSize(4, 4);
    AffineTransform toPixels;
    toPixels.a = toPixels.d = 0.5f;
    // This target maps two units to one pixel, so the scale becomes 3 * 0.5 = 1.5.
    renderer.pushTarget(image->getMutableData(), 4, 4, toPixels);
    EXPECT_FLOAT_EQ(renderer.getPixelScale(rotateScale(30, 3)), 1.5f);
    renderer.popTarget();
}

TEST_F(RendererTest, WithoutATargetNothingHappens) {
    Renderer renderer;
    renderer.fillRect(AffineTransform::IDENTITY, Rect(0, 0, 10, 10), kRed);
    renderer.popStencil();
    EXPECT_FALSE(renderer.beginStencil(0, false));
    EXPECT_FALSE(renderer.hasTarget());
    // The fillRect is counted although there was no target to write to; the stencil calls are not.
    EXPECT_EQ(renderer.getDrawCount(), 1u);
}
