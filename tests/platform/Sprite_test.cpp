#include "platform/graphics/Sprite.h"

#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "platform/core/Log.h"
#include "platform/graphics/SpriteFrame.h"

using namespace engine;
using testsupport::GraphicsTest;
using testsupport::pixelUp;

namespace {
const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kClear(0, 0, 0, 0);
const Color4B kBox(255, 0, 255, 255);
}  // namespace

class SpriteTest : public GraphicsTest {};

TEST_F(SpriteTest, ShowsItsPictureCentredOnItsPosition) {
    Sprite* sprite = Sprite::create("graphics/quad2x2.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
    EXPECT_FALSE(sprite->isPictureMissing());
    sprite->getTexture()->setAliasTexParameters();
    sprite->setPosition(3, 3);
    auto image = render(sprite, 6, 6);
    EXPECT_EQ(pixelUp(image.get(), 2, 3), kRed);
    EXPECT_EQ(pixelUp(image.get(), 3, 3), kGreen);
    EXPECT_EQ(pixelUp(image.get(), 2, 2), kBlue);
    EXPECT_EQ(pixelUp(image.get(), 1, 3), kClear);
}

TEST_F(SpriteTest, TransformOpacityAndFlipsCombine) {
    // Under a parent moved by (2, 0) and scaled twice, turned a quarter
    // clockwise, flipped on x, at half opacity.
    Node* parent = Node::create();
    parent->setPosition(2, 0);
    parent->setScale(2);
    Sprite* sprite = Sprite::create("graphics/quad2x2.png");
    sprite->getTexture()->setAliasTexParameters();
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setRotation(90);
    sprite->setFlippedX(true);
    sprite->setOpacity(128);
    parent->addChild(sprite);
    auto image = render(parent, 8, 8);
    // Flipped: green red / white blue; turned clockwise about the lower-left
    // corner it spans x 2..6, y -4..0 in the parent: off the picture. Move it up.
    EXPECT_EQ(pixelUp(image.get(), 3, 0).a, 0);
    parent->setPosition(2, 8);
    image = render(parent, 8, 8);
    // Turned clockwise, the shown top-left (green, stored top-right) goes to
    // the top-right, the shown top-right (red) to the bottom-right.
    EXPECT_EQ(pixelUp(image.get(), 5, 7), Color4B(0, 255, 0, 128));
    EXPECT_EQ(pixelUp(image.get(), 5, 4), Color4B(255, 0, 0, 128));
    EXPECT_EQ(pixelUp(image.get(), 2, 4), Color4B(0, 0, 255, 128));
    EXPECT_EQ(pixelUp(image.get(), 2, 7), Color4B(255, 255, 255, 64));
}

TEST_F(SpriteTest, AFailedLoadIsDetectableAndDrawsAnOutlinedBox) {
    {
        LogCapture capture;
        EXPECT_EQ(Sprite::create("graphics/absent.png"), nullptr);
        EXPECT_TRUE(capture.contains("graphics/absent.png"));
    }
    Sprite* sprite = Sprite::create("graphics/quad2x2.png");
    sprite->setContentSize(Size(8, 8));
    EXPECT_FALSE(sprite->setTexture("graphics/absent.png"));
    EXPECT_TRUE(sprite->isPictureMissing());
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
    sprite->setPosition(6, 6);
    auto image = render(sprite, 12, 12);
    // The box spans 2..10; its outline is two pixels wide across each edge.
    for (int x : {1, 2, 9, 10}) EXPECT_EQ(pixelUp(image.get(), x, 6), kBox) << x;
    for (int x : {0, 3, 6, 8, 11}) EXPECT_EQ(pixelUp(image.get(), x, 6), kClear) << x;
    EXPECT_EQ(pixelUp(image.get(), 6, 1), kBox);
    // A sprite that never asked for a picture draws nothing.
    Sprite* empty = Sprite::create();
    empty->setContentSize(Size(8, 8));
    empty->setPosition(6, 6);
    EXPECT_EQ(pixelUp(render(empty, 12, 12).get(), 2, 6), kClear);
}

TEST_F(SpriteTest, ChangingTheTextureTakesTheNewPictureAndSize) {
    Sprite* sprite = Sprite::create("graphics/quad2x2.png");
    ASSERT_TRUE(sprite->setTexture("graphics/rgb3x1.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(3, 1));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 3, 1));
    sprite->setAnchorPoint(Vec2(0, 0));
    EXPECT_EQ(pixelUp(render(sprite, 3, 1).get(), 2, 0), Color4B(70, 80, 90, 255));
}

TEST_F(SpriteTest, SpriteFramesShowPartOfATextureAtTheirOffset) {
    // A 1 x 1 piece (green) of an untrimmed 3 x 3 picture, offset right and down.
    SpriteFrame* frame = SpriteFrame::create("graphics/quad2x2.png", Rect(1, 0, 1, 1));
    ASSERT_NE(frame, nullptr);
    frame->setOriginalSize(Size(3, 3));
    frame->setOffset(Vec2(1, -1));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(3, 3));
    sprite->setAnchorPoint(Vec2(0, 0));
    auto image = render(sprite, 3, 3);
    EXPECT_EQ(pixelUp(image.get(), 2, 0), kGreen);
    EXPECT_EQ(pixelUp(image.get(), 1, 1), kClear);
    // The frame a sprite reports shows the same picture in another sprite.
    Sprite* copy = Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    copy->setAnchorPoint(Vec2(0, 0));
    EXPECT_EQ(pixelUp(render(copy, 3, 3).get(), 2, 0), kGreen);
}
