/*
 * Creates an autoreleased listener for one event name and moves the given callback into it.
 */
#include "platform/events/EventCustom.h"

namespace engine {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback) {
    auto* listener = new EventListenerCustom(eventName);
    listener->_callback = std::move(callback);
    listener->autorelease();
    return listener;
}

}  // namespace engine
