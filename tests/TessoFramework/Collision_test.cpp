/*
 * Checks collision answers for polygon pairs, a polygon with a circle, circle pairs, a fixed
 * rectangle with a circle, and a point with a polygon. Each group is a struct holding inputs and
 * the expected answer, a fixture that takes that struct as its gtest parameter, a test body that
 * makes the call, and a table of named rows. The row's name becomes part of the test name, so it
 * has to be unique in its table and hold nothing but letters, digits and underscores. Where both
 * arguments have the same type, the body asks in both orders. Adding a case normally means adding
 * one row.
 */
#include "TessoFramework/Geometry/Collision.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using engine::Vec2;
using tessoFramework::Polygon;

namespace {

// Axis-aligned square polygon with its lower-left corner at (x, y).
Polygon square(float x, float y, float side = 1) {
    // The corners run counter-clockwise with y pointing up, starting at (x, y); the
    // "ClockwiseWinding" row below supplies the opposite order.
    return Polygon({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
}

const Polygon kUnitSquare = square(0, 0);

// A triangle whose edge from its last point to its first, the diagonal
// x + y = 2.2, is the only axis that separates it from the unit square.
const Polygon kTriangleBeyondCorner({{0.6f, 1.6f}, {3, 3}, {1.6f, 0.6f}});

struct PolygonPair {
    const char* name;
    Polygon a;
    Polygon b;
    bool collide;
};

// gtest finds this overload through the argument's namespace and uses it when it prints a
// parameter. Without it the parameter would be shown as a dump of its bytes.
void PrintTo(const PolygonPair& c, std::ostream* os) { *os << c.name; }

class PolygonCollisionTest : public ::testing::TestWithParam<PolygonPair> {};

TEST_P(PolygonCollisionTest, AnswersBothWays) {
    const PolygonPair& c = GetParam();
    // A test that took its separating axes from the first polygon alone could answer correctly in
    // one order and wrongly in the other, so both orders are asked.
    EXPECT_EQ(polygonCollision(c.a, c.b), c.collide);
    EXPECT_EQ(polygonCollision(c.b, c.a), c.collide);
}

// Touching counts as colliding: squares that share just the side x = 1, or just the corner (1, 1),
// give true. For the two triangles x + y decides: the square reaches 2, the separated triangle
// starts at 2.2, the overlapping one at 1.7. An empty polygon collides with nothing, while a
// single point behaves as a polygon of no size.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonCollisionTest,
    ::testing::Values(
        PolygonPair{"SharedEdge", kUnitSquare, square(1, 0), true},
        PolygonPair{"OneUnitApart", kUnitSquare, square(2, 0), false},
        PolygonPair{"SharedCornerOnly", kUnitSquare, square(1, 1), true},
        PolygonPair{"Overlapping", kUnitSquare, square(0.5f, 0.5f), true},
        PolygonPair{"Contained", square(0, 0, 4), square(1, 1), true},
        PolygonPair{"ClockwiseWinding", kUnitSquare, Polygon({{0.5f, 0.5f}, {0.5f, 3}, {3, 3}, {3, 0.5f}}), true},
        PolygonPair{"SeparatedOnlyByClosingEdge", kUnitSquare, kTriangleBeyondCorner, false},
        PolygonPair{"TriangleOverlapsCorner", kUnitSquare, Polygon({{0.5f, 1.2f}, {3, 3}, {1.2f, 0.5f}}), true},
        PolygonPair{"EmptyPolygon", kUnitSquare, Polygon(), false},
        PolygonPair{"SinglePointInside", kUnitSquare, Polygon({{0.5f, 0.5f}}), true},
        PolygonPair{"SinglePointOutside", kUnitSquare, Polygon({{1.5f, 0.5f}}), false}),
    [](const ::testing::TestParamInfo<PolygonPair>& info) { return std::string(info.param.name); });

struct PolygonCircleCase {
    const char* name;
    Polygon polygon;
    Circle circle;
    bool collide;
};

void PrintTo(const PolygonCircleCase& c, std::ostream* os) { *os << c.name; }

class PolygonCircleCollisionTest : public ::testing::TestWithParam<PolygonCircleCase> {};

TEST_P(PolygonCircleCollisionTest, Answers) {
    const PolygonCircleCase& c = GetParam();
    // One order is enough here, since the polygon and the circle have different types and fixed
    // places in the call.
    EXPECT_EQ(polygonCircleCollision(c.polygon, c.circle), c.collide);
}

// "CentredOnVertex" makes the vector from the centre to the nearest vertex zero, so it gives no
// direction to project on. "TouchingSide" spans x 1..3 and meets the square at exactly 1, which
// counts; "ApartFromSide" starts at 1.5. In "BeyondCornerOnVertexAxis" the circle spans 1..3 on
// both axes, but its centre is about 1.41 from the corner, more than the radius 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonCircleCollisionTest,
    ::testing::Values(
        PolygonCircleCase{"CentredOnVertex", kUnitSquare, Circle{{1, 1}, 0.25f}, true},
        PolygonCircleCase{"Inside", square(0, 0, 4), Circle{{2, 2}, 1}, true},
        PolygonCircleCase{"TouchingSide", kUnitSquare, Circle{{2, 0.5f}, 1}, true},
        PolygonCircleCase{"ApartFromSide", kUnitSquare, Circle{{2.5f, 0.5f}, 1}, false},
        // Both edge axes overlap; only the axis towards vertex (1, 1) separates.
        PolygonCircleCase{"BeyondCornerOnVertexAxis", kUnitSquare, Circle{{2, 2}, 1}, false},
        PolygonCircleCase{"EmptyPolygon", Polygon(), Circle{{0, 0}, 5}, false}),
    [](const ::testing::TestParamInfo<PolygonCircleCase>& info) { return std::string(info.param.name); });

struct CirclePair {
    const char* name;
    Circle a;
    Circle b;
    bool collide;
};

void PrintTo(const CirclePair& c, std::ostream* os) { *os << c.name; }

class CircleCollisionTest : public ::testing::TestWithParam<CirclePair> {};

TEST_P(CircleCollisionTest, AnswersBothWays) {
    const CirclePair& c = GetParam();
    EXPECT_EQ(circleCollision(c.a, c.b), c.collide);
    EXPECT_EQ(circleCollision(c.b, c.a), c.collide);
}

// Circles collide when the distance between centres is at most the sum of the radii.
// "TouchingDiagonally" has offset (3, 4), so distance 5 against 2 + 3; "JustApart" has 3.5 against
// 3. The touching cases use numbers that floats hold exactly, so equality can be tested.
INSTANTIATE_TEST_SUITE_P(
    Cases, CircleCollisionTest,
    ::testing::Values(CirclePair{"TouchingOnAxis", Circle{{0, 0}, 1}, Circle{{3, 0}, 2}, true},
                      CirclePair{"TouchingDiagonally", Circle{{0, 0}, 2}, Circle{{3, 4}, 3}, true},
                      CirclePair{"JustApart", Circle{{0, 0}, 1}, Circle{{3.5f, 0}, 2}, false},
                      CirclePair{"Concentric", Circle{{1, 1}, 1}, Circle{{1, 1}, 3}, true}),
    [](const ::testing::TestParamInfo<CirclePair>& info) { return std::string(info.param.name); });

// Holds no rectangle, because the test body uses the same one for each row.
struct RectCircleCase {
    const char* name;
    Circle circle;
    bool collide;
};

void PrintTo(const RectCircleCase& c, std::ostream* os) { *os << c.name; }

class RectangleCircleCollisionTest : public ::testing::TestWithParam<RectCircleCase> {};

// The rectangle spans x 0..1 and y 0..1; the corner cases use radius 5 at a
// 3-4-5 offset, so the distance to the corner is exactly the radius.
TEST_P(RectangleCircleCollisionTest, Answers) {
    const RectCircleCase& c = GetParam();
    EXPECT_EQ(rectangleCircleCollision(Rectangl{0, 1, 1, 0}, c.circle), c.collide);
}

// Corners include the exact distance although sides do not. From (4, 5) to the corner (1, 1) the
// offset is (3, 4), distance 5, equal to the radius, so it hits; raising y to 5.5 makes the
// distance about 5.41 and it misses. At the right side, 1.5 - 0.6 = 0.9 lies inside the rectangle,
// while 1.5 - 0.5 = 1 only reaches its side.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectangleCircleCollisionTest,
    ::testing::Values(RectCircleCase{"Inside", Circle{{0.5f, 0.5f}, 0.1f}, true},
                      RectCircleCase{"ReachesPastRightSide", Circle{{1.5f, 0.5f}, 0.6f}, true},
                      // The sides are strict: reaching a side exactly is not enough.
                      RectCircleCase{"ExactlyAtRightSide", Circle{{1.5f, 0.5f}, 0.5f}, false},
                      RectCircleCase{"ExactlyAtTopRightCorner", Circle{{4, 5}, 5}, true},
                      RectCircleCase{"PastTopRightCorner", Circle{{4, 5.5f}, 5}, false},
                      RectCircleCase{"ExactlyAtTopLeftCorner", Circle{{-3, 5}, 5}, true},
                      RectCircleCase{"PastTopLeftCorner", Circle{{-3, 5.5f}, 5}, false},
                      RectCircleCase{"ExactlyAtBottomLeftCorner", Circle{{-3, -4}, 5}, true},
                      RectCircleCase{"PastBottomLeftCorner", Circle{{-3.5f, -4}, 5}, false},
                      RectCircleCase{"ExactlyAtBottomRightCorner", Circle{{4, -4}, 5}, true},
                      RectCircleCase{"PastBottomRightCorner", Circle{{4, -4.5f}, 5}, false},
                      RectCircleCase{"FarAway", Circle{{10, 10}, 1}, false}),
    [](const ::testing::TestParamInfo<RectCircleCase>& info) { return std::string(info.param.name); });

struct PointCase {
    const char* name;
    Polygon polygon;
    Vec2 point;
    bool inside;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class PtInPolygonTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(PtInPolygonTest, Answers) {
    const PointCase& c = GetParam();
    EXPECT_EQ(ptInPolygon(c.point, c.polygon), c.inside);
}

// An L shape: the notch at the top right is outside.
const Polygon kLShape({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});

INSTANTIATE_TEST_SUITE_P(
    Cases, PtInPolygonTest,
    ::testing::Values(PointCase{"Centre", kUnitSquare, {0.5f, 0.5f}, true},
                      PointCase{"BottomEdge", kUnitSquare, {0.5f, 0}, true},
                      PointCase{"TopEdge", kUnitSquare, {0.5f, 1}, false},
                      PointCase{"LeftEdge", kUnitSquare, {0, 0.5f}, true},
                      PointCase{"RightEdge", kUnitSquare, {1, 0.5f}, false},
                      PointCase{"Outside", kUnitSquare, {1.5f, 0.5f}, false},
                      PointCase{"LShapeArm", kLShape, {1.5f, 0.5f}, true},
                      PointCase{"LShapeNotch", kLShape, {1.5f, 1.5f}, false},
                      PointCase{"TriangleInside", Polygon({{0, 0}, {4, 0}, {0, 4}}), {1, 2.5f}, true},
                      PointCase{"TriangleBeyondSlope", Polygon({{0, 0}, {4, 0}, {0, 4}}), {2.5f, 2}, false},
                      PointCase{"EmptyPolygon", Polygon(), {0, 0}, false}),
    [](const ::testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

}  // namespace
