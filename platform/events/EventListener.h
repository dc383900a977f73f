// The base of every listener registered with the event dispatcher. A listener
// is registered once, either with scene-graph priority for a node (it follows
// the node: paused while the node is not running, dropped when the node is
// cleaned up or destroyed) or with a fixed priority. The dispatcher holds a
// reference while it is registered.
#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, ACCELERATION, CUSTOM };

    Type getType() const { return _type; }
    // The custom event name; empty for the other kinds.
    const std::string& getListenerId() const { return _listenerId; }
    // A disabled listener stays registered but gets nothing.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    bool isRegistered() const { return _registered; }
    bool isPaused() const { return _paused; }
    // The node for scene-graph priority, null for fixed priority.
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }
    // Whether the callbacks it needs are set (checked at registration).
    virtual bool checkAvailable() const = 0;

protected:
    EventListener(Type type, std::string listenerId) : _type(type), _listenerId(std::move(listenerId)) {}

private:
    friend class EventDispatcher;
    Type _type;
    std::string _listenerId;
    bool _enabled = true;
    bool _registered = false;
    bool _paused = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    unsigned long _order = 0;  // registration order, for ties
};

}  // namespace engine
