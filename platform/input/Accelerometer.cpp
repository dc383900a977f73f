/*
 * Makes autoreleased acceleration listeners and forwards the on/off switch to the director's event
 * dispatcher, which holds the state.
 */
#include "platform/input/Accelerometer.h"

#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"

namespace engine {

EventListenerAcceleration* EventListenerAcceleration::create(Callback callback) {
    auto* listener = new EventListenerAcceleration();
    // With an empty callback the listener is still created, but checkAvailable() answers false for
    // it.
    listener->_callback = std::move(callback);
    listener->autorelease();
    return listener;
}

void Accelerometer::setEnabled(bool enabled) {
    Director::getInstance()->getEventDispatcher()->setAccelerometerEnabled(enabled);
}

bool Accelerometer::isEnabled() { return Director::getInstance()->getEventDispatcher()->isAccelerometerEnabled(); }

}  // namespace engine
