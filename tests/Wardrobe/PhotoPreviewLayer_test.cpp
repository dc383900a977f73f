// The photo preview on the shipped layout in the 640 x 960 screen, without
// the Java side: framing, the entry and closing clips, the touch areas, the
// back key, the share listener's life and the picture's reference.
#include <gtest/gtest.h>

#include "TessoFramework/CrossPlatformAPI/socialnetwork/RXSocialNetwork.h"
#include "Wardrobe/PhotoPreviewLayer.h"
#include "platform/core/Log.h"
#include "platform/graphics/ClippingNode.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/InputInjector.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"
#include "support/SettingsOnDisk.h"
#include "support/ShippedScreenFixture.h"

namespace {

// The shipped stencil's size.
const engine::Size kFrame(440, 620);

// The share listener lives in a singleton that outlasts each test, so it is cleared on both sides
// of a test to keep one test's listener out of the next.
class PhotoPreviewLayerTest : public testsupport::ShippedScreenTest {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        RXSocialNetwork::getInstance()->setOnSocialNeworkResult(nullptr);
    }
    void TearDown() override {
        // Cleared ahead of the base class, so no listener is left while the screen is being taken
        // down.
        RXSocialNetwork::getInstance()->setOnSocialNeworkResult(nullptr);
        ShippedScreenTest::TearDown();
    }
    // The caller gets no lasting reference: the pool drops the picture at a later step unless a
    // preview or a RefPtr holds it.
    static engine::Image* picture(int width, int height) {
        return engine::Image::createWithSize(width, height, engine::Color4B(20, 40, 200, 255));
    }
    PhotoPreviewLayer* show(engine::Image* image) {
        PhotoPreviewLayer::showPhotoPreviewLayer(scene, image);
        step();
        return preview();
    }
    // Looks the layer up among the scene's children on each call, so it gives null once the
    // preview has closed. node() relies on it and may only be used while a preview is up.
    PhotoPreviewLayer* preview() const {
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<PhotoPreviewLayer*>(child)) return layer;
        return nullptr;
    }
    engine::Node* node(const std::string& name) const { return preview()->getRootNode()->findByName(name); }
    static engine::Sprite* photoOf(PhotoPreviewLayer* layer) {
        return dynamic_cast<engine::Sprite*>(layer->getClipNode()->getChildren().at(0));
    }
    // The input lock is itself a child of the scene, recognised by its tag.
    bool locked() const { return scene->getChildByTag(GXHelper::kLockTag) != nullptr; }
};

TEST_F(PhotoPreviewLayerTest, PictureFillsTheFrameUnderTheFrameWithTheLogoAtHalfSize) {
    PhotoPreviewLayer* layer = show(picture(300, 500));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), PhotoPreviewLayer::kZOrder);
    engine::Node* photos = node("photos");
    engine::ClippingNode* clip = layer->getClipNode();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), photos);
    EXPECT_EQ(clip->getPosition(), engine::Vec2(photos->getContentSize().width / 2, photos->getContentSize().height / 2));
    EXPECT_EQ(clip->getLocalZOrder(), photos->getLocalZOrder() + 100);
    EXPECT_EQ(node("photos_bg")->getLocalZOrder(), photos->getLocalZOrder() + 200);
    EXPECT_EQ(clip->getAlphaThreshold(), 0.0f);
    // The larger of the two ratios wins: 440 / 300 is about 1.47 and 620 / 500 is 1.24. The
    // picture is then about 733 high, and the part beyond 620 is cut.
    EXPECT_FLOAT_EQ(photoOf(layer)->getScale(), 440.0f / 300.0f);

    engine::Node* frame = node("photos_bg");
    engine::Sprite* logo = nullptr;
    // The logo is found by its type, as the last sprite among the frame's children.
    for (engine::Node* child : frame->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) logo = sprite;
    ASSERT_NE(logo, nullptr);
    EXPECT_FLOAT_EQ(logo->getScale(), 0.5f);
    EXPECT_EQ(logo->getAnchorPoint(), engine::Vec2(1, 0));
    // With the anchor at the lower right, this puts the logo's corner 30 left of the frame's right
    // edge and 100 above its bottom.
    EXPECT_EQ(logo->getPosition(), engine::Vec2(frame->getContentSize().width - 30, 100));
    EXPECT_TRUE(layer->getTimeline()->isPlaying());
}

TEST_F(PhotoPreviewLayerTest, EveryShapeCoversTheFrameAndIsCutNeverLetterboxed) {
    const struct {
        // Both extremes are covered: 100x1000 scales by 4.4 to 440x4400, and 1000x100 by 6.2 to
        // 6200x620. The last two have the frame's own shape and scale by 1 and 0.5.
        int width, height;
    } cases[] = {{300, 500}, {100, 1000}, {1000, 100}, {440, 620}, {880, 1240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // The layer is never put on the scene, so the framing has to be finished by create()
        // alone.
        auto* layer = PhotoPreviewLayer::create(picture(c.width, c.height));
        ASSERT_NE(layer, nullptr);
        const float scale = photoOf(layer)->getScale();
        const float shownWidth = c.width * scale, shownHeight = c.height * scale;
        EXPECT_GE(shownWidth + 0.01f, kFrame.width);
        EXPECT_GE(shownHeight + 0.01f, kFrame.height);
        // One side meets the frame exactly: the picture is no larger than it must be.
        EXPECT_TRUE(std::abs(shownWidth - kFrame.width) < 0.01f || std::abs(shownHeight - kFrame.height) < 0.01f);
    }
}

TEST_F(PhotoPreviewLayerTest, HoldsThePictureUntilItIsGone) {
    engine::RefPtr<engine::Image> image(picture(300, 500));
    step();  // the pool lets go of the new picture
    // Counted only after the pool has let go; otherwise its later release would hide the reference
    // that the preview adds.
    const unsigned before = image->getReferenceCount();
    PhotoPreviewLayer* layer = show(image.get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getImage(), image.get());
    EXPECT_EQ(image->getReferenceCount(), before + 1);
    layer->removeFromParent();
    step();
    EXPECT_EQ(image->getReferenceCount(), before);
}

TEST_F(PhotoPreviewLayerTest, NoPictureShowsNothing) {
    engine::LogCapture log;
    PhotoPreviewLayer::showPhotoPreviewLayer(scene, nullptr);
    // An image without any pixels is refused just like a null one, with the same message, so the
    // log holds two.
    PhotoPreviewLayer::showPhotoPreviewLayer(scene, engine::Image::create());
    step();
    EXPECT_EQ(preview(), nullptr);
    EXPECT_EQ(log.count("PhotoPreviewLayer: no picture to show"), 2u);
}

TEST_F(PhotoPreviewLayerTest, TouchOutsideTheFrameLocksAndClosesAfterTheClip) {
    PhotoPreviewLayer* layer = show(picture(300, 500));
    run(0.5f);
    // On the picture: swallowed, nothing happens.
    engine::InputInjector::tap(node("photos")->convertToWorldSpace(engine::Vec2(20, 20)));
    step();
    ASSERT_EQ(preview(), layer);
    EXPECT_FALSE(locked());
    EXPECT_EQ(effectsPlayed("sounds/ui/close.mp3"), 0u);

    // This point is near the top left corner of the 640 x 960 screen, clear of the picture.
    engine::InputInjector::tap(engine::Vec2(20, 940));
    step();
    EXPECT_TRUE(locked());
    EXPECT_EQ(effectsPlayed("sounds/ui/close.mp3"), 1u);
    // The layer stays until its closing clip has played, and the lock covers that time. Both are
    // gone after the half second below.
    ASSERT_EQ(preview(), layer);
    run(0.5f);
    EXPECT_EQ(preview(), nullptr);
    EXPECT_FALSE(locked());
}

TEST_F(PhotoPreviewLayerTest, BackKeyGoesToTheJavaSide) {
    show(picture(300, 500));
    engine::InputInjector::backKey();
    step();
    // The key is passed on and counted there, and the preview itself does not close.
    EXPECT_EQ(javaBackCount, 1);
    EXPECT_NE(preview(), nullptr);
}

TEST_F(PhotoPreviewLayerTest, AnyShareResultMarksTheShareOnceAndCloses) {
    // The three codes must all end the same way, so the listener may not depend on the result.
    // Each round also needs the previous preview to be gone.
    for (int code : {0, 1, -1}) {
        SCOPED_TRACE(code);
        PhotoPreviewLayer* layer = show(picture(300, 500));
        ASSERT_TRUE(tap("btn_share"));
        // This is a copy, because the call clears the listener stored in the singleton while it is
        // running.
        RXSocialNetwork::ResultCallback listener = RXSocialNetwork::getInstance()->getOnSocialNeworkResult();
        ASSERT_TRUE(listener);
        listener(code);
        // Read from the saved settings and not from memory, so the flag has to be written out by
        // the time the listener returns.
        EXPECT_EQ(testsupport::settingsOnDisk()["sharePhoto"], "1");
        EXPECT_FALSE(RXSocialNetwork::getInstance()->getOnSocialNeworkResult());
        ASSERT_EQ(preview(), layer);  // the closing clip plays first
        run(0.5f);
        EXPECT_EQ(preview(), nullptr);
        EXPECT_FALSE(locked());
    }
}

TEST_F(PhotoPreviewLayerTest, LeavingClearsTheShareListener) {
    PhotoPreviewLayer* layer = show(picture(300, 500));
    ASSERT_TRUE(tap("btn_share"));
    ASSERT_TRUE(RXSocialNetwork::getInstance()->getOnSocialNeworkResult());
    layer->removeFromParent();
    // No step runs in between, so the listener must be cleared during the removal itself. Left in
    // place, it could be called for a preview that no longer exists.
    EXPECT_FALSE(RXSocialNetwork::getInstance()->getOnSocialNeworkResult());
}

}  // namespace
