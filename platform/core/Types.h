// Plain value types of the engine: points, sizes, rectangles, colours and the
// 2D affine transform that places a node in its parent.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// A point or an offset, in floats. Equality is exact, with no tolerance, so results reached by
// different arithmetic may compare unequal.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    static const Vec2 ZERO;
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    // Explicit, so a size never turns into a point or offset unless the caller asks for it.
    explicit operator Vec2() const { return {width, height}; }
    static const Size ZERO;
};

// The origin is the minimum corner only while width and height are not negative; nothing here
// normalises them. With a negative width getMaxX() falls below getMinX(), and containsPoint() is
// false for every point.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    // All four edges count as inside: {0, 0, 10, 10} contains (10, 10). Two rectangles sharing an
    // edge therefore both contain the points on it.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Tests for a gap on either axis and negates the result. Touching counts as intersecting: {0,
    // 0, 10, 10} and {10, 0, 5, 5} meet, because 10 < 10 is false.
    bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

// Colour in 8-bit channels from 0 to 255. A default-constructed value is white, not black.
struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE;
};

// Adds alpha to the 8-bit channels; the default is opaque white.
struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    static const Color4B WHITE, BLACK;
};

// Float channels where 1 is the default for each, giving opaque white. Values are stored as given,
// without clamping to a range.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults form the identity, so a default-constructed transform leaves points where they
    // are.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Composition: (*this * rhs) applies rhs first, then *this.
    AffineTransform operator*(const AffineTransform& r) const {
        // Order matters: a translation by 10 times a scale of 2 takes x=3 to 6 and then 16, while
        // the scale times the translation takes it to 13 and then 26.
        return {a * r.a + c * r.b, b * r.a + d * r.b, a * r.c + c * r.d,
                b * r.c + d * r.d, a * r.tx + c * r.ty + tx, b * r.tx + d * r.ty + ty};
    }
    // Includes the translation, so it suits positions; for an offset between two points, transform
    // both and subtract.
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Returns the upright box around the transformed corners. After a rotation by 45 degrees that
    // box is larger than the shape, so applying the inverse to it does not give back the original
    // rectangle.
    Rect applyToRect(const Rect& r) const;
    // Gives IDENTITY when the determinant is exactly 0; check for that beforehand if the
    // difference matters.
    AffineTransform inverse() const;
    static const AffineTransform IDENTITY;
};

}  // namespace engine
