/*
 * Keeps every registered listener in one flat list and, for each event, builds a fresh ordered
 * list that holds references to those of the matching kind. Device input enters through the handle
 * methods, which wrap it in an event on the stack and pass it to dispatchEvent; custom events take
 * the same path. Touches branch off to dispatchTouch, because a listener that claims a touch at
 * its start is the one that hears its moves and end. Handlers run synchronously and may add,
 * remove or pause listeners, so liveness is checked again right before a call, and removal takes a
 * listener off the list before releasing it.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/events/EventCustom.h"
#include "platform/input/Accelerometer.h"
#include "platform/input/Keyboard.h"
#include "platform/input/SceneGraphOrder.h"
#include "platform/input/TouchEvents.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {

// Asks for the director only if it exists, so that input or teardown without one does not create
// it.
Scene* runningScene() {
    Director* director = Director::getInstanceIfExists();
    return director ? director->getRunningScene() : nullptr;
}

// New touches and keys wait out scene transitions: the two scenes are half
// on stage and neither should react.
bool inputBlockedByTransition() {
    Scene* scene = runningScene();
    return scene && scene->isTransitionScene();
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    // The list holds raw pointers, so destroying the vector alone would not give back the
    // references taken in addListener.
    removeAllEventListeners();
    _touchesDown.clear();
}

// ---------------------------------------------------------------- registration

bool EventDispatcher::addListener(EventListener* listener, Node* node, int fixedPriority) {
    if (!listener) {
        log("EventDispatcher: listener is null");
        return false;
    }
    // A listener has room for one node, one priority and one order number, and is released once on
    // removal, so a second registration must not get through.
    if (listener->_registered) {
        log("EventDispatcher: listener is already registered");
        return false;
    }
    if (!listener->checkAvailable()) {
        log("EventDispatcher: listener has no callback to call");
        return false;
    }
    // This reference is given back in unregister.
    listener->retain();
    listener->_registered = true;
    listener->_node = node;
    listener->_fixedPriority = fixedPriority;
    // A listener bound to a node that is not on stage yet starts paused and waits for
    // resumeEventListenersForTarget. Without a node it starts active.
    listener->_paused = node && !node->isRunning();
    // The growing number settles ties in ordered(), so equal listeners are called in the order
    // they were added.
    listener->_order = _nextOrder++;
    _listeners.push_back(listener);
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log("EventDispatcher: scene-graph priority needs a node");
        return;
    }
    // The 0 is only a filler: ordered() ranks listeners that have a node by drawing order and does
    // not read their fixed priority.
    addListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (fixedPriority == 0) {
        log("EventDispatcher: fixed priority 0 is reserved for the scene graph");
        return;
    }
    addListener(listener, nullptr, fixedPriority);
}

// Returns null when addListener refuses the listener. Otherwise the dispatcher's own reference
// keeps the returned pointer valid for as long as the listener stays registered.
EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    if (!addListener(listener, nullptr, 1)) return nullptr;
    return listener;
}

// The caller must already have taken the listener off _listeners. The flag is cleared first, so a
// dispatch still holding the listener skips it, and the release comes last because it may destroy
// the object.
void EventDispatcher::unregister(EventListener* listener) {
    listener->_registered = false;
    listener->_node = nullptr;
    // Dropping the claims means that a listener registered again later does not pick up a touch
    // from its earlier registration.
    if (listener->_type == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->_claimed.clear();
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it == _listeners.end()) return;
    // Erase before unregister: the release may run destructors that come back and change the list,
    // which would invalidate the iterator.
    _listeners.erase(it);
    unregister(listener);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    std::vector<EventListener*> gone;
    // A partition keeps the removed pointers intact behind `keep`, so they can be copied out and
    // released. std::remove_if would leave unspecified values there.
    auto keep = std::stable_partition(_listeners.begin(), _listeners.end(),
                                      [&](EventListener* l) { return l->_type != type; });
    gone.assign(keep, _listeners.end());
    _listeners.erase(keep, _listeners.end());
    for (EventListener* l : gone) unregister(l);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    std::vector<EventListener*> gone;
    // Only custom listeners with exactly this name go; _listenerId is not looked at for other
    // types.
    auto keep = std::stable_partition(_listeners.begin(), _listeners.end(), [&](EventListener* l) {
        return !(l->_type == EventListener::Type::CUSTOM && l->_listenerId == eventName);
    });
    gone.assign(keep, _listeners.end());
    _listeners.erase(keep, _listeners.end());
    for (EventListener* l : gone) unregister(l);
}

void EventDispatcher::removeAllEventListeners() {
    // Releasing a listener may destroy what its callbacks held, and that may
    // come back here: empty the list first.
    std::vector<EventListener*> gone;
    gone.swap(_listeners);
    for (EventListener* l : gone) unregister(l);
}

// The id counts only for custom listeners. Paused and disabled listeners count too, as they are
// still registered.
bool EventDispatcher::hasEventListener(EventListener::Type type, const std::string& listenerId) const {
    return std::any_of(_listeners.begin(), _listeners.end(), [&](const EventListener* l) {
        return l->_type == type && (type != EventListener::Type::CUSTOM || l->_listenerId == listenerId);
    });
}

// Calls f on the target first and then, if recursive, on each subtree below it. A null target is
// ignored.
template <class F>
void EventDispatcher::forTargets(Node* target, bool recursive, F f) {
    if (!target) return;
    f(target);
    if (!recursive) return;
    for (Node* child : target->getOwnChildren()) forTargets(child, true, f);
}

// Only the flag changes and the listener keeps its place and order. A dispatch already running
// sees it too, since isLive is asked before the call.
void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    forTargets(target, recursive, [this](Node* node) {
        for (EventListener* l : _listeners)
            if (l->_node == node) l->_paused = true;
    });
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    forTargets(target, recursive, [this](Node* node) {
        for (EventListener* l : _listeners)
            if (l->_node == node) l->_paused = false;
    });
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    forTargets(target, recursive, [this](Node* node) {
        // Most nodes have no listener: no partition (and its buffer) for them.
        if (std::none_of(_listeners.begin(), _listeners.end(), [&](EventListener* l) { return l->_node == node; }))
            return;
        std::vector<EventListener*> gone;
        auto keep = std::stable_partition(_listeners.begin(), _listeners.end(),
                                          [&](EventListener* l) { return l->_node != node; });
        gone.assign(keep, _listeners.end());
        _listeners.erase(keep, _listeners.end());
        for (EventListener* l : gone) unregister(l);
    });
}

// ---------------------------------------------------------------- order

bool EventDispatcher::isLive(const EventListener* listener) {
    // Asked right before a handler is called and not just when the list is built, because an
    // earlier handler in the same dispatch may have removed, disabled or paused this listener.
    return listener->_registered && listener->_enabled && !listener->_paused;
}

// Sorts the matching listeners into three groups and joins them. With fixed priorities 5, -2 and
// -7, plus one listener on the top node and one on a node behind it, the result is -7, -2, top
// node, node behind, 5. Paused and disabled listeners are included; the dispatch loops skip them.
RefVector<EventListener> EventDispatcher::ordered(EventListener::Type type, const std::string& listenerId) const {
    std::vector<EventListener*> below, graph, above;
    for (EventListener* l : _listeners) {
        if (l->_type != type) continue;
        if (type == EventListener::Type::CUSTOM && l->_listenerId != listenerId) continue;
        if (l->_node) graph.push_back(l);
        else if (l->_fixedPriority < 0) below.push_back(l);
        else above.push_back(l);
    }
    // std::sort does not keep equal elements in place, so the order number has to break ties.
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        if (a->_fixedPriority != b->_fixedPriority) return a->_fixedPriority < b->_fixedPriority;
        return a->_order < b->_order;
    };
    std::sort(below.begin(), below.end(), byPriority);
    std::sort(above.begin(), above.end(), byPriority);

    RefVector<EventListener> out;
    for (EventListener* l : below) out.pushBack(l);
    // The walk over the scene is done only when some listener of this kind is bound to a node.
    if (!graph.empty()) {
        // Rank 0 is the topmost node of the running scene; nodes elsewhere
        // (off stage, in a scene below) have no rank and get nothing.
        std::unordered_map<const Node*, size_t> rank;
        const std::vector<Node*> drawn = nodesInDrawOrder(runningScene());
        // The last node drawn lies on top, so the index is reversed: of three drawn nodes, indices
        // 0, 1 and 2 get ranks 2, 1 and 0, and an ascending sort puts the topmost first.
        for (size_t i = 0; i < drawn.size(); ++i) rank[drawn[i]] = drawn.size() - 1 - i;
        std::vector<std::pair<size_t, EventListener*>> ranked;
        for (EventListener* l : graph) {
            auto it = rank.find(l->_node);
            if (it != rank.end()) ranked.emplace_back(it->second, l);
        }
        std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
            if (a.first != b.first) return a.first < b.first;
            return a.second->_order < b.second->_order;
        });
        for (auto& r : ranked) out.pushBack(r.second);
    }
    for (EventListener* l : above) out.pushBack(l);
    return out;
}

// ---------------------------------------------------------------- dispatch

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event) return;
    switch (event->getType()) {
        case Event::Type::TOUCH:
            // Returns instead of breaking, since dispatchTouch clears the current target itself.
            dispatchTouch(event);
            return;
        case Event::Type::KEYBOARD: {
            // Releases are held back during a transition as well as presses.
            if (inputBlockedByTransition()) return;
            auto* key = static_cast<EventKeyboard*>(event);
            for (EventListener* l : ordered(EventListener::Type::KEYBOARD, "")) {
                if (!isLive(l)) continue;
                auto* listener = static_cast<EventListenerKeyboard*>(l);
                // The handler is copied, so a callback that replaces or clears itself on the
                // listener does not destroy the function being run. The other branches copy for
                // the same reason.
                auto handler = key->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
                if (!handler) continue;
                event->_currentTarget = l->_node;
                handler(key->getKeyCode(), event);
                if (event->isStopped()) break;
            }
            break;
        }
        case Event::Type::ACCELERATION: {
            auto* reading = static_cast<EventAcceleration*>(event);
            for (EventListener* l : ordered(EventListener::Type::ACCELERATION, "")) {
                if (!isLive(l)) continue;
                auto handler = static_cast<EventListenerAcceleration*>(l)->_callback;
                event->_currentTarget = l->_node;
                handler(reading->getAcceleration(), event);
                if (event->isStopped()) break;
            }
            break;
        }
        case Event::Type::CUSTOM: {
            auto* custom = static_cast<EventCustom*>(event);
            // The list belongs to this call, so a handler may dispatch further events without
            // disturbing the loop.
            for (EventListener* l : ordered(EventListener::Type::CUSTOM, custom->getEventName())) {
                if (!isLive(l)) continue;
                auto handler = static_cast<EventListenerCustom*>(l)->_callback;
                event->_currentTarget = l->_node;
                handler(custom);
                if (event->isStopped()) break;
            }
            break;
        }
    }
    event->_currentTarget = nullptr;
}

// Listeners run before this returns, so userData needs to stay valid only for the call unless a
// listener keeps the pointer.
void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

// At BEGAN each live listener is offered the touch, and one that returns true claims it; later
// phases go to claimants only. If a swallowing button on top claims the touch, the background
// below is not offered the start and so hears no moves or end either.
void EventDispatcher::dispatchTouch(Event* event) {
    auto* touchEvent = static_cast<EventTouch*>(event);
    const EventTouch::EventCode code = touchEvent->getEventCode();
    // Moves and ends pass during a transition, so that touches claimed before it can finish.
    if (code == EventTouch::EventCode::BEGAN && inputBlockedByTransition()) return;
    // Handlers may end the touch or drop the listeners: hold both.
    RefVector<Touch> touches;
    for (Touch* t : touchEvent->getTouches())
        if (t) touches.pushBack(t);
    RefVector<EventListener> listeners = ordered(EventListener::Type::TOUCH_ONE_BY_ONE, "");
    if (code != EventTouch::EventCode::BEGAN) {
        // A claimant whose node has no place in the running scene any more
        // (a transition took the stage) still hears the rest of its touch.
        for (EventListener* l : _listeners) {
            // Even a paused claimant has to be in the list, as its claim is dropped in the loop
            // below. Those added here come after the ordered ones.
            if (l->_type != EventListener::Type::TOUCH_ONE_BY_ONE || listeners.contains(l)) continue;
            auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
            for (Touch* touch : touches)
                if (listener->_claimed.contains(touch)) {
                    listeners.pushBack(l);
                    break;
                }
        }
    }
    for (Touch* touch : touches) {
        // Stopping the event concerns one touch, so the next touch in the same event starts fresh.
        // The flag is read only in the BEGAN branch.
        event->_stopped = false;
        for (EventListener* l : listeners) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
            if (code == EventTouch::EventCode::BEGAN) {
                if (!isLive(l)) continue;
                auto began = listener->onTouchBegan;
                if (!began) continue;
                event->_currentTarget = l->_node;
                const bool claimed = began(touch, event);
                // A listener removed inside its own handler had its claims cleared by unregister;
                // a claim added now would outlast the registration.
                if (claimed && l->_registered && !listener->_claimed.contains(touch)) listener->_claimed.pushBack(touch);
                // A claim without swallowing lets the listeners further down claim the same touch
                // too.
                if ((claimed && listener->_swallow) || event->isStopped()) break;
                continue;
            }
            // Every claimant hears the moves and the end of its touch, in
            // priority order (the claim was already decided at the start).
            if (!l->_registered || !listener->_claimed.contains(touch)) continue;
            const bool last = code != EventTouch::EventCode::MOVED;
            // The claim ends with the touch, whether or not the handler is
            // called (a paused listener does not hear the end).
            if (last) listener->_claimed.eraseObject(touch);
            if (!isLive(l)) continue;
            std::function<void(Touch*, Event*)> handler;
            switch (code) {
                case EventTouch::EventCode::MOVED: handler = listener->onTouchMoved; break;
                case EventTouch::EventCode::ENDED: handler = listener->onTouchEnded; break;
                case EventTouch::EventCode::CANCELLED: handler = listener->onTouchCancelled; break;
                // BEGAN was dealt with above and does not get this far; the case only completes
                // the switch.
                case EventTouch::EventCode::BEGAN: break;
            }
            if (handler) {
                event->_currentTarget = l->_node;
                handler(touch, event);
            }
        }
    }
    event->_currentTarget = nullptr;
}

// ---------------------------------------------------------------- device side

void EventDispatcher::handleTouchBegan(int id, const Vec2& location) {
    if (_touchesDown.count(id)) {
        log("EventDispatcher: touch %d is already down", id);
        return;
    }
    RefPtr<Touch> touch(Touch::create(id, location));
    // Recorded before the dispatch, so handlers already see the touch as down. It is recorded even
    // when a transition blocks the start: its later moves and end are then accepted but find no
    // claimant.
    _touchesDown[id] = touch;
    EventTouch event(EventTouch::EventCode::BEGAN, {touch.get()});
    dispatchEvent(&event);
}

void EventDispatcher::handleTouchMoved(int id, const Vec2& location) {
    auto it = _touchesDown.find(id);
    if (it == _touchesDown.end()) {
        log("EventDispatcher: touch %d is not down", id);
        return;
    }
    // A handler may end this touch and so erase the map entry; the local reference keeps the
    // object alive. The same Touch serves all phases, because claims are matched by object.
    RefPtr<Touch> touch = it->second;
    touch->moveTo(location);
    EventTouch event(EventTouch::EventCode::MOVED, {touch.get()});
    dispatchEvent(&event);
}

// Shared by end and cancel; code is an EventTouch::EventCode passed as an int. A null location
// leaves the touch at its last position.
void EventDispatcher::finishTouch(int id, int code, const Vec2* location) {
    auto it = _touchesDown.find(id);
    if (it == _touchesDown.end()) {
        log("EventDispatcher: touch %d is not down", id);
        return;
    }
    RefPtr<Touch> touch = it->second;
    // Erased before the dispatch, so handlers see the id as free and may start a new touch with
    // it.
    _touchesDown.erase(it);
    if (location) touch->moveTo(*location);
    EventTouch event(static_cast<EventTouch::EventCode>(code), {touch.get()});
    dispatchEvent(&event);
}

void EventDispatcher::handleTouchEnded(int id, const Vec2& location) {
    finishTouch(id, static_cast<int>(EventTouch::EventCode::ENDED), &location);
}

void EventDispatcher::handleTouchCancelled(int id) {
    finishTouch(id, static_cast<int>(EventTouch::EventCode::CANCELLED), nullptr);
}

// No record of held keys is kept, so repeated presses of one key are each dispatched.
void EventDispatcher::handleKey(int keyCode, bool pressed) {
    EventKeyboard event(static_cast<KeyCode>(keyCode), pressed);
    dispatchEvent(&event);
}

// True means that the reading was dispatched, not that a listener took it.
bool EventDispatcher::handleAcceleration(double x, double y, double z) {
    if (!_accelerometerEnabled) return false;
    Acceleration value;
    value.x = x;
    value.y = y;
    value.z = z;
    Director* director = Director::getInstanceIfExists();
    // The time stamp is the director's accumulated time, or 0 when there is no director.
    value.timestamp = director ? director->getTotalTime() : 0;
    EventAcceleration event(value);
    dispatchEvent(&event);
    return true;
}

}  // namespace engine
