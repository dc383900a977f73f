// A sprite frame: a texture and the part of it one picture occupies (possibly
// trimmed, possibly stored turned), so sprites can share one texture. Render
// targets hand out their picture as a frame.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Types.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // The rect is in texture pixels, origin top-left; a rotated frame is
    // stored turned 90 degrees clockwise, and `rect` then has the displayed
    // size (the texture area is rect.size swapped).
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);
    ~SpriteFrame() override;

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);

    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);
    const Rect& getRect() const { return _rect; }
    void setRect(const Rect& rect) { _rect = rect; }
    bool isRotated() const { return _rotated; }
    void setRotated(bool rotated) { _rotated = rotated; }
    // Offset of the trimmed picture's centre from the untrimmed one's, y up.
    const Vec2& getOffset() const { return _offset; }
    void setOffset(const Vec2& offset) { _offset = offset; }
    const Size& getOriginalSize() const { return _originalSize; }
    void setOriginalSize(const Size& size) { _originalSize = size; }

private:
    Texture2D* _texture = nullptr;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

}  // namespace engine
