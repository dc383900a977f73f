// The base of every action: something that runs on a node, stepped once per
// frame by the action manager until it is done. Concrete actions (intervals,
// instants, easing, sequences) build on it.
#pragma once

#include "platform/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Called once before the first step, with the node it runs on.
    virtual void startWithTarget(Node* target) { _target = target; _originalTarget = target; }
    // Called when the action finishes or is stopped; the target is forgotten.
    virtual void stop() { _target = nullptr; }
    // Advances by dt seconds of frame time.
    virtual void step(float dt) {}
    // Applies progress t in [0, 1].
    virtual void update(float t) {}
    virtual bool isDone() const { return true; }

    Node* getTarget() const { return _target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = kInvalidTag;
};

}  // namespace engine
