/*
 * Turns the frame size and the game's design size into the shared screen metrics, and pauses and
 * resumes sound as the application leaves and returns. The launch step makes sure a view exists
 * first, because the metrics step reads the frame size from it without a null check.
 */
#include "TessoFramework/Launch/LaunchDelegate.h"

#include <cmath>

#include "TessoFramework/Launch/LaunchServices.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/core/Director.h"
#include "platform/core/GLView.h"

namespace tessoFramework {

bool LaunchDelegate::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    // A view that is already set is kept.
    if (!director->getOpenGLView()) director->setOpenGLView(engine::GLView::create("tessoGL"));
    director->setAnimationInterval(0.016666668f);
    launchservices::prepareLocalization();
    _initialTessoResolution();
    return true;
}

void LaunchDelegate::applicationDidEnterBackground() {
    engine::SimpleAudioEngine::getInstance()->pauseBackgroundMusic();
    engine::SimpleAudioEngine::getInstance()->pauseAllEffects();
}

void LaunchDelegate::applicationWillEnterForeground() {
    engine::SimpleAudioEngine::getInstance()->resumeAllEffects();
    engine::SimpleAudioEngine::getInstance()->resumeBackgroundMusic();
}

void LaunchDelegate::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    setGLContextAttrs(attrs);
}

// Fits the design size inside the frame. For a frame of 1280 x 2400 and a fitted size of 640 x
// 960, rx is 2 and ry is 2.5, so DESIGN_SCALE is 2, BAC_SCALE is 2.5, SCREEN_SIZE is 640 x 1200
// and DESIGN_OFFSET is (0, 120).
void LaunchDelegate::_initialTessoResolution() {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const engine::Size frame = view->getFrameSize();
    if (frame.height == 2436 || frame.width == 2436) IPHONE_X = true;
    if (isEnableHDDisplay()) {
        // An iPad with both sides below 2048 keeps the RESOLUTION_TYPE it had.
        if (getTargetPlatform() == Platform::OS_IPAD) {
            if (frame.width >= 2048 || frame.height >= 2048) RESOLUTION_TYPE = 1;
        } else {
            RESOLUTION_TYPE = 0;
        }
    }
    DESIGN_SIZE = initDesignSize();
    const engine::Size fitted = CFSize(DESIGN_SIZE);
    const float rx = frame.width / fitted.width;
    const float ry = frame.height / fitted.height;
    DESIGN_SCALE = ry < rx ? ry : rx;
    BAC_SCALE = ry < rx ? rx : ry;
    SCREEN_SIZE = engine::Size(frame.width / DESIGN_SCALE, frame.height / DESIGN_SCALE);
    // SCREEN_SIZE is the frame divided by one scale, so both have the same proportions and
    // NO_BORDER has nothing to crop.
    view->setDesignResolutionSize(SCREEN_SIZE.width, SCREEN_SIZE.height, engine::ResolutionPolicy::NO_BORDER);
    DESIGN_OFFSET = engine::Size(std::fabs((SCREEN_SIZE.width - fitted.width) * 0.5f),
                                 std::fabs((SCREEN_SIZE.height - fitted.height) * 0.5f));
    // Halved last, so the view and DESIGN_OFFSET keep the full size.
    if (RESOLUTION_TYPE == 1) SCREEN_SIZE = SCREEN_SIZE * 0.5f;
}

}  // namespace tessoFramework
