/*
 * Fills its content rectangle with the node's colour and opacity. The init calls end in the one
 * that takes a size, which splits the RGBA colour into _color and _opacity and keeps the size as
 * the content size. draw puts them together again from the displayed values and the current size,
 * so later changes show at the next draw.
 */
#include "platform/graphics/LayerColor.h"

#include "platform/core/Director.h"
#include "platform/graphics/Renderer.h"

namespace engine {

LayerColor* LayerColor::create() { return createAutoreleased<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    // Read once, here; this class does not follow later changes of the window size.
    const Size size = Director::getInstance()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    _color = Color3B(color.r, color.g, color.b);
    _opacity = color.a;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform) {
    if (!renderer) return;
    // The rectangle starts at the node's own origin; the transform places it.
    renderer->fillRect(transform, Rect(0, 0, _contentSize.width, _contentSize.height),
                       Color4B(getDisplayedColor(), getDisplayedOpacity()), _globalZOrder);
}

}  // namespace engine
