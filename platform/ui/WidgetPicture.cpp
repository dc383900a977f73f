/*
 * Loads one picture through the texture cache and draws a horizontal share of it. load settles the
 * name, the texture and the missing flag together, and draw picks from that state between nothing,
 * the missing-picture box and the cropped texture.
 */
#include "platform/ui/WidgetPicture.h"

#include <algorithm>

#include "platform/graphics/Renderer.h"
#include "platform/graphics/TextureCache.h"

namespace engine {
namespace ui {

bool WidgetPicture::load(const std::string& file) {
    _file = file;
    _texture.reset(nullptr);
    _missing = false;
    if (file.empty()) return true;
    _texture.reset(TextureCache::getInstance()->addImage(file));
    _missing = _texture.get() == nullptr;
    return !_missing;
}

Size WidgetPicture::getSize() const { return _texture ? _texture->getContentSize() : Size::ZERO; }

void WidgetPicture::draw(Renderer* renderer, const AffineTransform& transform, const Rect& dest,
                         const Color4B& color, float globalZ, float fraction, bool fromRight) const {
    if (!renderer || !isSet()) return;
    fraction = std::max(0.0f, std::min(1.0f, fraction));
    // A name is set here but no texture came of it, so the box is drawn whole whatever the
    // fraction, taking only the alpha of the color.
    if (!_texture) {
        renderer->drawMissingPicture(transform, dest, color.a, globalZ);
        return;
    }
    if (fraction <= 0) return;
    const Size size = _texture->getContentSize();
    Renderer::TextureDraw d;
    d.texture = _texture.get();
    const float texWidth = size.width * fraction, destWidth = dest.size.width * fraction;
    // Source and destination are cut by the same fraction, so the picture is uncovered and not
    // squeezed: a quarter of a 200 wide texture from the right starts at 150 and is 50 wide.
    d.textureRect = Rect(fromRight ? size.width - texWidth : 0, 0, texWidth, size.height);
    d.dest = Rect(fromRight ? dest.origin.x + dest.size.width - destWidth : dest.origin.x, dest.origin.y, destWidth,
                  dest.size.height);
    d.color = color;
    renderer->drawTexture(transform, d, globalZ);
}

}  // namespace ui
}  // namespace engine
