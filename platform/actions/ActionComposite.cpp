/*
 * Brings child actions up to an absolute time on the composite's own clock. create() collects the
 * children and works out the total duration, startWithTarget() rewinds, and each later step or
 * parent update ends in advanceTo(), which may finish several children in one call. RepeatForever
 * has no such clock: it steps its inner action and hands over the leftover time itself. A child's
 * update may stop the whole composite, which clears _target, so the loops test _target again
 * before they go on.
 */
#include "platform/actions/ActionComposite.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {
namespace {
double durationOf(const FiniteTimeAction* a) { return static_cast<double>(a->getDuration()); }
}  // namespace

// ---------------------------------------------------------------- sequence

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* seq = new Sequence();
    double total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        seq->_actions.pushBack(a);
        // Each start is the sum of the durations before it: children of 1.5, 0.5 and 0 s start at
        // 0, 1.5 and 2, so an instant is due at the moment the child before it ends.
        seq->_starts.push_back(total);
        total += durationOf(a);
    }
    seq->initWithDuration(static_cast<float>(total));
    seq->autorelease();
    return seq;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
    // The first child starts with the sequence, as it would alone.
    if (!_actions.empty()) {
        _actions.at(0)->startWithTarget(target);
        _currentStarted = true;
    }
}

void Sequence::stop() {
    // Only the current child can still be running; advanceTo() has stopped the earlier ones.
    // Clearing the flag keeps a second stop() from reaching the child again.
    if (_currentStarted && _current < _actions.size()) _actions.at(_current)->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

// With children of 1.5, 0.5 and 0 s and the second one running, now = 2 finishes the second, then
// starts and finishes the third in the same call. A clock that moves back, as under an easing
// curve, does not reopen finished children.
void Sequence::advanceTo(double now) {
    while (_target && _current < _actions.size()) {
        FiniteTimeAction* child = _actions.at(_current);
        const double start = _starts[_current];
        if (now < start - kTimeEpsilon) return;  // not reached yet
        if (!_currentStarted) {
            child->startWithTarget(_target);
            _currentStarted = true;
        }
        const double length = durationOf(child);
        if (now >= start + length - kTimeEpsilon) {
            child->update(1.0f);
            if (!_target) return;  // the child stopped us (the node was cleaned up)
            child->stop();
            // Moved on only after update() and stop(): if the update stops the sequence, stop()
            // still finds this child as the current, started one and stops it.
            ++_current;
            _currentStarted = false;
            continue;
        }
        // The length is above zero here, since a zero-length child takes the branch above as soon
        // as its start is reached.
        child->update(static_cast<float>((now - start) / length));
        return;
    }
}

// ---------------------------------------------------------------- spawn

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    double longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        spawn->_actions.pushBack(a);
        // The spawn lasts as long as its longest child, and 0 with no children.
        longest = std::max(longest, durationOf(a));
    }
    spawn->_finished.assign(spawn->_actions.size(), false);
    spawn->initWithDuration(static_cast<float>(longest));
    spawn->autorelease();
    return spawn;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared on each start so that the spawn can run again, for instance as the inner action of a
    // Repeat.
    _finished.assign(_actions.size(), false);
    for (FiniteTimeAction* a : _actions) a->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size(); ++i)
        if (!_finished[i]) _actions.at(i)->stop();
    // With every child marked finished, a repeated stop() does not stop them twice.
    _finished.assign(_actions.size(), true);
    ActionInterval::stop();
}

// All children start at 0, so now is also each child's own time. With lengths of 0.5 and 2 s, now
// = 0.6 finishes the first and gives the second progress 0.3; later calls skip the first.
void Spawn::advanceTo(double now) {
    for (size_t i = 0; i < _actions.size() && _target; ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* child = _actions.at(i);
        const double length = durationOf(child);
        if (now >= length - kTimeEpsilon) {
            _finished[i] = true;
            child->update(1.0f);
            if (!_target) return;
            child->stop();
        } else {
            child->update(static_cast<float>(now / length));
        }
    }
}

// ---------------------------------------------------------------- repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat: action is null");
        return nullptr;
    }
    auto* repeat = new Repeat();
    repeat->_inner.reset(action);
    repeat->_times = times;
    // Zero times gives a duration of 0, and the inner action is then never started or updated.
    repeat->initWithDuration(static_cast<float>(durationOf(action) * times));
    repeat->autorelease();
    return repeat;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _done = 0;
    if (_times > 0) _inner->startWithTarget(target);
}

void Repeat::stop() {
    if (_done < _times) _inner->stop();
    // Counts all passes as done, so a repeated stop() leaves the inner action alone.
    _done = _times;
    ActionInterval::stop();
}

// With a length of 0.5 s, three passes and now = 1.2, a fresh run finishes two passes and gives
// the third (1.2 - 1.0) / 0.5 = 0.4. A zero-length action runs all its passes in one call.
void Repeat::advanceTo(double now) {
    const double length = durationOf(_inner.get());
    while (_target && _done < _times) {
        const double passStart = length * _done;
        if (now >= passStart + length - kTimeEpsilon) {
            _inner->update(1.0f);
            if (!_target) return;
            _inner->stop();
            ++_done;
            if (_done < _times) _inner->startWithTarget(_target);  // the next pass starts from here
            continue;
        }
        _inner->update(static_cast<float>((now - passStart) / length));
        return;
    }
}

// ---------------------------------------------------------------- forever

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: action is null");
        return nullptr;
    }
    auto* repeat = new RepeatForever();
    repeat->_inner.reset(action);
    // The duration is that of one pass, although isDone() stays false.
    repeat->initWithDuration(action->getDuration());
    repeat->autorelease();
    return repeat;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    ActionInterval::stop();
}

// For an inner action of 1 s, a first frame of 2.5 s leaves 1.5 s, then 0.5 s, so two passes
// finish and the third stands at 0.5 s. The guard bounds the passes one frame can run.
void RepeatForever::step(float dt) {
    _inner->step(dt);
    // A long frame may finish several passes; each new pass gets what the
    // previous one left of the frame.
    for (int guard = 0; _target && _inner->isDone() && guard < 10000; ++guard) {
        // Read before the restart, which sets the elapsed time back to 0. It can be slightly
        // negative, because isDone() accepts an end up to kTimeEpsilon early; hence the max below.
        const double left = _inner->getElapsed() - static_cast<double>(_inner->getDuration());
        _inner->stop();
        _inner->startWithTarget(_target);
        // A restarted zero-length pass is done at once, so without this return the loop would spin
        // until the guard ends it.
        if (static_cast<double>(_inner->getDuration()) < kTimeEpsilon) return;  // a zero-length pass a frame
        _inner->step(static_cast<float>(std::max(0.0, left)));
    }
}

}  // namespace engine
