// The scheduler: keyed timers on any target (a node or a plain object such as a
// singleton), per-frame update callbacks, and the queue of work handed to the
// engine thread from other threads.
//
// Timing rules (pinned by tests):
// - A timer starts counting on the first scheduler update after the call that
//   scheduled it; a timer scheduled inside an update is not stepped in that
//   same update. A one-shot of delay 0 therefore runs on the next update.
// - With a delay, the first run comes once the delay has elapsed, then one run
//   per interval. Without a delay the first run comes after one interval.
// - A repeating timer runs once for every whole interval elapsed, several
//   times in one update when the interval is shorter than the frame; the
//   remainder carries over. An interval of 0 runs once per update.
// - `repeat` counts extra runs: 0 runs once, n runs n + 1 times,
//   kRepeatForever never stops.
// - Scheduling again under a key and target that is live keeps that timer: its
//   callback, elapsed time and run count stay, only the interval changes.
// - Unscheduling (itself or others) from inside a callback is safe; an
//   unscheduled timer never runs again, not even later in the same update.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xfffffffeu;
    // Priority of the action manager's update: before every other callback.
    static constexpr int kPrioritySystem = INT32_MIN;

    Scheduler();
    ~Scheduler();

    // Keyed timer on a target.
    void schedule(Callback callback, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(Callback callback, void* target, float interval, bool paused, const std::string& key) {
        schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
    }
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, void* target) const;

    // Per-frame update callbacks, run before the keyed timers in ascending
    // priority (ties in scheduling order). One per target.
    void scheduleUpdate(Callback callback, void* target, int priority, bool paused);
    void unscheduleUpdate(void* target);

    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    // A paused target is remembered even while it has no timers, so what it
    // schedules later starts paused too.
    void pauseTarget(void* target);
    // Pauses the target's live timers only, remembering nothing: for owners
    // that pass their own paused flag whenever they schedule (a node leaving
    // the stage), so pausing thousands of timerless nodes costs no entries.
    void pauseTimersOf(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Multiplies every dt (1 = real speed).
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    // Runs callable on the engine thread at the start of the next frame, in FIFO
    // order. Callable from any thread.
    void performFunctionInEngineThread(std::function<void()> function);
    // Drains the queue (called by the director at the start of a frame).
    void runEngineThreadFunctions();
    size_t pendingEngineThreadFunctions() const;

    // Steps every live timer by dt seconds.
    void update(float dt);

    size_t timerCount() const;

private:
    struct Timer;
    // What one target has: its live timers and update, and whether it is
    // paused. Lets per-target calls (a node's cleanup, pause and resume) cost
    // that target's timers instead of every timer.
    struct TargetTimers {
        std::vector<Timer*> timers;
        Timer* update = nullptr;
        bool paused = false;
    };
    Timer* findTimer(const std::string& key, void* target) const;
    void stepTimer(Timer& timer, double dt);
    void kill(Timer& timer);
    void dropFromTarget(Timer& timer);
    void forgetIfEmpty(void* target);
    void compactIfWorthIt();
    void compact();
    void releaseCallbacks();

    std::vector<std::shared_ptr<Timer>> _updates;  // sorted by priority
    std::vector<std::shared_ptr<Timer>> _timers;   // in scheduling order
    std::unordered_map<void*, TargetTimers> _targets;
    size_t _dead = 0;         // dead entries still in _timers and _updates
    int _callbacksRunning = 0;
    std::vector<Callback> _released;  // callbacks of dead timers, to destroy
    bool _releasing = false;
    bool _updating = false;
    float _timeScale = 1.0f;

    mutable std::mutex _queueMutex;
    std::vector<std::function<void()>> _queue;
};

}  // namespace engine
