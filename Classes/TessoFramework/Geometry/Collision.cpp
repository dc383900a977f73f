#include "TessoFramework/Geometry/Collision.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;
using tessoFramework::Polygon;

namespace {

struct Interval {
    float min;
    float max;
};

float dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
Vec2 perpendicular(const Vec2& v) { return Vec2(-v.y, v.x); }
float squaredDistance(const Vec2& a, const Vec2& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// Axes are never normalised: both shapes are projected on the same axis, so
// the scale cancels out of the sign of the gap.
Interval project(const Polygon& polygon, const Vec2& axis) {
    Interval out{dot(axis, polygon.getVectAt(0)), 0};
    out.max = out.min;
    for (int32_t i = 0; i < polygon.getVecNum(); ++i) {
        const float p = dot(axis, polygon.getVectAt(i));
        if (p < out.min)
            out.min = p;
        else if (p > out.max)
            out.max = p;
    }
    return out;
}

Interval project(const Circle& circle, const Vec2& axis) {
    const float d = dot(axis, circle.center);
    const float reach = circle.radius * axis.length();
    return Interval{d - reach, d + reach};
}

// Above 0 the intervals are apart; 0 (touching) and below they overlap.
float intervalDistance(const Interval& a, const Interval& b) {
    return a.min < b.min ? b.min - a.max : a.min - b.max;
}

// The edge ending at point i, running from the point before it (the first
// edge runs from the last point).
Vec2 edgeTo(const Polygon& polygon, int32_t i) {
    const int32_t n = polygon.getVecNum();
    return polygon.getVectAt(i) - polygon.getVectAt((i + n - 1) % n);
}

}  // namespace

bool polygonCollision(Polygon a, Polygon b) {
    if (a.getVecNum() == 0 || b.getVecNum() == 0) return false;
    for (const Polygon* owner : {&a, &b}) {
        for (int32_t i = 0; i < owner->getVecNum(); ++i) {
            const Vec2 axis = perpendicular(edgeTo(*owner, i));
            if (intervalDistance(project(a, axis), project(b, axis)) > 0) return false;
        }
    }
    return true;
}

bool polygonCircleCollision(Polygon polygon, Circle circle) {
    const int32_t n = polygon.getVecNum();
    if (n == 0) return false;
    for (int32_t i = 0; i < n; ++i) {
        const Vec2 axis = perpendicular(edgeTo(polygon, i));
        if (intervalDistance(project(polygon, axis), project(circle, axis)) > 0) return false;
    }
    // Edge normals alone miss a circle beyond a vertex; the axes towards the
    // vertices close that gap.
    for (int32_t j = 0; j < n; ++j) {
        const Vec2 axis = circle.center - polygon.getVectAt(j);
        if (intervalDistance(project(polygon, axis), project(circle, axis)) > 0) return false;
    }
    return true;
}

bool circleCollision(Circle a, Circle b) {
    const float reach = a.radius + b.radius;
    return reach * reach >= squaredDistance(a.center, b.center);
}

bool rectangleCircleCollision(Rectangl rect, Circle circle) {
    const float cx = circle.center.x;
    const float cy = circle.center.y;
    const float r = circle.radius;
    if (!(rect.left - r < cx && cx < rect.right + r && rect.bottom - r < cy && cy < rect.top + r)) return false;
    // Inside the widened box a centre diagonally past a corner may still be
    // farther than r from it.
    const float rr = r * r;
    if (cx < rect.left && cy > rect.top && rr < squaredDistance(circle.center, Vec2(rect.left, rect.top)))
        return false;
    if (cx > rect.right && cy > rect.top && rr < squaredDistance(circle.center, Vec2(rect.right, rect.top)))
        return false;
    if (cx < rect.left && cy < rect.bottom && rr < squaredDistance(circle.center, Vec2(rect.left, rect.bottom)))
        return false;
    if (cx > rect.right && cy < rect.bottom && rr < squaredDistance(circle.center, Vec2(rect.right, rect.bottom)))
        return false;
    return true;
}

bool ptInPolygon(Vec2 point, Polygon polygon) {
    const int32_t n = polygon.getVecNum();
    int crossings = 0;
    for (int32_t i = 0; i < n; ++i) {
        const Vec2 a = polygon.getVectAt(i);
        const Vec2 b = polygon.getVectAt((i + 1) % n);
        if (a.y == b.y) continue;
        if (point.y < std::min(a.y, b.y) || point.y >= std::max(a.y, b.y)) continue;
        const double x = static_cast<double>(point.y - a.y) * static_cast<double>(b.x - a.x) /
                             static_cast<double>(b.y - a.y) +
                         a.x;
        if (point.x < x) ++crossings;
    }
    return crossings % 2 == 1;
}
