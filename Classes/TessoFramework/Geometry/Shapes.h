// The circle and axis-aligned rectangle records of the geometry kit, passed by
// value to the collision tests in Collision.h. y grows upwards.
#pragma once

#include "platform/core/Types.h"

struct Circle {
    engine::Vec2 center;
    float radius = 0;
};

struct Rectangl {
    float left = 0;    // smallest x
    float right = 0;   // largest x
    float top = 0;     // largest y
    float bottom = 0;  // smallest y
};
