// Dispatches touches, keys, accelerometer readings and custom events to their
// listeners. The node tree tells it when a node starts and stops running and
// when it is cleaned up, so a node's listeners follow its life.
//
// Priority: fixed priorities below 0 first (lowest first), then scene-graph
// listeners (the node drawn on top first: global z, then local z, then tree
// order; listeners of one node in the order they were added), then fixed
// priorities above 0. Fixed priority 0 is reserved for the scene graph.
// Scene-graph listeners are offered events only while their node is in the
// running scene and running.
//
// Changes during a dispatch are safe: a dispatch works on the listeners that
// were registered when it began; one added meanwhile is not called in it, one
// removed meanwhile (or whose node was cleaned up or left the stage) is not
// called any more.
//
// It also holds the input state the device feeds: the touches that are down
// (by id) and the accelerometer switch. InputInjector drives these in tests
// and in the runner.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/RefVector.h"
#include "platform/core/Types.h"
#include "platform/events/EventListener.h"

namespace engine {

class Node;
class Event;
class EventCustom;
class EventListenerCustom;
class Touch;

class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher();

    // --- registration (a listener is registered once; the dispatcher keeps a
    // reference until it is removed)
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A custom-event listener with fixed priority 1.
    EventListenerCustom* addCustomEventListener(const std::string& eventName, std::function<void(EventCustom*)> callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    bool hasEventListener(EventListener::Type type, const std::string& listenerId = "") const;
    size_t getListenerCount() const { return _listeners.size(); }

    // Listeners bound to a node pause while the node is not running.
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    // Removes every listener bound to the node (not those of its children
    // unless recursive).
    void removeEventListenersForTarget(Node* target, bool recursive = false);

    // --- dispatch
    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // --- the device side: touches by id in world space, keys, readings
    void handleTouchBegan(int id, const Vec2& location);
    void handleTouchMoved(int id, const Vec2& location);
    void handleTouchEnded(int id, const Vec2& location);
    void handleTouchCancelled(int id);
    bool isTouchDown(int id) const { return _touchesDown.count(id) != 0; }
    void handleKey(int keyCode, bool pressed);
    void setAccelerometerEnabled(bool enabled) { _accelerometerEnabled = enabled; }
    bool isAccelerometerEnabled() const { return _accelerometerEnabled; }
    // Delivered only while the accelerometer is on; false otherwise.
    bool handleAcceleration(double x, double y, double z);

private:
    bool addListener(EventListener* listener, Node* node, int fixedPriority);
    void unregister(EventListener* listener);
    // The listeners of one kind in dispatch order, retained for the dispatch.
    RefVector<EventListener> ordered(EventListener::Type type, const std::string& listenerId) const;
    static bool isLive(const EventListener* listener);
    void dispatchTouch(Event* event);
    void finishTouch(int id, int code, const Vec2* location);
    template <class F>
    void forTargets(Node* target, bool recursive, F f);

    std::vector<EventListener*> _listeners;  // each holds one reference
    unsigned long _nextOrder = 1;
    std::map<int, RefPtr<Touch>> _touchesDown;
    bool _accelerometerEnabled = false;
};

}  // namespace engine
