// The base of everything the event dispatcher delivers: touches, keys,
// accelerometer readings and custom events. Events live on the dispatcher's
// stack; a handler may use one only while it is being dispatched.
#pragma once

namespace engine {

class Node;

class Event {
public:
    enum class Type { TOUCH, KEYBOARD, ACCELERATION, CUSTOM };

    explicit Event(Type type) : _type(type) {}
    virtual ~Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Type getType() const { return _type; }
    // Listeners after the current one do not get this event.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    // The node of the listener being called (null for fixed priority).
    Node* getCurrentTarget() const { return _currentTarget; }

private:
    friend class EventDispatcher;
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

}  // namespace engine
