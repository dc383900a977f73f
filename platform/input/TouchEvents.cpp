/*
 * Makes an autoreleased listener with empty handlers, unavailable until onTouchBegan is set.
 */
#include "platform/input/TouchEvents.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

}  // namespace engine
