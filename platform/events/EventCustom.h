// Custom events: a name and an optional user-data pointer, dispatched
// synchronously from game code (EventDispatcher::dispatchCustomEvent). The
// data (often a Value*) belongs to the sender and is valid only during the
// dispatch.
#pragma once

#include <functional>
#include <string>

#include "platform/events/Event.h"
#include "platform/events/EventListener.h"

namespace engine {

class EventCustom : public Event {
public:
    explicit EventCustom(std::string name) : Event(Type::CUSTOM), _name(std::move(name)) {}
    const std::string& getEventName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

private:
    std::string _name;
    void* _userData = nullptr;
};

class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;
    static EventListenerCustom* create(const std::string& eventName, Callback callback);
    bool checkAvailable() const override { return static_cast<bool>(_callback); }

private:
    friend class EventDispatcher;
    explicit EventListenerCustom(const std::string& name) : EventListener(Type::CUSTOM, name) {}
    Callback _callback;
};

}  // namespace engine
