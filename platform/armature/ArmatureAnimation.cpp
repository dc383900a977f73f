/*
 * Steps one current movement through time and turns its milestones into queued notices. play()
 * selects the movement and queues its start; update() advances the time, queues completions and
 * then empties the queue through deliver(), the one place that calls the callback. play() itself
 * therefore never calls back. A pause stops the time but not the delivery.
 */
#include "platform/armature/ArmatureAnimation.h"

#include <cmath>

#include "platform/core/Log.h"

namespace engine {
namespace armature {

// As with skeletons: a loop far shorter than a frame reports at most this
// many passes an update.
constexpr long kMaxLoopsPerUpdate = 1000;

// The result points into _movements, which is not changed after construction, so _current can keep
// it.
const MovementData* ArmatureAnimation::findMovement(const std::string& name) const {
    for (const MovementData& movement : _movements)
        if (movement.name == name) return &movement;
    return nullptr;
}

bool ArmatureAnimation::play(const std::string& name, float durationTo, int loop) {
    const MovementData* movement = findMovement(name);
    if (!movement) {
        log("armature: no movement named '%s'", name.c_str());
        return false;
    }
    _current = movement;
    _time = 0;
    _loop = loop < 0 ? movement->loop : loop > 0;
    _transition = durationTo < 0 ? movement->transition : durationTo;
    // Clearing _advanced lets a movement of zero length report once more, and clearing _paused
    // means that playing also resumes.
    _paused = _complete = _advanced = false;
    // The notice holds a copy of the name, so it stays valid when _current changes before
    // delivery.
    _notices.push_back({MovementEventType::START, movement->name});
    return true;
}

// Queues no notice of its own; those already waiting still go out with the next update().
void ArmatureAnimation::stop() {
    _current = nullptr;
    _time = 0;
    _complete = false;
}

void ArmatureAnimation::update(float dt) {
    if (_current && !_paused && !_complete) {
        // A negative dt counts as 0, so time never runs backwards.
        const double from = _time, to = from + (dt > 0 ? dt : 0);
        const double duration = _current->duration;
        const bool first = !_advanced;
        _advanced = true;
        _time = to;
        // Zero length would divide by zero below. Such a movement reports once, on its first
        // update: a single play is then complete, while a loop stays current and silent.
        if (duration <= 0) {
            if (first) {
                _complete = !_loop;
                _notices.push_back({_loop ? MovementEventType::LOOP_COMPLETE : MovementEventType::COMPLETE,
                                    _current->name});
            }
        } else if (!_loop) {
            if (to >= duration) {
                // Overshoot is cut off: at 0.9 of a 1 second movement, a dt of 0.3 leaves the time
                // at 1, not 1.2.
                _time = duration;
                _complete = true;
                _notices.push_back({MovementEventType::COMPLETE, _current->name});
            }
        } else {
            // Looping time is not wrapped, so the passes are the multiples of the duration crossed
            // in this step. With duration 0.5, going from 0.3 to 1.3 gives 2 - 0 = 2 notices.
            const long passes = static_cast<long>(std::floor(to / duration)) -
                                static_cast<long>(std::floor(from / duration));
            for (long i = 0; i < passes && i < kMaxLoopsPerUpdate; ++i)
                _notices.push_back({MovementEventType::LOOP_COMPLETE, _current->name});
        }
    }
    deliver();
}

void ArmatureAnimation::deliver() {
    // A callback that calls update() ends up here again; the outer loop then delivers what was
    // added, which keeps the order.
    if (_delivering) return;
    _delivering = true;
    while (!_notices.empty()) {
        // Taken off the queue before the call, since the callback may add notices by calling
        // play().
        Notice notice = std::move(_notices.front());
        _notices.pop_front();
        // Calls a copy, so the callback may replace itself while running. With none set, the
        // notice is dropped.
        if (MovementCallback callback = _callback) callback(_armature, notice.type, notice.movement);
    }
    _delivering = false;
}

}  // namespace armature
}  // namespace engine
