/*
 * Keeps a timed action's elapsed seconds. Plain actions turn them into progress in step(), while
 * composites take them as a clock from clockAfterStep() or clockAt().
 */
#include "platform/actions/ActionInterval.h"

#include "platform/core/Log.h"

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    if (!(duration >= 0)) {  // also catches NaN
        log("ActionInterval: bad duration %f, using 0", static_cast<double>(duration));
        duration = 0;
    }
    _duration = duration;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0;
}

void ActionInterval::step(float dt) {
    if (dt > 0) _elapsed += dt;
    // Tested before the division, so a duration of 0 never divides.
    if (isDone()) {
        update(1.0f);
        return;
    }
    update(static_cast<float>(_elapsed / _duration));
}

double ActionInterval::clockAfterStep(float dt) {
    if (dt > 0) _elapsed += dt;
    // Only the returned time is capped; _elapsed keeps the overshoot, which RepeatForever passes
    // on to its next pass.
    return isDone() ? static_cast<double>(_duration) : _elapsed;
}

double ActionInterval::clockAt(float t) const {
    if (t >= 1.0f) return _duration;
    // NaN lands here too and gives 0.
    if (!(t > 0)) return 0;
    return static_cast<double>(t) * _duration;
}

bool ActionInterval::isDone() const { return _elapsed >= static_cast<double>(_duration) - kTimeEpsilon; }

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

}  // namespace engine
