/*
 * Bundles a texture with the rect, turn, trim offset and untrimmed size needed to show one picture
 * from it. Both shorter factories end in the full createWithTexture, which returns an autoreleased
 * frame or null. A frame holds its own reference to the texture, so the texture outlives its
 * removal from the cache for as long as the frame does.
 */
#include "platform/graphics/SpriteFrame.h"

#include "platform/core/Log.h"
#include "platform/graphics/Texture2D.h"
#include "platform/graphics/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return nullptr;
    // An untrimmed picture: no offset, and the original size equals the rect's size.
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    auto* frame = new SpriteFrame();
    if (!frame->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    if (_texture) _texture->release();
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
    if (!texture) {
        log("SpriteFrame: no texture");
        return false;
    }
    setTexture(texture);
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

// Retain comes before release so that setting the same texture again cannot free it.
void SpriteFrame::setTexture(Texture2D* texture) {
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
}

}  // namespace engine
