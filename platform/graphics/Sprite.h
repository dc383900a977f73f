// A sprite: a node showing a picture (a texture, or part of one through a
// sprite frame) with its colour, opacity, flips and full transform. Its
// content size is the picture's size; the anchor defaults to the middle.
//
// A picture that cannot be loaded is detectable: create(file) gives null,
// setTexture(file) gives false. A sprite whose picture is missing keeps its
// content size and draws as an outlined box of that size.
#pragma once

#include <string>

#include "platform/graphics/Texture2D.h"
#include "platform/scene/Node.h"

namespace engine {

class SpriteFrame;

class Sprite : public Node {
public:
    // No picture, size zero.
    static Sprite* create();
    // Through the texture cache and the resource lookup; null when it fails.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    ~Sprite() override;

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows the whole picture and takes its size. On failure the sprite shows
    // the missing-picture box at its current size.
    bool setTexture(const std::string& file);
    // Shows the whole texture; null shows nothing.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture; }
    // Part of the texture, in texture pixels (origin top-left); the content
    // size becomes the rect's (or the untrimmed) size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }

    void setSpriteFrame(SpriteFrame* frame);
    bool setSpriteFrame(const std::string& file);
    // A new frame describing what the sprite shows; null without a texture.
    SpriteFrame* getSpriteFrame() const;

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    bool isPictureMissing() const { return _pictureMissing; }
    // The file last asked for, as given.
    const std::string& getFileName() const { return _fileName; }

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override { return "Sprite"; }

protected:
    void retainTexture(Texture2D* texture);

    Texture2D* _texture = nullptr;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _frameOffset;  // trimmed centre offset, y up
    bool _flippedX = false, _flippedY = false;
    bool _pictureMissing = false;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    std::string _fileName;
};

}  // namespace engine
