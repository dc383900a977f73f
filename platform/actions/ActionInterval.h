// Timed actions: the base of everything that takes a duration, and the plain
// delay. Game code builds on these through the concrete actions (moves,
// fades, sequences, easing) run with Node::runAction.
//
// Timing rules (pinned by tests):
// - An action's clock starts with the first frame that steps it; that frame's
//   whole dt counts, so an action run before a frame of 1/60 s has 1/60 s
//   elapsed after it.
// - An action reaches its end once the elapsed time is within kTimeEpsilon of
//   its duration; then update(1) runs exactly once and the end value is exact.
// - A dt that overshoots the end is not lost: inside a sequence or repeat the
//   next action gets the remainder in the same frame.
#pragma once

#include "platform/core/Action.h"

namespace engine {

// Slack when comparing elapsed time with a duration, so that frames which add
// up to a duration in decimal (3 x 0.1 s = 0.3 s) reach it in binary too.
constexpr double kTimeEpsilon = 1e-5;

// An action with a known duration (0 for instants).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }

protected:
    float _duration = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return _elapsed; }

protected:
    bool initWithDuration(float duration);
    // For composites: adds dt to the clock and returns it (the duration
    // exactly once the end is reached), and the clock at progress t.
    double clockAfterStep(float dt);
    double clockAt(float t) const;

    double _elapsed = 0;
};

// Waits; useful inside a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
};

}  // namespace engine
