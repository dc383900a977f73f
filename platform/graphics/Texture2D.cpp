/*
 * Keeps a picture as four bytes per pixel and reads colours back from it. The init methods either
 * fill the pixels at once or, for PNG data, store the file's bytes and only its size and alpha.
 * The private accessor pixels() decodes such a file on first use, so code that reads _pixels.rgba
 * directly must have gone through it before. After decoding, the file's bytes are dropped and the
 * texture behaves like one made from pixels.
 */
#include "platform/graphics/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {

const BlendFunc BlendFunc::DISABLE = {1, 0};
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED = {1, 0x0303};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED = {0x0302, 0x0303};
const BlendFunc BlendFunc::ADDITIVE = {0x0302, 1};

// AUTO counts as having alpha, since it falls to the default case.
bool pixelFormatHasAlpha(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGB888:
        case PixelFormat::RGB565:
        case PixelFormat::I8: return false;
        default: return true;
    }
}

Texture2D* Texture2D::create() {
    auto* texture = new Texture2D();
    texture->autorelease();
    return texture;
}

bool Texture2D::initWithImage(Image* image, PixelFormat format) {
    if (!image || image->isEmpty()) {
        log("Texture2D: no image to make a texture from");
        return false;
    }
    PixelData pixels;
    pixels.width = image->getWidth();
    pixels.height = image->getHeight();
    pixels.hasAlpha = image->hasAlpha();
    // Copies the bytes, so the texture does not depend on the image afterwards.
    pixels.rgba.assign(image->getData(), image->getData() + image->getDataLen());
    return initWithPixels(std::move(pixels), format);
}

bool Texture2D::initWithPixels(PixelData pixels, PixelFormat format) {
    // The byte count must match the size exactly: a 2x3 picture needs 24 bytes. texel() relies on
    // this, as it does no range check.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4) {
        log("Texture2D: inconsistent pixel data");
        return false;
    }
    _format = format == PixelFormat::AUTO ? (pixels.hasAlpha ? PixelFormat::RGBA8888 : PixelFormat::RGB888) : format;
    _pixels = std::move(pixels);
    // A leftover PNG would make pixels() decode it over the new pixels.
    _png.clear();
    return true;
}

bool Texture2D::initWithPngData(std::vector<uint8_t> png, const std::string& origin) {
    PixelData header;
    std::string error;
    if (!Image::inspectPng(png.data(), png.size(), header, error)) {
        log("Image: '%s' is not a readable PNG (%s)", origin.c_str(), error.c_str());
        return false;
    }
    _format = header.hasAlpha ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
    _pixels = std::move(header);
    // From here a non-empty _png marks the pixels as not yet decoded.
    _png = std::move(png);
    _path = origin;
    return true;
}

// Const because reading pixels triggers it; the members it changes are mutable. Only the colour
// bytes are taken over, so the size reported since loading stays true, and a decoded size that
// differs counts as a failure.
void Texture2D::decodePng() const {
    PixelData decoded;
    std::string error;
    if (Image::decodePng(_png.data(), _png.size(), decoded, error) && decoded.width == _pixels.width &&
        decoded.height == _pixels.height) {
        _pixels.rgba = std::move(decoded.rgba);
    } else {
        // The chunks were whole but the compressed pixels are not: draw nothing.
        log("Image: '%s' is not a readable PNG (%s)", _path.c_str(), error.c_str());
        _pixels.rgba.assign(static_cast<size_t>(_pixels.width) * _pixels.height * 4, 0);
    }
    // Emptied after a failure too, so a broken picture is decoded and logged once rather than at
    // each read.
    _png = std::vector<uint8_t>();
}

bool Texture2D::initWithSize(int width, int height, PixelFormat format) {
    // The upper limit caps the buffer at 16384 x 16384 x 4 bytes, which is 1 GiB.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        log("Texture2D: bad size %dx%d", width, height);
        return false;
    }
    _pixels.width = width;
    _pixels.height = height;
    _pixels.hasAlpha = pixelFormatHasAlpha(format);
    _pixels.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    _png.clear();
    _format = format == PixelFormat::AUTO ? PixelFormat::RGBA8888 : format;
    return true;
}

Image* Texture2D::toImage() const {
    auto* image = new Image();
    // pixels() has to run first: it fills _pixels, which the second half of the test then copies
    // from.
    if (pixels().rgba.empty() || !image->initWithPixels(_pixels)) {
        delete image;
        return nullptr;
    }
    image->autorelease();
    return image;
}

// Expects decoded pixels and coordinates inside the texture; sample() ensures both.
Color4B Texture2D::texel(int x, int y) const {
    const uint8_t* p = &_pixels.rgba[(static_cast<size_t>(y) * _pixels.width + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

Color4B Texture2D::sample(float x, float y, const Rect& bounds) const {
    if (pixels().rgba.empty()) return Color4B(0, 0, 0, 0);
    // The texels a region may read: its bounds, inside the texture.
    const int minX = std::max(0, static_cast<int>(std::floor(bounds.getMinX() + 0.001f)));
    // The 0.001 absorbs rounding in the bounds. Bounds from 10 to 20 allow texels 10 to 19, and an
    // edge at 9.9995 still starts at 10 instead of letting in a neighbouring picture's texel.
    const int minY = std::max(0, static_cast<int>(std::floor(bounds.getMinY() + 0.001f)));
    const int maxX = std::min(_pixels.width - 1, static_cast<int>(std::ceil(bounds.getMaxX() - 0.001f)) - 1);
    const int maxY = std::min(_pixels.height - 1, static_cast<int>(std::ceil(bounds.getMaxY() - 0.001f)) - 1);
    if (maxX < minX || maxY < minY) return Color4B(0, 0, 0, 0);
    auto clampX = [&](int v) { return std::min(maxX, std::max(minX, v)); };
    auto clampY = [&](int v) { return std::min(maxY, std::max(minY, v)); };
    if (!_smooth) return texel(clampX(static_cast<int>(std::floor(x))), clampY(static_cast<int>(std::floor(y))));
    // Bilinear on premultiplied values, so transparent texels do not bleed colour.
    const float fx = x - 0.5f, fy = y - 0.5f;
    // Texel centres lie at half coordinates. At x = 12.5, fx is 12 and texel 12 gets the full
    // weight; at x = 13, fx is 12.5 and texels 12 and 13 get half each.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    float acc[4] = {0, 0, 0, 0};
    const int xs[2] = {clampX(x0), clampX(x0 + 1)};
    const int ys[2] = {clampY(y0), clampY(y0 + 1)};
    const float wx[2] = {1 - tx, tx}, wy[2] = {1 - ty, ty};
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const Color4B c = texel(xs[i], ys[j]);
            const float w = wx[i] * wy[j] * c.a / 255.0f;
            acc[0] += c.r * w;
            acc[1] += c.g * w;
            acc[2] += c.b * w;
            acc[3] += w;
        }
    }
    // Also keeps the division below from dividing by zero.
    if (acc[3] <= 0) return Color4B(0, 0, 0, 0);
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::min(255.0f, std::max(0.0f, v)))); };
    // Dividing by the summed alpha returns to straight colour. Halfway between opaque red and a
    // transparent texel, red sums to 127.5 and alpha to 0.5, which gives red 255 with alpha 128.
    return Color4B(byte(acc[0] / acc[3]), byte(acc[1] / acc[3]), byte(acc[2] / acc[3]), byte(acc[3] * 255.0f));
}

}  // namespace engine
