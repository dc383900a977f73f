// One finger on the screen, from touch down to touch up. Locations are in
// world space (design-resolution points, y up), which is what handlers convert
// into node space.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Types.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);

    int getId() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    // Movement since the previous event of this touch.
    Vec2 getDelta() const { return _location - _previous; }

    // The finger moved (or lifted) at this point.
    void moveTo(const Vec2& location) {
        _previous = _location;
        _location = location;
    }

private:
    int _id = 0;
    Vec2 _location, _previous, _start;
};

}  // namespace engine
