/*
 * Captures a scene by visiting it into a new image the size of the view's frame, using the shared
 * renderer's target stack. The running-scene helpers build on captureScene, and the shot is
 * written to disk only once the picture is complete.
 */
#include "platform/graphics/ScreenCapture.h"

#include <cmath>

#include "platform/core/Director.h"
#include "platform/core/GLView.h"
#include "platform/core/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/Scene.h"

namespace engine {

Image* captureScene(Scene* scene) {
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    const Size frame = view ? view->getFrameSize() : GLView::getDefaultFrameSize();
    const int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
    Image* image = Image::createWithSize(width, height);
    if (!image) return nullptr;
    // Having no scene is not a failure: the caller gets the image with nothing drawn into it.
    if (!scene) return image;
    // Design points to frame pixels: the view's scale, then its viewport origin.
    AffineTransform toPixels;
    if (view) {
        // With a scale of 2 and a viewport origin of 100, design x 50 lands on pixel 200.
        toPixels.a = view->getScaleX();
        toPixels.d = view->getScaleY();
        toPixels.tx = view->getViewPortRect().origin.x;
        toPixels.ty = view->getViewPortRect().origin.y;
    }
    Renderer* renderer = Renderer::getInstance();
    renderer->pushTarget(image->getMutableData(), width, height, toPixels);
    scene->visit(renderer, AffineTransform::IDENTITY);
    // The visit only queues draws; the image gets its pixels here.
    renderer->popTarget();
    return image;
}

Image* captureRunningScene() { return captureScene(Director::getInstance()->getRunningScene()); }

bool saveRunningSceneShot(const std::string& path) {
    Image* image = captureRunningScene();
    if (!image) {
        log("shot: no picture of the frame");
        return false;
    }
    if (!image->saveToFile(path, true)) return false;  // saveToFile logged it
    return true;
}

}  // namespace engine
