/*
 * Derives scale, viewport and visible area from the frame size, the design size and the policy.
 * Each setter that changes one of these on a view recomputes the scale and viewport, while the
 * visible area is worked out when asked for.
 */
#include "platform/core/GLView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
Size gDefaultFrameSize{1080, 1920};
}

GLView::GLView(const std::string& name) : _name(name), _frameSize(gDefaultFrameSize), _designSize(gDefaultFrameSize) {
    updateDesignResolution();
}

GLView* GLView::create(const std::string& name) {
    auto* view = new GLView(name);
    view->autorelease();
    return view;
}

void GLView::setDefaultFrameSize(const Size& pixels) { gDefaultFrameSize = pixels; }
Size GLView::getDefaultFrameSize() { return gDefaultFrameSize; }

void GLView::setFrameSize(float width, float height) {
    _frameSize = Size(width, height);
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Sizes that are not positive are ignored and the earlier resolution and policy stay, which
    // keeps the divisions below away from zero.
    if (width <= 0 || height <= 0) return;
    _designSize = Size(width, height);
    _policy = policy;
    updateDesignResolution();
}

// With a 1080x1920 frame and a 640x960 design the raw scales are 1.6875 and 2. SHOW_ALL takes
// 1.6875 and gets a 1080x1620 viewport at y 150; NO_BORDER takes 2 and gets 1280x1920 at x -100.
void GLView::updateDesignResolution() {
    if (_designSize.width <= 0 || _designSize.height <= 0) return;
    _scaleX = _frameSize.width / _designSize.width;
    _scaleY = _frameSize.height / _designSize.height;
    switch (_policy) {
        case ResolutionPolicy::NO_BORDER: _scaleX = _scaleY = std::max(_scaleX, _scaleY); break;
        case ResolutionPolicy::SHOW_ALL: _scaleX = _scaleY = std::min(_scaleX, _scaleY); break;
        case ResolutionPolicy::FIXED_HEIGHT:
            _scaleX = _scaleY;
            // The design width itself is replaced, here by 540; the height is kept.
            _designSize.width = std::ceil(_frameSize.width / _scaleX);
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            _scaleY = _scaleX;
            _designSize.height = std::ceil(_frameSize.height / _scaleY);
            break;
        case ResolutionPolicy::EXACT_FIT: break;
    }
    const float vw = _designSize.width * _scaleX;
    const float vh = _designSize.height * _scaleY;
    _viewPort = Rect((_frameSize.width - vw) / 2, (_frameSize.height - vh) / 2, vw, vh);
}

Size GLView::getVisibleSize() const {
    if (_policy == ResolutionPolicy::NO_BORDER)
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    return _designSize;
}

Vec2 GLView::getVisibleOrigin() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        const Size visible = getVisibleSize();
        // In the NO_BORDER example 540x960 points are visible, so the origin is (50, 0).
        return Vec2((_designSize.width - visible.width) / 2, (_designSize.height - visible.height) / 2);
    }
    return Vec2::ZERO;
}

}  // namespace engine
