// Stand-in for the GL view: a named frame of a size in pixels, and the design
// resolution that maps design points onto it under a resolution policy.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Types.h"

namespace engine {

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH };

class GLView : public Ref {
public:
    static GLView* create(const std::string& name);
    // The frame size new views get (the runner and tests set it).
    static void setDefaultFrameSize(const Size& pixels);
    static Size getDefaultFrameSize();

    const std::string& getViewName() const { return _name; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    // The part of the design resolution that shows on the frame.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // The frame rectangle, in pixels, the design resolution is drawn into.
    const Rect& getViewPortRect() const { return _viewPort; }

private:
    explicit GLView(const std::string& name);
    void updateDesignResolution();

    std::string _name;
    Size _frameSize;
    Size _designSize;
    ResolutionPolicy _policy = ResolutionPolicy::SHOW_ALL;
    float _scaleX = 1, _scaleY = 1;
    Rect _viewPort;
};

}  // namespace engine
