// A polygon of the framework's geometry kit: the points in the order they were
// added, consecutive points (and the last with the first) forming the edges.
// No winding order is required. Used by the collision tests in Collision.h.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Types.h"

namespace tessoFramework {

class Polygon {
public:
    Polygon() = default;
    explicit Polygon(const std::vector<engine::Vec2>& points) : _points(points) {}

    void addVec(const engine::Vec2& point) { _points.push_back(point); }
    // A copy of point `index`; an index outside 0 to count - 1 logs and gives (0, 0).
    engine::Vec2 getVectAt(int32_t index) const;
    int32_t getVecNum() const { return static_cast<int32_t>(_points.size()); }
    // Headless build: nothing to draw.
    void draw() const {}

private:
    std::vector<engine::Vec2> _points;
};

}  // namespace tessoFramework
