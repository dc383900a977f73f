// Screen metrics computed once by the launch from the frame and the 640 x 960
// design size, and the fit helpers screens place elements with.
#pragma once

#include "platform/core/Types.h"

namespace tessoFramework {

extern engine::Size DESIGN_SIZE;
extern float DESIGN_SCALE;
extern float BAC_SCALE;
extern engine::Size SCREEN_SIZE;
extern engine::Size DESIGN_OFFSET;
extern bool IPHONE_X;
extern int RESOLUTION_TYPE;

enum CFFitStrategy { FIT_NONE = 0, FIT_OFFSET = 1, FIT_CENTER_X = 2 };

// (x, y), doubled on the HD resolution type, plus twice or once the design
// offset (doubleOffset wins over addOffset).
engine::Vec2 CFVec2(float x, float y, bool doubleOffset, bool addOffset);
engine::Vec2 CFVec2(const engine::Vec2& p, bool doubleOffset, bool addOffset);
// FIT_OFFSET adds the offset; FIT_CENTER_X places x from the screen centre
// and y from the design area; anything else leaves the point.
engine::Vec2 CFVec2(float x, float y, CFFitStrategy strategy);
engine::Size CFSize(const engine::Size& s);

// Back to the values before a launch (tests).
void resetScreenMetrics();

}  // namespace tessoFramework
