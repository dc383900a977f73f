/*
 * Captures the running scene into an image and checks its size and single pixels, once through a
 * view whose design resolution differs from its frame and once with nothing running. The second
 * test also saves a shot to a file and loads it back.
 */
#include "platform/graphics/ScreenCapture.h"

#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "platform/core/GLView.h"
#include "platform/graphics/LayerColor.h"

using namespace engine;
using testsupport::GraphicsTest;
using testsupport::pixelUp;

class ScreenCaptureTest : public GraphicsTest {};

TEST_F(ScreenCaptureTest, TheSceneIsDrawnAtTheFrameSizeThroughTheDesignResolution) {
    GLView* view = GLView::create("test");
    view->setFrameSize(200, 120);
    // SHOW_ALL takes the smaller of 200 / 100 = 2 and 120 / 50 = 2.4, so the design fills 200 x
    // 100 pixels and the spare 20 rows split evenly.
    view->setDesignResolutionSize(100, 50, ResolutionPolicy::SHOW_ALL);  // scale 2, 10 px bars
    director()->setOpenGLView(view);
    Scene* scene = runScene();
    LayerColor* box = LayerColor::create(Color4B(255, 0, 0, 255), 20, 10);
    box->setPosition(10, 10);
    scene->addChild(box);
    Image* image = captureRunningScene();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 200);
    EXPECT_EQ(image->getHeight(), 120);
    // Design (10, 10) is pixel (20, 10 + 20); the box is 40 x 20 pixels.
    EXPECT_EQ(pixelUp(image, 20, 30), Color4B(255, 0, 0, 255));
    // The last pixel inside the box: it covers x 20..59 and y 30..49, so one step right or one row
    // below the start must be transparent.
    EXPECT_EQ(pixelUp(image, 59, 49), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixelUp(image, 60, 49).a, 0);
    EXPECT_EQ(pixelUp(image, 20, 29).a, 0);
}

TEST_F(ScreenCaptureTest, NothingRunningGivesATransparentFrameAndTheShotIsSaved) {
    GLView::setDefaultFrameSize(Size(12, 8));
    Image* image = captureRunningScene();
    // The default frame size is static, so it is put back before an assertion can end the test
    // early; the saved shot below relies on it for its width of 1080.
    GLView::setDefaultFrameSize(Size(1080, 1920));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 12);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) EXPECT_EQ(image->getPixel(x, y).a, 0);
    runScene();
    ASSERT_TRUE(saveRunningSceneShot(tempDir + "shot.png"));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(tempDir + "shot.png"));
    EXPECT_EQ(back.getWidth(), 1080);
}
