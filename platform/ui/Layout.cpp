/*
 * Draws an optional solid colour, then the background picture over it, and can clip the whole
 * visit to the panel's rectangle through the stencil.
 */
#include "platform/ui/Layout.h"

#include "platform/graphics/Renderer.h"

namespace engine {
namespace ui {

Layout* Layout::create() { return createAutoreleased<Layout>(); }

bool Layout::setBackGroundImage(const std::string& file) { return _backGround.load(file); }

void Layout::visit(Renderer* renderer, const AffineTransform& parentTransform) {
    if (!_visible) return;
    // With clipping off, no renderer or a refused stencil, the panel is visited unclipped rather
    // than skipped.
    if (!_clipping || !renderer || !renderer->beginStencil(1.0f, false)) {
        Widget::visit(renderer, parentTransform);
        return;
    }
    const AffineTransform transform = parentTransform * getNodeToParentTransform();
    renderer->fillRect(transform, Rect(0, 0, _contentSize.width, _contentSize.height), Color4B::WHITE);
    renderer->endStencil();
    Widget::visit(renderer, parentTransform);
    // Popped only after the visit, because the rectangle must stay in force while the children
    // draw.
    renderer->popStencil();
}

void Layout::draw(Renderer* renderer, const AffineTransform& transform) {
    if (!renderer) return;
    const Rect area(0, 0, _contentSize.width, _contentSize.height);
    if (_colorType == BackGroundColorType::SOLID) {
        // The two opacities multiply: 128 under a displayed 128 gives 16384 / 255 = 64.
        const uint8_t alpha = static_cast<uint8_t>(_backGroundOpacity * getDisplayedOpacity() / 255);
        renderer->fillRect(transform, area, Color4B(_backGroundColor, alpha), _globalZOrder);
    }
    _backGround.draw(renderer, transform, area, lookColor(), _globalZOrder);
}

}  // namespace ui
}  // namespace engine
