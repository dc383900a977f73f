/*
 * Drawing here happens in two stages. The primitives wrap their pixel work in a closure and hand
 * it to submit, which queues it on the innermost target with the clip in force at that moment;
 * popTarget then sorts the queue and runs it. The closures walk pixels with rasterRect or
 * rasterTriangle and pass fragments to plot, which alone decides between stencil, clip and
 * blending. Stencil draws skip the queue, because endStencil needs their hits at once to build the
 * next clip. Pushes and pops of targets must pair up, as must beginStencil (when it returns true),
 * endStencil and popStencil.
 */
#include "platform/graphics/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/RefVector.h"
#include "platform/graphics/Texture2D.h"

namespace engine {

// State of one entry on the target stack. The pixel buffer is borrowed: it has to stay valid until
// popTarget, since queued draws write to it only then. The buffer, hits and the clip masks share
// one layout, top row first, so a single pixel index serves them all.
struct Renderer::Target {
    uint8_t* rgba = nullptr;
    int width = 0, height = 0;
    AffineTransform toPixels;
    // A queued draw. It holds a share of its clip mask, so the mask outlives the popStencil that
    // normally comes before the queue runs.
    struct Command {
        float z;
        Shader shader;
        Mask mask;
    };
    std::vector<Command> commands;
    std::vector<Mask> clips;  // pixels allowed by the enclosing clipping nodes, innermost last
    bool writingStencil = false;
    // Alpha limit on a 0 to 1 scale; plot multiplies it by 255 before comparing. It is set, like
    // inverted, by beginStencil.
    float threshold = 1;
    bool inverted = false;
    std::vector<uint8_t> hits;

    // Null means no clipping. The innermost mask is enough, because endStencil has already
    // intersected it with the ones around it.
    Mask currentClip() const { return clips.empty() ? nullptr : clips.back(); }
};

namespace {

using Target = Renderer::Target;

// A local-to-pixel transform in double precision, with its inverse.
struct PixelMap {
    // Forward mapping: px = a*x + c*y + tx and py = b*x + d*y + ty. The fields starting with i
    // hold the inverse in the same layout.
    double a, b, c, d, tx, ty;
    double ia, ib, ic, id, itx, ity;
    bool ok;
    explicit PixelMap(const AffineTransform& t)
        : a(t.a), b(t.b), c(t.c), d(t.d), tx(t.tx), ty(t.ty) {
        const double det = a * d - b * c;
        // A transform squashed to a line or point (a scale of 0, say) has no inverse; ok is then
        // false and rasterRect draws nothing.
        ok = std::fabs(det) > 1e-12;
        const double inv = ok ? 1.0 / det : 0.0;
        ia = d * inv;
        ib = -b * inv;
        ic = -c * inv;
        id = a * inv;
        itx = (c * ty - d * tx) * inv;
        ity = (b * tx - a * ty) * inv;
    }
};

// Clamps first, so the cast cannot wrap, then rounds to nearest: 127.5 gives 128, 300 gives 255.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::min(255.0f, std::max(0.0f, v)))); }

// Channel products are scaled back by 255, so a white opaque tint leaves the texel unchanged.
// Colours truncate while alpha rounds to nearest: 200 and 150 give 117 as a colour but 118 as
// alpha.
Color4B modulate(const Color4B& texel, const Color4B& tint) {
    return Color4B(static_cast<uint8_t>(texel.r * tint.r / 255), static_cast<uint8_t>(texel.g * tint.g / 255),
                   static_cast<uint8_t>(texel.b * tint.b / 255), static_cast<uint8_t>((texel.a * tint.a + 127) / 255));
}

// Puts one fragment: into the stencil mask while one is written, else blended
// into the colour buffer where the clip allows.
void plot(Target& t, const std::vector<uint8_t>* clip, int px, int py, const Color4B& c) {
    // Pixel y counts up from the bottom, but rows are stored from the top: with height 4, py 0
    // lands in row 3. There is no bounds check here; the raster functions clamp their loops to the
    // target.
    const size_t index = static_cast<size_t>(t.height - 1 - py) * t.width + px;
    if (t.writingStencil) {
        // With a threshold of 0.5 the limit is 127.5, so alpha 128 marks the pixel and 127 does
        // not. With 0, fully transparent fragments still leave no mark.
        if (t.threshold >= 1.0f || c.a > t.threshold * 255.0f) t.hits[index] = 1;
        return;
    }
    if (clip && !(*clip)[index]) return;
    if (c.a == 0) return;
    uint8_t* d = t.rgba + index * 4;
    // Both cases give what the formula below would, without rounding: an opaque source hides what
    // is there, and an empty pixel adds nothing.
    if (c.a == 255 || d[3] == 0) {
        d[0] = c.r;
        d[1] = c.g;
        d[2] = c.b;
        d[3] = c.a;
        return;
    }
    // Straight-alpha "over": each colour is weighted by its share of the resulting alpha. Red at
    // alpha 128 over blue at alpha 128 gives sa 0.502, keep 0.25 and oa 0.752, stored as (170, 0,
    // 85, 192). The division is sound because a source alpha of 0 has already returned.
    const float sa = c.a / 255.0f, da = d[3] / 255.0f;
    const float keep = da * (1 - sa);
    const float oa = sa + keep;
    d[0] = toByte((c.r * sa + d[0] * keep) / oa);
    d[1] = toByte((c.g * sa + d[1] * keep) / oa);
    d[2] = toByte((c.b * sa + d[2] * keep) / oa);
    d[3] = toByte(oa * 255.0f);
}

// Calls fn(px, py, lx, ly) for every pixel whose centre maps into `rect`.
template <class F>
void rasterRect(const Target& t, const AffineTransform& full, const Rect& rect, F fn) {
    if (rect.size.width <= 0 || rect.size.height <= 0) return;
    const PixelMap m(full);
    if (!m.ok) return;
    // The bounding box only limits the search; a rotated rectangle fills part of it, and the test
    // in local space below decides.
    const Rect box = full.applyToRect(rect);
    const int x0 = std::max(0, static_cast<int>(std::floor(box.getMinX())));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.getMinY())));
    const int x1 = std::min(t.width - 1, static_cast<int>(std::ceil(box.getMaxX())));
    const int y1 = std::min(t.height - 1, static_cast<int>(std::ceil(box.getMaxY())));
    const double minX = rect.getMinX(), maxX = rect.getMaxX(), minY = rect.getMinY(), maxY = rect.getMaxY();
    for (int py = y0; py <= y1; ++py) {
        const double cy = py + 0.5;
        for (int px = x0; px <= x1; ++px) {
            const double cx = px + 0.5;
            const double lx = m.ia * cx + m.ic * cy + m.itx;
            const double ly = m.ib * cx + m.id * cy + m.ity;
            // Half-open on both axes, so two rectangles that share an edge do not both draw a
            // pixel centre lying on it. With translucent colours a double draw would show as a
            // seam.
            if (lx >= minX && lx < maxX && ly >= minY && ly < maxY)
                fn(px, py, static_cast<float>(lx), static_cast<float>(ly));
        }
    }
}

// An edge owns the pixel centres lying exactly on it in one direction only,
// so triangles sharing an edge never both draw (or both skip) a pixel.
bool ownsTies(double dx, double dy) { return dy < 0 || (dy == 0 && dx > 0); }

// Calls fn(px, py, w0, w1, w2) with barycentric weights for every pixel whose
// centre falls inside the triangle (points in pixel space).
template <class F>
void rasterTriangle(const Target& t, const Vec2& p0, const Vec2& p1, const Vec2& p2, F fn) {
    Vec2 v[3] = {p0, p1, p2};
    // Remembers which caller's vertex sits in each slot of v, so the weights can be returned in
    // the caller's order after a swap.
    int order[3] = {0, 1, 2};
    // Twice the signed area of a, b and (x, y): positive when the point lies to the left of the
    // direction from a to b.
    auto edge = [](const Vec2& a, const Vec2& b, double x, double y) {
        return (static_cast<double>(b.x) - a.x) * (y - a.y) - (static_cast<double>(b.y) - a.y) * (x - a.x);
    };
    double area = edge(v[0], v[1], v[2].x, v[2].y);
    // Points on one line enclose no area, and the weights below divide by it.
    if (std::fabs(area) < 1e-12) return;
    if (area < 0) {  // make it counter-clockwise
        std::swap(v[1], v[2]);
        std::swap(order[1], order[2]);
        area = -area;
    }
    const float minXf = std::min({v[0].x, v[1].x, v[2].x}), maxXf = std::max({v[0].x, v[1].x, v[2].x});
    const float minYf = std::min({v[0].y, v[1].y, v[2].y}), maxYf = std::max({v[0].y, v[1].y, v[2].y});
    const int x0 = std::max(0, static_cast<int>(std::floor(minXf)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minYf)));
    const int x1 = std::min(t.width - 1, static_cast<int>(std::ceil(maxXf)));
    const int y1 = std::min(t.height - 1, static_cast<int>(std::ceil(maxYf)));
    // Entry k describes the edge opposite v[k], matching e[k] below. It must be computed after the
    // swap, since the tie rule relies on counter-clockwise edges: a shared edge then runs in
    // opposite directions in its two triangles, and just one owns it.
    const bool own[3] = {ownsTies(v[2].x - v[1].x, v[2].y - v[1].y), ownsTies(v[0].x - v[2].x, v[0].y - v[2].y),
                         ownsTies(v[1].x - v[0].x, v[1].y - v[0].y)};
    for (int py = y0; py <= y1; ++py) {
        const double cy = py + 0.5;
        for (int px = x0; px <= x1; ++px) {
            const double cx = px + 0.5;
            const double e[3] = {edge(v[1], v[2], cx, cy), edge(v[2], v[0], cx, cy), edge(v[0], v[1], cx, cy)};
            bool inside = true;
            for (int k = 0; k < 3 && inside; ++k) inside = e[k] > 0 || (e[k] == 0 && own[k]);
            if (!inside) continue;
            float w[3];
            // Each edge value over the whole area is the weight of the opposite vertex, so the
            // three add up to 1. After a swap order is {0, 2, 1}, and e[1] goes to w[2].
            for (int k = 0; k < 3; ++k) w[order[k]] = static_cast<float>(e[k] / area);
            fn(px, py, w[0], w[1], w[2]);
        }
    }
}

}  // namespace

// Defined here rather than in the header because the vector of unique_ptr needs the complete
// Target type to destroy its elements.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer* Renderer::getInstance() {
    static Renderer renderer;
    return &renderer;
}

void Renderer::pushTarget(uint8_t* rgba, int width, int height, const AffineTransform& pointsToPixels) {
    auto target = std::make_unique<Target>();
    target->rgba = rgba;
    // A null buffer still pushes an entry, so the matching popTarget stays balanced. Its size of 0
    // makes submit drop the draws and clearTarget loop over nothing.
    target->width = rgba ? width : 0;
    target->height = rgba ? height : 0;
    target->toPixels = pointsToPixels;
    _targets.push_back(std::move(target));
}

void Renderer::popTarget() {
    if (_targets.empty()) {
        log("Renderer: popTarget without a target");
        return;
    }
    Target& t = *_targets.back();
    // plot reads this flag when a draw runs, not when it was queued. Left set by an unfinished
    // stencil, it would send the whole queue into hits instead of the picture.
    t.writingStencil = false;
    std::stable_sort(t.commands.begin(), t.commands.end(),
                     [](const Target::Command& a, const Target::Command& b) { return a.z < b.z; });
    // The target leaves the stack only after its draws have run. A nested target is popped before
    // the outer one, so its picture is finished by the time the outer queue samples it.
    for (Target::Command& command : t.commands) command.shader(t, command.mask);
    _targets.pop_back();
}

// Looks through the whole stack, not just the innermost target, and compares the buffers' start
// addresses.
bool Renderer::isTarget(const uint8_t* rgba) const {
    for (const auto& t : _targets)
        if (t->rgba == rgba) return true;
    return false;
}

void Renderer::clearTarget(const Color4B& color) {
    if (_targets.empty()) return;
    Target& t = *_targets.back();
    // Only the queue is dropped; open clips and a stencil being written stay as they are, and the
    // fill below ignores the clip.
    t.commands.clear();  // nothing queued before a clear can show
    for (size_t i = 0, n = static_cast<size_t>(t.width) * t.height * 4; i < n; i += 4) {
        t.rgba[i] = color.r;
        t.rgba[i + 1] = color.g;
        t.rgba[i + 2] = color.b;
        t.rgba[i + 3] = color.a;
    }
}

void Renderer::submit(float globalZ, Shader shader) {
    // Counted before the checks, so calls made without a target also add to the count.
    ++_drawCount;
    if (_targets.empty()) return;
    Target& t = *_targets.back();
    if (t.width <= 0 || t.height <= 0) return;
    // A stencil draw runs now and without a clip, so global z has no effect on it; the outer clip
    // is applied in endStencil. Other draws take the clip current now, not the one current when
    // they run.
    if (t.writingStencil) shader(t, nullptr);
    else t.commands.push_back({globalZ, std::move(shader), t.currentClip()});
}

void Renderer::fillRect(const AffineTransform& transform, const Rect& rect, const Color4B& color, float globalZ) {
    // Captures by value, as the draw usually runs after the caller has returned. The combined
    // matrix applies the node's transform first, then the target's points-to-pixels mapping.
    submit(globalZ, [transform, rect, color](Target& t, const Mask& mask) {
        const std::vector<uint8_t>* clip = mask.get();
        rasterRect(t, t.toPixels * transform, rect,
                   [&](int px, int py, float, float) { plot(t, clip, px, py, color); });
    });
}

void Renderer::strokeRect(const AffineTransform& transform, const Rect& rect, const Color4B& color, float lineWidth,
                          float globalZ) {
    // The corners go round in order, because strokePolygon joins neighbours and closes the last
    // point back to the first.
    strokePolygon(transform,
                  {Vec2(rect.getMinX(), rect.getMinY()), Vec2(rect.getMinX(), rect.getMaxY()),
                   Vec2(rect.getMaxX(), rect.getMaxY()), Vec2(rect.getMaxX(), rect.getMinY())},
                  color, lineWidth, globalZ);
}

void Renderer::strokePolygon(const AffineTransform& transform, const std::vector<Vec2>& points, const Color4B& color,
                             float lineWidth, float globalZ) {
    if (points.size() < 2) return;
    submit(globalZ, [transform, points, color, lineWidth](Target& t, const Mask& mask) {
        const std::vector<uint8_t>* clip = mask.get();
        const AffineTransform full = t.toPixels * transform;
        // Each side is a band of the line width in pixel space, centred on the
        // side; the pixels of a corner covered by two bands are drawn once.
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (const Vec2& p : points) {
            const Vec2 q = full.apply(p);
            minX = std::min(minX, q.x);
            minY = std::min(minY, q.y);
            maxX = std::max(maxX, q.x);
            maxY = std::max(maxY, q.y);
        }
        // The box leaves room for the bands, which reach at most about 0.71 line widths past a
        // point. With x from 10 to 20 and a width of 2, bx is 7 and bw is 17.
        const int bx = static_cast<int>(std::floor(minX - lineWidth)) - 1;
        const int by = static_cast<int>(std::floor(minY - lineWidth)) - 1;
        const int bw = static_cast<int>(std::ceil(maxX + lineWidth)) + 2 - bx;
        const int bh = static_cast<int>(std::ceil(maxY + lineWidth)) + 2 - by;
        // An outline whose box has more than 1e8 cells is not drawn, since the mask below takes
        // one byte per cell.
        if (bw <= 0 || bh <= 0 || static_cast<double>(bw) * bh > 1e8) return;
        // One mark per pixel across all sides. Without it a translucent outline would blend twice,
        // and look darker, where bands overlap.
        std::vector<uint8_t> covered(static_cast<size_t>(bw) * bh, 0);
        for (size_t i = 0; i < points.size(); ++i) {
            const Vec2 a = full.apply(points[i]);
            const Vec2 b = full.apply(points[(i + 1) % points.size()]);
            const Vec2 d = b - a;
            const float length = d.length();
            // Repeated points give a side with no direction; skipping it avoids dividing by zero.
            if (length <= 0) continue;
            const Vec2 dir = d / length;
            const Vec2 normal(-dir.y, dir.x);
            const float h = lineWidth * 0.5f;
            // The band starts half a width before the side and ends half a width after it, so
            // corners are filled. From (10, 10) to (20, 10) with width 2, the origin is (9, 9) and
            // the band measures 12 by 2.
            const Vec2 origin = a - dir * h - normal * h;
            AffineTransform band;
            band.a = dir.x * (length + lineWidth);
            band.b = dir.y * (length + lineWidth);
            band.c = normal.x * lineWidth;
            band.d = normal.y * lineWidth;
            band.tx = origin.x;
            band.ty = origin.y;
            rasterRect(t, band, Rect(0, 0, 1, 1), [&](int px, int py, float, float) {
                const size_t index = static_cast<size_t>(py - by) * bw + (px - bx);
                if (index >= covered.size() || covered[index]) return;
                covered[index] = 1;
                plot(t, clip, px, py, color);
            });
        }
    });
}

void Renderer::drawTexture(const AffineTransform& transform, const TextureDraw& draw, float globalZ) {
    if (!draw.texture) {
        drawMissingPicture(transform, draw.dest, draw.color.a, globalZ);
        return;
    }
    // This reference travels with the queued draw, as the texture is sampled only when the draw
    // runs.
    RefPtr<Texture2D> texture(draw.texture);
    submit(globalZ, [transform, draw, texture](Target& t, const Mask& mask) {
        const std::vector<uint8_t>* clip = mask.get();
        const Rect& tr = draw.textureRect;
        const Rect& dest = draw.dest;
        rasterRect(t, t.toPixels * transform, dest, [&](int px, int py, float lx, float ly) {
            // Position inside dest from 0 to 1, s to the right and u upwards. rasterRect has
            // already turned away an empty dest, so neither division is by zero.
            float s = (lx - dest.getMinX()) / dest.size.width;
            float u = (ly - dest.getMinY()) / dest.size.height;  // up
            if (draw.flipX) s = 1 - s;
            if (draw.flipY) u = 1 - u;
            float x, y;
            if (draw.rotated) {
                // The stored picture is turned clockwise, so going up on screen means going right
                // in the texture. For a 30 by 50 picture stored as 50 by 30, the top left corner
                // (s 0, u 1) reads from x 50, y 0 of the rectangle.
                x = tr.getMinX() + u * tr.size.width;
                y = tr.getMinY() + s * tr.size.height;
            } else {
                x = tr.getMinX() + s * tr.size.width;
                y = tr.getMinY() + (1 - u) * tr.size.height;
            }
            plot(t, clip, px, py, modulate(texture->sample(x, y, tr), draw.color));
        });
    });
}

void Renderer::drawPicture(const AffineTransform& transform, Texture2D* texture, const Rect& dest,
                           const Color4B& color, float globalZ) {
    TextureDraw draw;
    draw.texture = texture;
    if (texture) draw.textureRect = Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height);
    draw.dest = dest;
    draw.color = color;
    drawTexture(transform, draw, globalZ);
}

void Renderer::drawMissingPicture(const AffineTransform& transform, const Rect& dest, uint8_t opacity, float globalZ) {
    // Without this check a box with height but no width would still show as a line.
    if (dest.size.width <= 0 || dest.size.height <= 0) return;
    strokeRect(transform, dest, Color4B(255, 0, 255, opacity), 2, globalZ);
}

void Renderer::drawTriangles(const AffineTransform& transform, Texture2D* texture,
                             const std::vector<TexturedVertex>& vertices, const std::vector<unsigned short>& indices,
                             float globalZ) {
    if (vertices.empty() || indices.size() < 3) return;
    RefPtr<Texture2D> held(texture);
    submit(globalZ, [transform, held, vertices, indices](Target& t, const Mask& mask) {
        const std::vector<uint8_t>* clip = mask.get();
        const AffineTransform full = t.toPixels * transform;
        Texture2D* tex = held.get();
        const float tw = tex ? tex->getContentSize().width : 0, th = tex ? tex->getContentSize().height : 0;
        const Rect bounds(0, 0, tw, th);
        // Takes indices three at a time; one or two left over are ignored, and a triangle naming a
        // vertex that does not exist is skipped while the rest still draw.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size())
                continue;
            const TexturedVertex& a = vertices[indices[i]];
            const TexturedVertex& b = vertices[indices[i + 1]];
            const TexturedVertex& c = vertices[indices[i + 2]];
            rasterTriangle(t, full.apply(a.position), full.apply(b.position), full.apply(c.position),
                           [&](int px, int py, float wa, float wb, float wc) {
                               auto mix = [&](float x, float y, float z) { return x * wa + y * wb + z * wc; };
                               const Color4B tint(toByte(mix(a.color.r, b.color.r, c.color.r)),
                                                  toByte(mix(a.color.g, b.color.g, c.color.g)),
                                                  toByte(mix(a.color.b, b.color.b, c.color.b)),
                                                  toByte(mix(a.color.a, b.color.a, c.color.a)));
                               // White is neutral in modulate, so without a texture the
                               // interpolated tint is drawn as it is.
                               Color4B texel = Color4B::WHITE;
                               if (tex) texel = tex->sample(mix(a.u, b.u, c.u) * tw, mix(a.v, b.v, c.v) * th, bounds);
                               plot(t, clip, px, py, modulate(texel, tint));
                           });
        }
    });
}

void Renderer::drawCoverage(const AffineTransform& transform, const Coverage& mask, const Rect& dest,
                            const Color4B& color, float globalZ) {
    // Mask sizes are checked before queuing, so that the lookups in the draw stay inside the
    // values.
    if (!mask.values || mask.width <= 0 || mask.height <= 0 || dest.size.width <= 0 || dest.size.height <= 0 ||
        mask.values->size() < static_cast<size_t>(mask.width) * mask.height)
        return;
    submit(globalZ, [transform, mask, dest, color](Target& t, const Mask& clipMask) {
        const std::vector<uint8_t>* clip = clipMask.get();
        const std::vector<uint8_t>& values = *mask.values;
        auto at = [&](int x, int y) -> float {
            if (x < 0 || y < 0 || x >= mask.width || y >= mask.height) return 0;
            return values[static_cast<size_t>(y) * mask.width + x];
        };
        const float sx = mask.width / dest.size.width, sy = mask.height / dest.size.height;
        rasterRect(t, t.toPixels * transform, dest, [&](int px, int py, float lx, float ly) {
            // Mask values sit at cell centres, hence the half. A mask 4 wide over a dest 8 wide
            // has sx 0.5, so 1 unit from the left edge gives fx 0, exactly column 0. Beyond the
            // mask the lookup returns 0, which fades the border.
            const float fx = (lx - dest.getMinX()) * sx - 0.5f;
            const float fy = (dest.getMaxY() - ly) * sy - 0.5f;  // rows run down
            const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
            const float tx = fx - x0, ty = fy - y0;
            const float top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
            const float bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
            const float coverage = top * (1 - ty) + bottom * ty;
            if (coverage <= 0) return;
            Color4B c = color;
            // Coverage runs from 0 to 255 and scales the colour's own alpha: 200 at coverage 128
            // becomes 100.
            c.a = toByte(color.a * coverage / 255.0f);
            plot(t, clip, px, py, c);
        });
    });
}

float Renderer::getPixelScale(const AffineTransform& transform) const {
    const AffineTransform full = _targets.empty() ? transform : _targets.back()->toPixels * transform;
    // The square root of the area scale: rotation and mirroring do not change it, and an uneven
    // scale of 2 by 8 gives 4.
    return static_cast<float>(std::sqrt(std::fabs(static_cast<double>(full.a) * full.d -
                                                  static_cast<double>(full.b) * full.c)));
}

bool Renderer::beginStencil(float alphaThreshold, bool inverted) {
    if (_targets.empty()) return false;
    Target& t = *_targets.back();
    // Callers must skip endStencil and popStencil after a false result; an inner endStencil would
    // otherwise close the outer stencil too early.
    if (t.writingStencil) return false;  // a clipping node inside a stencil draws as part of it
    t.writingStencil = true;
    t.threshold = alphaThreshold;
    t.inverted = inverted;
    t.hits.assign(static_cast<size_t>(t.width) * t.height, 0);
    return true;
}

void Renderer::endStencil() {
    if (_targets.empty()) return;
    Target& t = *_targets.back();
    if (!t.writingStencil) return;
    t.writingStencil = false;
    auto allowed = std::make_shared<std::vector<uint8_t>>(t.hits.size());
    const Mask outer = t.currentClip();
    for (size_t i = 0; i < t.hits.size(); ++i) {
        // The comparison flips the hits when inverted. Combining with the outer mask keeps a
        // nested clip from reopening pixels the outer one shut.
        const bool inside = (t.hits[i] != 0) != t.inverted;
        (*allowed)[i] = inside && (!outer || (*outer)[i]) ? 1 : 0;
    }
    t.hits.clear();
    t.clips.push_back(std::move(allowed));
}

void Renderer::popStencil() {
    if (_targets.empty()) return;
    Target& t = *_targets.back();
    if (t.clips.empty()) {
        log("Renderer: popStencil without a clip");
        return;
    }
    // Draws already queued keep their share of the mask, so clipping still applies to them at
    // popTarget.
    t.clips.pop_back();
}

}  // namespace engine
