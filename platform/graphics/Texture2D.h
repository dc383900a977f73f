// A texture: the pixels a sprite, a skeleton attachment or a widget draws
// with. Made from an image (usually through the texture cache) or owned by a
// render target, which draws into its pixels. Its size in points equals its
// size in pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/graphics/Image.h"

namespace engine {

// Formats a texture or render target is declared with. Pixels are always kept
// as RGBA8; a format without alpha makes a render target opaque.
enum class PixelFormat { AUTO, RGBA8888, RGB888, RGB565, RGBA4444, RGB5A1, A8, I8, AI88, DEFAULT = RGBA8888 };
bool pixelFormatHasAlpha(PixelFormat format);

// How a texture's pixels combine with what is below. Recorded for the game;
// the software renderer always blends by straight alpha.
struct BlendFunc {
    unsigned src = 1, dst = 0x0303;  // one, one-minus-source-alpha
    static const BlendFunc DISABLE, ALPHA_PREMULTIPLIED, ALPHA_NON_PREMULTIPLIED, ADDITIVE;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
};

class Texture2D : public Ref {
public:
    Texture2D() = default;
    static Texture2D* create();

    bool initWithImage(Image* image, PixelFormat format = PixelFormat::AUTO);
    bool initWithPixels(PixelData pixels, PixelFormat format = PixelFormat::AUTO);
    // From a PNG file's bytes: the header and chunks are checked now, the
    // pixels decoded when first used (drawing, sampling, copying), so a
    // picture that is placed but never drawn costs no decoding.
    bool initWithPngData(std::vector<uint8_t> png, const std::string& origin);
    // A blank (transparent) texture, as render targets use.
    bool initWithSize(int width, int height, PixelFormat format);

    int getPixelsWide() const { return _pixels.width; }
    int getPixelsHigh() const { return _pixels.height; }
    Size getContentSize() const { return Size(static_cast<float>(_pixels.width), static_cast<float>(_pixels.height)); }
    Size getContentSizeInPixels() const { return getContentSize(); }
    PixelFormat getPixelFormat() const { return _format; }
    bool hasAlpha() const { return _pixels.hasAlpha; }
    bool hasPremultipliedAlpha() const { return false; }

    // Smooth (bilinear) or sharp (nearest) sampling when scaled.
    void setAntiAliasTexParameters() { _smooth = true; }
    void setAliasTexParameters() { _smooth = false; }
    bool isAntiAlias() const { return _smooth; }

    // The cache key (the full path it was loaded from), empty for made ones.
    const std::string& getPath() const { return _path; }
    void setPath(const std::string& path) { _path = path; }

    // Pixels, rows from the top.
    const uint8_t* getPixels() const { return pixels().rgba.data(); }
    uint8_t* getMutablePixels() { return const_cast<uint8_t*>(getPixels()); }
    // A copy as an image (autoreleased).
    Image* toImage() const;

    // Colour at texel coordinates (x right, y down, in pixels) clamped to
    // `bounds` (in pixels), by the texture's filter.
    Color4B sample(float x, float y, const Rect& bounds) const;

private:
    const PixelData& pixels() const {
        if (!_png.empty()) decodePng();
        return _pixels;
    }
    void decodePng() const;
    Color4B texel(int x, int y) const;
    // Before the first use of a PNG-made texture, _pixels holds only its size
    // and alpha and _png the file.
    mutable PixelData _pixels;
    mutable std::vector<uint8_t> _png;
    PixelFormat _format = PixelFormat::RGBA8888;
    bool _smooth = true;
    std::string _path;
};

}  // namespace engine
