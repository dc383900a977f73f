#include "platform/core/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {
// Floating-point slack so 60 steps of 1/60 s make exactly one second.
constexpr double kEpsilon = 1e-6;
}  // namespace

struct Scheduler::Timer {
    Callback callback;
    void* target = nullptr;
    std::string key;
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    unsigned repeat = 0;
    unsigned runs = 0;
    int priority = 0;
    bool isUpdate = false;
    bool delayPending = false;
    bool paused = false;
    bool dead = false;
    bool fresh = true;  // scheduled during the current update: not stepped yet
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::findTimer(const std::string& key, void* target) const {
    for (const auto& t : _timers)
        if (!t->dead && t->target == target && t->key == key) return t.get();
    return nullptr;
}

Scheduler::Timer* Scheduler::findUpdate(void* target) const {
    for (const auto& t : _updates)
        if (!t->dead && t->target == target) return t.get();
    return nullptr;
}

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (Timer* live = findTimer(key, target)) {
        live->interval = std::max(0.0f, interval);
        return;
    }
    auto t = std::make_shared<Timer>();
    t->callback = std::move(callback);
    t->target = target;
    t->key = key;
    t->interval = std::max(0.0f, interval);
    t->delay = std::max(0.0f, delay);
    t->delayPending = delay > 0;
    t->repeat = repeat;
    t->paused = paused || isTargetPaused(target);
    t->fresh = _updating;
    _timers.push_back(std::move(t));
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* t = findTimer(key, target)) t->dead = true;
    if (!_updating) compact();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const { return findTimer(key, target) != nullptr; }

void Scheduler::scheduleUpdate(Callback callback, void* target, int priority, bool paused) {
    if (Timer* live = findUpdate(target)) {
        live->callback = std::move(callback);
        return;
    }
    auto t = std::make_shared<Timer>();
    t->callback = std::move(callback);
    t->target = target;
    t->priority = priority;
    t->isUpdate = true;
    t->paused = paused || isTargetPaused(target);
    t->fresh = _updating;
    auto pos = std::upper_bound(_updates.begin(), _updates.end(), priority,
                                [](int p, const std::shared_ptr<Timer>& e) { return p < e->priority; });
    _updates.insert(pos, std::move(t));
}

void Scheduler::unscheduleUpdate(void* target) {
    if (Timer* t = findUpdate(target)) t->dead = true;
    if (!_updating) compact();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto& t : _timers)
        if (t->target == target) t->dead = true;
    for (auto& t : _updates)
        if (t->target == target) t->dead = true;
    _pausedTargets.erase(std::remove(_pausedTargets.begin(), _pausedTargets.end(), target), _pausedTargets.end());
    if (!_updating) compact();
}

void Scheduler::unscheduleAll() {
    for (auto& t : _timers) t->dead = true;
    for (auto& t : _updates) t->dead = true;
    _pausedTargets.clear();
    if (!_updating) compact();
}

void Scheduler::pauseTarget(void* target) {
    if (!isTargetPaused(target)) _pausedTargets.push_back(target);
    for (auto& t : _timers)
        if (t->target == target) t->paused = true;
    for (auto& t : _updates)
        if (t->target == target) t->paused = true;
}

void Scheduler::resumeTarget(void* target) {
    _pausedTargets.erase(std::remove(_pausedTargets.begin(), _pausedTargets.end(), target), _pausedTargets.end());
    for (auto& t : _timers)
        if (t->target == target) t->paused = false;
    for (auto& t : _updates)
        if (t->target == target) t->paused = false;
}

bool Scheduler::isTargetPaused(void* target) const {
    return std::find(_pausedTargets.begin(), _pausedTargets.end(), target) != _pausedTargets.end();
}

void Scheduler::performFunctionInEngineThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(_queueMutex);
    _queue.push_back(std::move(function));
}

void Scheduler::runEngineThreadFunctions() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        work.swap(_queue);
    }
    for (auto& f : work) f();
}

size_t Scheduler::pendingEngineThreadFunctions() const {
    std::lock_guard<std::mutex> lock(_queueMutex);
    return _queue.size();
}

size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (const auto& t : _timers) n += t->dead ? 0 : 1;
    return n;
}

void Scheduler::stepTimer(Timer& t, double dt) {
    t.elapsed += dt;
    if (t.delayPending) {
        if (t.elapsed + kEpsilon < t.delay) return;
        t.elapsed -= t.delay;
        t.delayPending = false;
        t.callback(static_cast<float>(t.delay));
        if (t.dead) return;
        if (t.repeat != kRepeatForever && t.runs++ >= t.repeat) {
            t.dead = true;
            return;
        }
        if (t.interval <= 0) {
            t.elapsed = 0;
            return;
        }
    }
    if (t.interval <= 0) {
        const float step = static_cast<float>(t.elapsed);
        t.elapsed = 0;
        t.callback(step);
        if (!t.dead && t.repeat != kRepeatForever && t.runs++ >= t.repeat) t.dead = true;
        return;
    }
    while (!t.dead && t.elapsed + kEpsilon >= t.interval) {
        t.elapsed -= t.interval;
        t.callback(static_cast<float>(t.interval));
        if (!t.dead && t.repeat != kRepeatForever && t.runs++ >= t.repeat) t.dead = true;
    }
    if (t.elapsed < 0) t.elapsed = 0;
}

void Scheduler::update(float rawDt) {
    const double dt = static_cast<double>(rawDt) * _timeScale;
    _updating = true;
    for (auto& t : _updates) t->fresh = false;
    for (auto& t : _timers) t->fresh = false;
    // Index loops: callbacks may append; appended entries are fresh.
    for (size_t i = 0; i < _updates.size(); ++i) {
        std::shared_ptr<Timer> t = _updates[i];
        if (t->dead || t->paused || t->fresh) continue;
        t->callback(static_cast<float>(dt));
    }
    for (size_t i = 0; i < _timers.size(); ++i) {
        std::shared_ptr<Timer> t = _timers[i];
        if (t->dead || t->paused || t->fresh) continue;
        stepTimer(*t, dt);
    }
    _updating = false;
    compact();
}

void Scheduler::compact() {
    auto deadPred = [](const std::shared_ptr<Timer>& t) { return t->dead; };
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), deadPred), _timers.end());
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), deadPred), _updates.end());
}

}  // namespace engine
