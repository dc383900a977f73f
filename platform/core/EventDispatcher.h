// Dispatches touches, keys, accelerometer readings and custom events to their
// listeners. The node tree tells it when a node starts and stops running and
// when it is cleaned up, so a node's listeners follow its life.
#pragma once

namespace engine {

class Node;

class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher();

    // Listeners bound to a node pause while the node is not running.
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    // Removes every listener bound to the node (not those of its children
    // unless recursive).
    void removeEventListenersForTarget(Node* target, bool recursive = false);
};

}  // namespace engine
