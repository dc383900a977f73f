// The layout panel: a widget that holds other widgets, with an optional
// background (a solid colour or a picture) and optional clipping of its
// children to its own rectangle. Layout files use it for "Panel_1", full-
// screen tap areas ("bg") and groups of buttons; scroll views build on it.
#pragma once

#include "platform/ui/Widget.h"
#include "platform/ui/WidgetPicture.h"

namespace engine {
namespace ui {

class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID };

    static Layout* create();

    void setBackGroundColorType(BackGroundColorType type) { _colorType = type; }
    BackGroundColorType getBackGroundColorType() const { return _colorType; }
    void setBackGroundColor(const Color3B& color) { _backGroundColor = color; }
    const Color3B& getBackGroundColor() const { return _backGroundColor; }
    void setBackGroundColorOpacity(uint8_t opacity) { _backGroundOpacity = opacity; }
    uint8_t getBackGroundColorOpacity() const { return _backGroundOpacity; }
    // Stretched over the panel; false when the picture cannot be loaded.
    bool setBackGroundImage(const std::string& file);
    const std::string& getBackGroundImageFile() const { return _backGround.getFile(); }

    // Children show, and take touches, only inside the panel's rectangle.
    void setClippingEnabled(bool enabled) { _clipping = enabled; }
    bool isClippingEnabled() const { return _clipping; }

    void visit(Renderer* renderer, const AffineTransform& parentTransform) override;
    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override { return "Layout"; }

protected:
    BackGroundColorType _colorType = BackGroundColorType::NONE;
    Color3B _backGroundColor = Color3B::WHITE;
    uint8_t _backGroundOpacity = 255;
    WidgetPicture _backGround;
    bool _clipping = false;
};

}  // namespace ui
}  // namespace engine
