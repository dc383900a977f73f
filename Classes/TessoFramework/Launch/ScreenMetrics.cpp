/*
 * Keeps the launch's screen metrics as plain globals and turns authored coordinates and sizes into
 * screen values. Each placement doubles the point first on resolution type 1 and adds the design
 * offset afterwards, so the resolution type never doubles the offset.
 */
#include "TessoFramework/Launch/ScreenMetrics.h"

namespace tessoFramework {

engine::Size DESIGN_SIZE;
float DESIGN_SCALE = 0;
float BAC_SCALE = 0;
engine::Size SCREEN_SIZE;
engine::Size DESIGN_OFFSET;
bool IPHONE_X = false;
int RESOLUTION_TYPE = 0;

namespace {
engine::Vec2 scaled(float x, float y) {
    return RESOLUTION_TYPE == 1 ? engine::Vec2(x * 2, y * 2) : engine::Vec2(x, y);
}
}  // namespace

engine::Vec2 CFVec2(float x, float y, bool doubleOffset, bool addOffset) {
    engine::Vec2 p = scaled(x, y);
    const engine::Vec2 offset(DESIGN_OFFSET.width, DESIGN_OFFSET.height);
    if (doubleOffset) p += offset * 2;
    else if (addOffset) p += offset;
    return p;
}

engine::Vec2 CFVec2(const engine::Vec2& p, bool doubleOffset, bool addOffset) {
    return CFVec2(p.x, p.y, doubleOffset, addOffset);
}

engine::Vec2 CFVec2(float x, float y, CFFitStrategy strategy) {
    engine::Vec2 p = scaled(x, y);
    switch (strategy) {
        case FIT_OFFSET: p += engine::Vec2(DESIGN_OFFSET.width, DESIGN_OFFSET.height); break;
        case FIT_CENTER_X:
            // x counts from the middle of the screen, so a negative x lies left of it: with a
            // screen width of 640 and resolution type 0, x = -100 gives 320 - 100 = 220.
            p.x = SCREEN_SIZE.width * 0.5f + p.x;
            p.y += DESIGN_OFFSET.height;
            break;
        default: break;
    }
    return p;
}

engine::Size CFSize(const engine::Size& s) {
    return RESOLUTION_TYPE == 1 ? engine::Size(s.width * 2, s.height * 2) : s;
}

void resetScreenMetrics() {
    DESIGN_SIZE = engine::Size();
    DESIGN_SCALE = 0;
    BAC_SCALE = 0;
    SCREEN_SIZE = engine::Size();
    DESIGN_OFFSET = engine::Size();
    IPHONE_X = false;
    RESOLUTION_TYPE = 0;
}

}  // namespace tessoFramework
