/*
 * Lets the renderer draw into a texture's pixel buffer. begin pushes the buffer as the render
 * target, visitNode draws nodes into it and end pops it; _drawing records whether the target is
 * pushed, so that a push is matched by one pop even if the object goes away in between. The result
 * is shown through a sprite over the same texture, or copied out by newImage and saveToFile. clear
 * writes the pixels directly and needs no begin.
 */
#include "platform/graphics/RenderTexture.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Sprite.h"

namespace engine {
namespace {
// Clamps to 0..1 and rounds to the nearest byte: 0.5 gives 127.5 and so 128, 1.7 gives 255.
uint8_t unit(float v) { return static_cast<uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, v)) * 255.0f)); }
}  // namespace

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format, unsigned depthStencilFormat) {
    auto* target = new RenderTexture();
    if (!target->initWithWidthAndHeight(width, height, format, depthStencilFormat)) {
        // A failed init may have made the texture already; the destructor releases whatever
        // exists.
        delete target;
        return nullptr;
    }
    target->autorelease();
    return target;
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, PixelFormat format, unsigned depthStencilFormat) {
    if (width <= 0 || height <= 0) {
        log("RenderTexture: bad size %dx%d", width, height);
        return false;
    }
    // AUTO is settled here, because both the texture and the alpha test in end() need a concrete
    // format.
    _format = format == PixelFormat::AUTO ? PixelFormat::RGBA8888 : format;
    _depthStencilFormat = depthStencilFormat;
    _texture = new Texture2D();
    if (!_texture->initWithSize(width, height, _format)) return false;
    _texture->setAliasTexParameters();
    _sprite = Sprite::createWithTexture(_texture);
    if (!_sprite) return false;
    // The sprite is not a child of this node, so this reference is what keeps it alive until the
    // destructor.
    _sprite->retain();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

RenderTexture::~RenderTexture() {
    // Popped before the texture is released, or the renderer would keep a target whose pixels may
    // be gone.
    if (_drawing) Renderer::getInstance()->popTarget();
    if (_sprite) _sprite->release();
    if (_texture) _texture->release();
}

void RenderTexture::begin() {
    if (_drawing) {
        log("RenderTexture: begin() while already drawing");
        return;
    }
    _drawing = true;
    Renderer::getInstance()->pushTarget(_texture->getMutablePixels(), _texture->getPixelsWide(),
                                        _texture->getPixelsHigh());
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    if (_drawing) Renderer::getInstance()->clearTarget(Color4B(unit(r), unit(g), unit(b), unit(a)));
}

// The depth and stencil values are accepted and ignored.
void RenderTexture::beginWithClear(float r, float g, float b, float a, float) { beginWithClear(r, g, b, a); }
void RenderTexture::beginWithClear(float r, float g, float b, float a, float, int) { beginWithClear(r, g, b, a); }

void RenderTexture::end() {
    if (!_drawing) {
        log("RenderTexture: end() without begin()");
        return;
    }
    Renderer::getInstance()->popTarget();
    _drawing = false;
    // Drawing may have left other values in the alpha bytes, and a format without alpha has to
    // read as opaque. The buffer holds 4 bytes per pixel whatever the format, so alpha sits at 3,
    // 7, 11 and so on.
    if (!pixelFormatHasAlpha(_format)) {
        uint8_t* p = _texture->getMutablePixels();
        const size_t n = static_cast<size_t>(_texture->getPixelsWide()) * _texture->getPixelsHigh() * 4;
        for (size_t i = 3; i < n; i += 4) p[i] = 255;
    }
}

void RenderTexture::clear(float r, float g, float b, float a) {
    const Color4B c(unit(r), unit(g), unit(b), unit(a));
    uint8_t* p = _texture->getMutablePixels();
    const size_t n = static_cast<size_t>(_texture->getPixelsWide()) * _texture->getPixelsHigh() * 4;
    for (size_t i = 0; i < n; i += 4) {
        p[i] = c.r;
        p[i + 1] = c.g;
        p[i + 2] = c.b;
        p[i + 3] = c.a;
    }
}

void RenderTexture::visitNode(Node* node) {
    if (!node) return;
    if (!_drawing) {
        log("RenderTexture: visitNode() outside begin()/end()");
        return;
    }
    // The identity transform leaves out the node's parents: its position counts from the origin of
    // the target.
    node->visit(Renderer::getInstance(), AffineTransform::IDENTITY);
}

Image* RenderTexture::newImage() const {
    Image* image = _texture->toImage();
    // The extra reference belongs to the caller, who has to release it; saveToFile uses the same
    // image without one.
    if (image) image->retain();
    return image;
}

bool RenderTexture::saveToFile(const std::string& fileName, bool withAlpha) {
    const std::string path = graphicsfiles::writablePathFor(fileName);
    if (path.empty()) return false;
    const size_t dot = fileName.rfind('.');
    // A name without a dot gives an empty extension and is refused; "Shot.PNG" passes once
    // lowered.
    std::string extension = dot == std::string::npos ? "" : fileName.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != "png") {
        log("RenderTexture: can only save PNG files, not '%s'", fileName.c_str());
        return false;
    }
    Image* image = _texture->toImage();
    return image && image->saveToFile(path, withAlpha);
}

void RenderTexture::draw(Renderer* renderer, const AffineTransform& transform) {
    if (!renderer || renderer->isTarget(_texture->getPixels())) return;  // never draws into itself
    // Set at each draw, so the sprite stays centred after the content size changes.
    _sprite->setPosition(_contentSize.width * 0.5f, _contentSize.height * 0.5f);
    _sprite->visit(renderer, transform);
}

}  // namespace engine
