// Key events and the keyboard listener. The device's back key (also the
// desktop's escape key) has the code 6; the game's back-key dispatch listens
// with fixed priority 1 and acts on release. Keys are ignored while a scene
// transition runs.
#pragma once

#include <functional>

#include "platform/events/Event.h"
#include "platform/events/EventListener.h"

namespace engine {

enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_BACK = 6,
    KEY_ESCAPE = 6,
    KEY_MENU = 15,
};

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode code, bool pressed) : Event(Type::KEYBOARD), _code(code), _pressed(pressed) {}
    KeyCode getKeyCode() const { return _code; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _code;
    bool _pressed;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD, "") {}
};

}  // namespace engine
