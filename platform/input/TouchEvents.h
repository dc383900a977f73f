// Touch events and the one-by-one touch listener that widgets and screens use.
//
// Dispatch of one touch (EventDispatcher):
// - began: listeners in priority order (fixed priorities below 0, then
//   scene-graph listeners topmost node first, then fixed priorities above 0);
//   each enabled, running listener's onTouchBegan is asked. Answering true
//   claims the touch for that listener; if the listener swallows, no listener
//   after it is asked.
// - moved, ended, cancelled: every listener that claimed the touch, in the
//   same order (swallowing and stopPropagation only decide who is asked at
//   began), so each claimant hears the end of its touch exactly once. A
//   claimant that is removed or paused meanwhile hears nothing more.
// - While a scene transition runs, new touches are ignored; touches already
//   claimed still get their moves and end.
//
//   auto* l = EventListenerTouchOneByOne::create();
//   l->setSwallowTouches(true);
//   l->onTouchBegan = [node](Touch* t, Event*) { return hits(node, t->getLocation()); };
//   l->onTouchEnded = [](Touch* t, Event*) { ... };
//   node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
#pragma once

#include <functional>
#include <vector>

#include "platform/core/RefVector.h"
#include "platform/events/Event.h"
#include "platform/events/EventListener.h"
#include "platform/input/Touch.h"

namespace engine {

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, std::vector<Touch*> touches)
        : Event(Type::TOUCH), _code(code), _touches(std::move(touches)) {}
    EventCode getEventCode() const { return _code; }
    const std::vector<Touch*>& getTouches() const { return _touches; }

private:
    EventCode _code;
    std::vector<Touch*> _touches;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    // Required: returns whether the listener claims the touch.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }
    // Whether it claimed this touch and has not seen its end yet.
    bool hasClaimed(const Touch* touch) const { return _claimed.contains(touch); }

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, "") {}
    bool _swallow = false;
    RefVector<Touch> _claimed;
};

}  // namespace engine
