// A render target: a node tree drawn off screen into a texture. Begin it
// (with or without a clear colour), visit nodes into it, end it; the picture
// is then in its texture, shown by its sprite, and can be turned into an
// image or saved as a PNG. The capture helpers of the game build on it.
//
// As a node it shows its picture centred in its content size (the target's
// size), anchor in the middle. Its picture is upright: its sprite needs no flip.
#pragma once

#include <string>

#include "platform/graphics/Texture2D.h"
#include "platform/scene/Node.h"

namespace engine {

class Image;
class Sprite;

class RenderTexture : public Node {
public:
    // Width and height in points (= pixels), truncated; null (with a log
    // line) when not positive. The depth-stencil format is recorded only.
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                                 unsigned depthStencilFormat = 0);
    bool initWithWidthAndHeight(int width, int height, PixelFormat format, unsigned depthStencilFormat = 0);
    ~RenderTexture() override;

    // Visits until end() draw into the target. Nesting targets is allowed;
    // beginning a target twice is not.
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depth);
    void beginWithClear(float r, float g, float b, float a, float depth, int stencil);
    // Draws what was visited. A target without alpha in its format ends opaque.
    void end();
    bool isDrawing() const { return _drawing; }
    // Sets every pixel now (inside or outside begin/end).
    void clear(float r, float g, float b, float a);
    // Draws the node, placed by its own position, anchor and scale in the
    // target's space (origin bottom-left); between begin() and end().
    void visitNode(Node* node);

    Sprite* getSprite() const { return _sprite; }
    Texture2D* getTexture() const { return _texture; }
    PixelFormat getPixelFormat() const { return _format; }
    unsigned getDepthStencilFormat() const { return _depthStencilFormat; }

    // A copy of the picture; the caller owns one reference.
    Image* newImage() const;
    // Writes a PNG under the writable path (an absolute name as given).
    bool saveToFile(const std::string& fileName, bool withAlpha = true);

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override { return "RenderTexture"; }

private:
    Texture2D* _texture = nullptr;
    Sprite* _sprite = nullptr;
    PixelFormat _format = PixelFormat::RGBA8888;
    unsigned _depthStencilFormat = 0;
    bool _drawing = false;
};

}  // namespace engine
