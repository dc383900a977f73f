/*
 * Reads polygon points with a bounds check.
 */
#include "TessoFramework/Geometry/Polygon.h"

#include "platform/core/Log.h"

namespace tessoFramework {

engine::Vec2 Polygon::getVectAt(int32_t index) const {
    // With no points every index is refused, and the logged range reads 0..-1.
    if (index < 0 || index >= getVecNum()) {
        engine::log("Polygon::getVectAt: index %d outside 0..%d", index, getVecNum() - 1);
        return engine::Vec2();
    }
    return _points[static_cast<size_t>(index)];
}

}  // namespace tessoFramework
