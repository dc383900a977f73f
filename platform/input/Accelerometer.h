// The accelerometer: readings in g on three axes, delivered to acceleration
// listeners only while the game has turned the device's accelerometer on
// (the hub does, and listens with scene-graph priority).
#pragma once

#include <functional>

#include "platform/events/Event.h"
#include "platform/events/EventListener.h"

namespace engine {

struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;  // seconds of frame time
};

class EventAcceleration : public Event {
public:
    explicit EventAcceleration(const Acceleration& value) : Event(Type::ACCELERATION), _value(value) {}
    Acceleration* getAcceleration() { return &_value; }

private:
    Acceleration _value;
};

class EventListenerAcceleration : public EventListener {
public:
    using Callback = std::function<void(Acceleration*, Event*)>;
    static EventListenerAcceleration* create(Callback callback);
    bool checkAvailable() const override { return static_cast<bool>(_callback); }

private:
    friend class EventDispatcher;
    EventListenerAcceleration() : EventListener(Type::ACCELERATION, "") {}
    Callback _callback;
};

// The device switch (kept by the director's event dispatcher, so it resets
// with the director).
class Accelerometer {
public:
    static void setEnabled(bool enabled);
    static bool isEnabled();
};

}  // namespace engine
