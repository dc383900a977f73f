/*
 * Makes an autoreleased touch whose current, previous and start points coincide, so its delta is
 * zero until it moves.
 */
#include "platform/input/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new Touch();
    touch->_id = id;
    touch->_location = touch->_previous = touch->_start = location;
    touch->autorelease();
    return touch;
}

}  // namespace engine
