// Actions that take no time: they act once, on the frame that reaches them.
// Inside a sequence they fire when the sequence's clock passes their place,
// so several may fire in one frame, in order.
#pragma once

#include <functional>

#include "platform/actions/ActionInterval.h"
#include "platform/core/Types.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }

private:
    bool _done = false;
};

// Calls a function (with no arguments, or with the target node).
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    void update(float t) override;

private:
    std::function<void()> _function;
};

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    void update(float t) override;

private:
    std::function<void(Node*)> _function;
};

// Removes the target from its parent (with cleanup by default, which stops
// this action and every other one on the target).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;

private:
    bool _cleanup = true;
};

// Sets the target's position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;

private:
    Vec2 _position;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
};

}  // namespace engine
