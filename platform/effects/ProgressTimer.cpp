/*
 * Draws the part of a sprite's picture that a percentage allows. draw sends radial timers to
 * drawRadial, which builds a fan of triangles; a bar is one textured rectangle taken from
 * getBarRect. The sprite supplies the texture and source rectangle, while size, colour and opacity
 * come from the timer node itself.
 */
#include "platform/effects/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/graphics/Renderer.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) {
        log("ProgressTimer: no sprite");
        return nullptr;
    }
    auto* timer = new ProgressTimer();
    if (!timer->init()) {
        delete timer;
        return nullptr;
    }
    timer->setAnchorPoint(Vec2(0.5f, 0.5f));
    timer->setSprite(sprite);
    timer->autorelease();
    return timer;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    _sprite.reset(sprite);
    // A null sprite leaves the content size as it was; draw then returns early.
    if (sprite) setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percent) {
    // Needed before the clamp: NaN fails the comparisons in min, which would return 100 and show a
    // full timer.
    if (std::isnan(percent)) percent = 0;
    _percentage = std::max(0.0f, std::min(100.0f, percent));
}

// With a 200x20 box, rate (1, 0) and 25 percent, sx is 0.25 and sy is 1. Midpoint x 0 gives a bar
// from 0 to 50; midpoint x 0.5 gives x = 0.5 * 0.75 * 200 = 75, so the bar spans 75 to 125.
Rect ProgressTimer::getBarRect() const {
    const float k = _percentage / 100.0f;
    const float w = _contentSize.width, h = _contentSize.height;
    // Each axis shows (1 - rate) of the whole plus rate x percentage, placed
    // around the midpoint.
    const float sx = (1 - _barChangeRate.x) + _barChangeRate.x * k;
    const float sy = (1 - _barChangeRate.y) + _barChangeRate.y * k;
    const float x = _midpoint.x * (1 - sx) * w;
    const float y = _midpoint.y * (1 - sy) * h;
    return Rect(x, y, sx * w, sy * h);
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& transform) {
    if (!renderer || !_sprite || _percentage <= 0) return;
    if (_type == Type::RADIAL) {
        drawRadial(renderer, transform);
        return;
    }
    Texture2D* texture = _sprite->getTexture();
    const Rect shown = getBarRect();
    if (!texture || _contentSize.width <= 0 || _contentSize.height <= 0) return;
    const Rect& source = _sprite->getTextureRect();
    // Texture units per node unit on each axis. The size check above keeps these divisions away
    // from zero.
    const float kx = source.size.width / _contentSize.width, ky = source.size.height / _contentSize.height;
    Renderer::TextureDraw d;
    d.texture = texture;
    // Texture rows run down; node space runs up.
    d.textureRect = Rect(source.origin.x + shown.origin.x * kx,
                         source.origin.y + (_contentSize.height - shown.origin.y - shown.size.height) * ky,
                         shown.size.width * kx, shown.size.height * ky);
    d.dest = shown;
    d.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    renderer->drawTexture(transform, d, _globalZOrder);
}

void ProgressTimer::drawRadial(Renderer* renderer, const AffineTransform& transform) {
    const float w = _contentSize.width, h = _contentSize.height;
    if (w <= 0 || h <= 0) return;
    Texture2D* texture = _sprite->getTexture();
    const Rect& source = _sprite->getTextureRect();
    // A missing texture gets a 1x1 size so that the divisions in vertex stay defined.
    const Size texSize = texture ? texture->getContentSize() : Size(1, 1);
    const Vec2 centre(w * 0.5f, h * 0.5f);
    const auto vertex = [&](const Vec2& p) {
        TexturedVertex v;
        v.position = p;
        v.u = (source.origin.x + p.x / w * source.size.width) / texSize.width;
        v.v = (source.origin.y + (1 - p.y / h) * source.size.height) / texSize.height;
        v.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
        return v;
    };
    // The ray at `degrees` clockwise from twelve o'clock, to the box's edge.
    const auto edge = [&](float degrees) {
        const float a = degrees * 3.14159265f / 180.0f;
        const Vec2 dir(std::sin(a), std::cos(a));
        // The nearer of the vertical and horizontal sides stops the ray. An axis the ray hardly
        // moves along is skipped, as its division would be by nearly zero.
        float t = 1e9f;
        if (std::fabs(dir.x) > 1e-6f) t = std::min(t, (w * 0.5f) / std::fabs(dir.x));
        if (std::fabs(dir.y) > 1e-6f) t = std::min(t, (h * 0.5f) / std::fabs(dir.y));
        return centre + dir * t;
    };
    const float sweep = 360.0f * _percentage / 100.0f * (_reverse ? -1.0f : 1.0f);
    // One triangle per 5 degrees or less: 30 percent sweeps 108 degrees in 22 steps. At least one
    // step keeps the division by steps below valid.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 5.0f)));
    std::vector<TexturedVertex> vertices{vertex(centre)};
    std::vector<unsigned short> indices;
    for (int i = 0; i <= steps; ++i) vertices.push_back(vertex(edge(sweep * static_cast<float>(i) / steps)));
    for (int i = 1; i <= steps; ++i) {
        // Vertex 0 is the centre and vertices 1 to steps + 1 lie on the edge, so triangle i joins
        // the centre with edge points i and i + 1.
        indices.push_back(0);
        indices.push_back(static_cast<unsigned short>(i));
        indices.push_back(static_cast<unsigned short>(i + 1));
    }
    renderer->drawTriangles(transform, texture, vertices, indices, _globalZOrder);
}

std::string ProgressTimer::getDescription() const {
    return formatString("ProgressTimer %s percent=%.0f", _type == Type::RADIAL ? "radial" : "bar", _percentage);
}

}  // namespace engine
