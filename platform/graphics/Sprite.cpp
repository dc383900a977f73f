/*
 * Shows a texture, or a part of one, inside a content box, and holds one reference to that texture
 * while it does. The factories each run an init method, which hands over to setTexture,
 * setTextureRect or setSpriteFrame. Those setters change the rect, turn, trim offset and content
 * size together, because draw combines them to place the picture in the box. A failed load by file
 * name on an existing sprite sets a flag instead, and draw then asks for the missing-picture box.
 */
#include "platform/graphics/Sprite.h"

#include "platform/core/Log.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SpriteFrame.h"
#include "platform/graphics/TextureCache.h"

namespace engine {
namespace {
// Callers spell out the argument types so that the matching overload of the init method is picked.
// A sprite whose init fails is deleted directly, as it has not been given to the autorelease pool
// yet.
template <class... Args>
Sprite* make(bool (Sprite::*initFn)(Args...), Args... args) {
    auto* sprite = new Sprite();
    if ((sprite->*initFn)(args...)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}
}  // namespace

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }
Sprite* Sprite::create(const std::string& file) {
    return make<const std::string&>(&Sprite::initWithFile, file);
}
Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return make<const std::string&, const Rect&>(&Sprite::initWithFile, file, rect);
}
Sprite* Sprite::createWithTexture(Texture2D* texture) { return make<Texture2D*>(&Sprite::initWithTexture, texture); }
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return make<Texture2D*, const Rect&, bool>(&Sprite::initWithTexture, texture, rect, rotated);
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make<SpriteFrame*>(&Sprite::initWithSpriteFrame, frame);
}

Sprite::~Sprite() {
    if (_texture) _texture->release();
}

bool Sprite::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    init();
    _fileName = file;
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;  // the cache logged it
    setTexture(texture);
    return true;
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    if (!initWithFile(file)) return false;
    // Has to come after the load, because setTexture resets the rect and content size to the whole
    // texture.
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) {
        log("Sprite: no texture");
        return false;
    }
    init();
    setTexture(texture);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!initWithTexture(texture)) return false;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !frame->getTexture()) {
        log("Sprite: no sprite frame");
        return false;
    }
    init();
    setSpriteFrame(frame);
    return true;
}

// Retains the new texture before releasing the old one, so passing the texture already held cannot
// free it in between. Null just drops the current one.
void Sprite::retainTexture(Texture2D* texture) {
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
}

bool Sprite::setTexture(const std::string& file) {
    _fileName = file;
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        // Only the texture goes; the content size stays, since draw sizes the missing-picture box
        // from it.
        retainTexture(nullptr);
        _pictureMissing = true;
        return false;
    }
    setTexture(texture);
    return true;
}

// Null empties the rect but keeps the content size, and clears the missing flag, so draw shows
// nothing at all.
void Sprite::setTexture(Texture2D* texture) {
    retainTexture(texture);
    _pictureMissing = false;
    _rectRotated = false;
    _frameOffset = Vec2::ZERO;
    if (texture) {
        _rect = Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height);
        setContentSize(texture->getContentSize());
    } else {
        _rect = Rect();
    }
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

// The offset becomes zero, so a rect smaller than untrimmedSize ends up centred in the box.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rect = rect;
    _rectRotated = rotated;
    _frameOffset = Vec2::ZERO;
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: no sprite frame");
        return;
    }
    // The frame's values are copied, so later changes to the frame do not reach this sprite.
    retainTexture(frame->getTexture());
    _pictureMissing = false;
    _rect = frame->getRect();
    _rectRotated = frame->isRotated();
    _frameOffset = frame->getOffset();
    setContentSize(frame->getOriginalSize());
}

bool Sprite::setSpriteFrame(const std::string& file) { return setTexture(file); }

SpriteFrame* Sprite::getSpriteFrame() const {
    if (!_texture) return nullptr;
    return SpriteFrame::createWithTexture(_texture, _rect, _rectRotated, _frameOffset, _contentSize);
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform) {
    if (!renderer) return;
    const uint8_t opacity = getDisplayedOpacity();
    if (!_texture) {
        if (_pictureMissing)
            renderer->drawMissingPicture(transform, Rect(0, 0, _contentSize.width, _contentSize.height), opacity,
                                         _globalZOrder);
        return;
    }
    // A trimmed picture sits inside the untrimmed box at its offset; flips
    // mirror that placement too.
    const Size shown = _rect.size;
    // Example: a box 100 wide, a picture 60 wide and an offset of 10 give x = 20 + 10 = 30.
    // Flipped, x = 100 - 30 - 60 = 10, so the wider margin changes sides.
    float x = (_contentSize.width - shown.width) * 0.5f + _frameOffset.x;
    float y = (_contentSize.height - shown.height) * 0.5f + _frameOffset.y;
    if (_flippedX) x = _contentSize.width - x - shown.width;
    if (_flippedY) y = _contentSize.height - y - shown.height;
    Renderer::TextureDraw draw;
    draw.texture = _texture;
    // _rect has the displayed size, so a turned picture shown as 60x40 covers 40x60 texels in the
    // texture.
    draw.textureRect = _rectRotated ? Rect(_rect.origin.x, _rect.origin.y, shown.height, shown.width) : _rect;
    draw.rotated = _rectRotated;
    draw.dest = Rect(x, y, shown.width, shown.height);
    draw.flipX = _flippedX;
    draw.flipY = _flippedY;
    draw.color = Color4B(getDisplayedColor(), opacity);
    renderer->drawTexture(transform, draw, _globalZOrder);
}

}  // namespace engine
