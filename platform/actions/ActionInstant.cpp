/*
 * Puts the one-time effect of each instant action in update(), whose progress argument is ignored.
 * An instant run by itself gets there through step(), while a composite calls update() directly
 * and does not use _done.
 */
#include "platform/actions/ActionInstant.h"

#include "platform/scene/Node.h"

namespace engine {
namespace {
template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}
}  // namespace

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Lets the same action fire again when it is restarted, as in a repeat.
    _done = false;
}

void ActionInstant::step(float) {
    _done = true;  // before update: the update may stop this action
    update(1.0f);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    action->_function = std::move(function);
    return autoreleased(action);
}

void CallFunc::update(float) {
    // An empty std::function would throw when called, so it is skipped.
    if (!_function) return;
    // The function may stop this action and drop the last reference to the
    // function object itself: call a copy.
    std::function<void()> f = _function;
    f();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* action = new CallFuncN();
    action->_function = std::move(function);
    return autoreleased(action);
}

void CallFuncN::update(float) {
    if (!_function || !_target) return;
    // Copied for the same reason as in CallFunc: the call may release this action.
    std::function<void(Node*)> f = _function;
    f(_target);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->_cleanup = cleanup;
    return autoreleased(action);
}

void RemoveSelf::update(float) {
    // With cleanup this call stops the action itself, so no member is touched after it.
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}

Place* Place::create(const Vec2& position) {
    auto* action = new Place();
    action->_position = position;
    return autoreleased(action);
}

void Place::update(float) {
    if (_target) _target->setPosition(_position);
}

Show* Show::create() { return autoreleased(new Show()); }
void Show::update(float) {
    if (_target) _target->setVisible(true);
}

Hide* Hide::create() { return autoreleased(new Hide()); }
void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }
void ToggleVisibility::update(float) {
    // The state is read when the action fires, so two toggles in a row cancel out.
    if (_target) _target->setVisible(!_target->isVisible());
}

}  // namespace engine
