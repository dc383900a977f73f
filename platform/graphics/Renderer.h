// The software renderer: draws node trees into RGBA8 pixel buffers (render
// targets and captures). Nodes call its primitives from draw(); the transform
// they get from visit() maps their own space to the target's points.
//
// Rules:
// - Pixel centres are sampled: a pixel is covered when its centre falls
//   inside a shape (left and bottom edges inclusive).
// - Colours blend by straight alpha ("over"), so a capture saved with alpha
//   keeps true transparency.
// - Draws are queued per target and run when the target is popped, sorted by
//   global z (stable: equal z keeps visit order).
// - Stencil (clipping nodes): between beginStencil and endStencil draws write
//   a mask instead of colour; a fragment counts when its alpha is above the
//   threshold (a threshold of 1 or more counts every covered fragment).
//   Draws up to the matching popStencil only touch pixels inside the mask (or
//   outside it, inverted). Clips nest.
// - Without a target every call does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Types.h"

namespace engine {

class Texture2D;

// A vertex of a textured triangle: position in node space, texture
// coordinates normalised over the whole texture (v down), and a tint.
struct TexturedVertex {
    Vec2 position;
    float u = 0, v = 0;
    Color4B color = Color4B::WHITE;
};

class Renderer {
public:
    // Part of a texture stretched over a rectangle of node space.
    struct TextureDraw {
        Texture2D* texture = nullptr;
        Rect textureRect;      // in texture pixels, origin top-left
        bool rotated = false;  // stored turned 90 degrees clockwise (size swapped)
        Rect dest;             // in node space
        bool flipX = false, flipY = false;
        Color4B color = Color4B::WHITE;  // tint; alpha is the opacity
    };

    // An 8-bit alpha mask (row 0 at the top): glyphs draw with it.
    struct Coverage {
        std::shared_ptr<const std::vector<uint8_t>> values;  // width * height
        int width = 0, height = 0;
    };

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer render targets and captures draw with.
    static Renderer* getInstance();

    // Targets nest; draws go to the innermost. `pointsToPixels` maps the
    // target's points (y up) to its pixels (y up from the bottom row).
    void pushTarget(uint8_t* rgba, int width, int height,
                    const AffineTransform& pointsToPixels = AffineTransform::IDENTITY);
    // Runs the target's queued draws and leaves it.
    void popTarget();
    bool hasTarget() const { return !_targets.empty(); }
    bool isTarget(const uint8_t* rgba) const;
    // Immediately sets every pixel of the innermost target.
    void clearTarget(const Color4B& color);
    // Primitive calls made since creation (tests use it to see what drew).
    size_t getDrawCount() const { return _drawCount; }

    void fillRect(const AffineTransform& transform, const Rect& rect, const Color4B& color, float globalZ = 0);
    // An outline `lineWidth` pixels wide, whatever the scale.
    void strokeRect(const AffineTransform& transform, const Rect& rect, const Color4B& color, float lineWidth = 2,
                    float globalZ = 0);
    void strokePolygon(const AffineTransform& transform, const std::vector<Vec2>& points, const Color4B& color,
                       float lineWidth = 2, float globalZ = 0);
    void drawTexture(const AffineTransform& transform, const TextureDraw& draw, float globalZ = 0);
    // The whole texture over `dest`; a null texture draws the missing-picture
    // box (an outline of `dest`).
    void drawPicture(const AffineTransform& transform, Texture2D* texture, const Rect& dest,
                     const Color4B& color = Color4B::WHITE, float globalZ = 0);
    // The box a missing picture draws as: a magenta outline at `opacity`.
    void drawMissingPicture(const AffineTransform& transform, const Rect& dest, uint8_t opacity, float globalZ = 0);
    // Textured triangles (skeleton meshes and regions); a null texture fills
    // them with the vertex colours.
    void drawTriangles(const AffineTransform& transform, Texture2D* texture, const std::vector<TexturedVertex>& vertices,
                       const std::vector<unsigned short>& indices, float globalZ = 0);

    // The mask stretched over `dest` (bilinear, nothing outside it), filled
    // with `color` at the mask's coverage.
    void drawCoverage(const AffineTransform& transform, const Coverage& mask, const Rect& dest, const Color4B& color,
                      float globalZ = 0);
    // Pixels per unit of node space in the innermost target (the transform's
    // own scale without one):
    // texts rasterise their glyphs at the size they show.
    float getPixelScale(const AffineTransform& transform) const;

    // False (and nothing to end) without a target or while a stencil is
    // already being written.
    bool beginStencil(float alphaThreshold, bool inverted);
    void endStencil();
    void popStencil();

    struct Target;

private:
    using Mask = std::shared_ptr<const std::vector<uint8_t>>;
    using Shader = std::function<void(Target&, const Mask&)>;
    void submit(float globalZ, Shader shader);

    std::vector<std::unique_ptr<Target>> _targets;
    size_t _drawCount = 0;
};

}  // namespace engine
