#include "platform/core/Scheduler.h"

#include <algorithm>
#include <utility>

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
    auto it = _targets.find(target);
    if (it == _targets.end()) return nullptr;
    for (Timer* t : it->second.timers)
        if (t->key == key) return t;
    return nullptr;
}

// Marks the timer dead; the entry leaves the lists at the next compaction.
// Its callback (and whatever it holds) is set aside for releaseCallbacks,
// unless a callback is running, which may be this very one: then it stays in
// the timer until the compaction after the update.
void Scheduler::kill(Timer& t) {
    if (t.dead) return;
    t.dead = true;
    ++_dead;
    if (_callbacksRunning == 0) _released.push_back(std::move(t.callback));
}

// Destroys the callbacks set aside. Destroying one may run any code (a
// captured object's destructor that unschedules, say), so it happens only
// once the lists are consistent, never inside a running callback, and a
// nested call leaves what it adds to the outer one.
void Scheduler::releaseCallbacks() {
    if (_releasing || _callbacksRunning > 0) return;
    _releasing = true;
    while (!_released.empty()) {
        std::vector<Callback> going;
        going.swap(_released);
        going.clear();
    }
    _releasing = false;
}

void Scheduler::dropFromTarget(Timer& t) {
    auto it = _targets.find(t.target);
    if (it == _targets.end()) return;
    TargetTimers& entry = it->second;
    if (t.isUpdate) {
        if (entry.update == &t) entry.update = nullptr;
    } else {
        auto pos = std::find(entry.timers.begin(), entry.timers.end(), &t);
        if (pos != entry.timers.end()) entry.timers.erase(pos);
    }
    forgetIfEmpty(t.target);
}

void Scheduler::forgetIfEmpty(void* target) {
    auto it = _targets.find(target);
    if (it != _targets.end() && it->second.timers.empty() && !it->second.update && !it->second.paused)
        _targets.erase(it);
}

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (Timer* live = findTimer(key, target)) {
        live->interval = std::max(0.0f, interval);
        return;
    }
    TargetTimers& entry = _targets[target];
    auto t = std::make_shared<Timer>();
    t->callback = std::move(callback);
    t->target = target;
    t->key = key;
    t->interval = std::max(0.0f, interval);
    t->delay = std::max(0.0f, delay);
    t->delayPending = delay > 0;
    t->repeat = repeat;
    t->paused = paused || entry.paused;
    t->fresh = _updating;
    entry.timers.push_back(t.get());
    _timers.push_back(std::move(t));
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* t = findTimer(key, target)) {
        dropFromTarget(*t);
        kill(*t);
    }
    compactIfWorthIt();
    releaseCallbacks();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const { return findTimer(key, target) != nullptr; }

void Scheduler::scheduleUpdate(Callback callback, void* target, int priority, bool paused) {
    TargetTimers& entry = _targets[target];
    if (Timer* live = entry.update) {
        _released.push_back(std::exchange(live->callback, std::move(callback)));
        releaseCallbacks();
        return;
    }
    auto t = std::make_shared<Timer>();
    t->callback = std::move(callback);
    t->target = target;
    t->priority = priority;
    t->isUpdate = true;
    t->paused = paused || entry.paused;
    t->fresh = _updating;
    entry.update = t.get();
    auto pos = std::upper_bound(_updates.begin(), _updates.end(), priority,
                                [](int p, const std::shared_ptr<Timer>& e) { return p < e->priority; });
    _updates.insert(pos, std::move(t));
}

void Scheduler::unscheduleUpdate(void* target) {
    auto it = _targets.find(target);
    if (it != _targets.end() && it->second.update) {
        Timer* t = it->second.update;
        dropFromTarget(*t);
        kill(*t);
    }
    compactIfWorthIt();
    releaseCallbacks();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    auto it = _targets.find(target);
    if (it == _targets.end()) return;
    for (Timer* t : it->second.timers) kill(*t);
    if (it->second.update) kill(*it->second.update);
    // Forgetting the entry also forgets that the target was paused.
    _targets.erase(it);
    compactIfWorthIt();
    releaseCallbacks();
}

void Scheduler::unscheduleAll() {
    for (auto& t : _timers) kill(*t);
    for (auto& t : _updates) kill(*t);
    _targets.clear();
    if (!_updating) compact();
    releaseCallbacks();
}

void Scheduler::pauseTarget(void* target) {
    TargetTimers& entry = _targets[target];
    entry.paused = true;
    for (Timer* t : entry.timers) t->paused = true;
    if (entry.update) entry.update->paused = true;
}

void Scheduler::pauseTimersOf(void* target) {
    auto it = _targets.find(target);
    if (it == _targets.end()) return;
    for (Timer* t : it->second.timers) t->paused = true;
    if (it->second.update) it->second.update->paused = true;
}

void Scheduler::resumeTarget(void* target) {
    auto it = _targets.find(target);
    if (it == _targets.end()) return;
    TargetTimers& entry = it->second;
    entry.paused = false;
    for (Timer* t : entry.timers) t->paused = false;
    if (entry.update) entry.update->paused = false;
    forgetIfEmpty(target);
}

bool Scheduler::isTargetPaused(void* target) const {
    auto it = _targets.find(target);
    return it != _targets.end() && it->second.paused;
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
    const auto call = [this, &t](float step) {
        ++_callbacksRunning;
        t.callback(step);
        --_callbacksRunning;
    };
    // Out of runs: dead like an unscheduled timer.
    const auto finish = [this, &t] {
        dropFromTarget(t);
        kill(t);
    };
    t.elapsed += dt;
    if (t.delayPending) {
        if (t.elapsed + kEpsilon < t.delay) return;
        t.elapsed -= t.delay;
        t.delayPending = false;
        call(static_cast<float>(t.delay));
        if (t.dead) return;
        if (t.repeat != kRepeatForever && t.runs++ >= t.repeat) {
            finish();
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
        call(step);
        if (!t.dead && t.repeat != kRepeatForever && t.runs++ >= t.repeat) finish();
        return;
    }
    while (!t.dead && t.elapsed + kEpsilon >= t.interval) {
        t.elapsed -= t.interval;
        call(static_cast<float>(t.interval));
        if (!t.dead && t.repeat != kRepeatForever && t.runs++ >= t.repeat) finish();
    }
    if (t.elapsed < 0) t.elapsed = 0;
}

void Scheduler::update(float rawDt) {
    const double dt = static_cast<double>(rawDt) * _timeScale;
    // Timers are freed only by a compaction, which waits for the outermost
    // update to end, so the loops hold plain pointers (an update run from
    // inside a callback leaves the sweep to the outer one).
    const bool outermost = !_updating;
    _updating = true;
    for (auto& t : _updates) t->fresh = false;
    for (auto& t : _timers) t->fresh = false;
    // Index loops: callbacks may append; appended entries are fresh.
    for (size_t i = 0; i < _updates.size(); ++i) {
        Timer* t = _updates[i].get();
        if (t->dead || t->paused || t->fresh) continue;
        ++_callbacksRunning;
        t->callback(static_cast<float>(dt));
        --_callbacksRunning;
    }
    for (size_t i = 0; i < _timers.size(); ++i) {
        Timer* t = _timers[i].get();
        if (t->dead || t->paused || t->fresh) continue;
        stepTimer(*t, dt);
    }
    if (!outermost) return;
    _updating = false;
    compact();
    releaseCallbacks();
}

// Dead entries are swept once they outnumber the live ones, so a run of
// removals costs each one a constant share of a sweep.
void Scheduler::compactIfWorthIt() {
    if (!_updating && _dead * 2 > _timers.size() + _updates.size()) compact();
}

void Scheduler::compact() {
    if (_dead == 0) return;
    _dead = 0;
    // Callbacks of timers killed while callbacks ran are set aside, not
    // destroyed inside the erase below.
    for (auto* list : {&_timers, &_updates})
        for (auto& t : *list)
            if (t->dead && t->callback) _released.push_back(std::move(t->callback));
    auto deadPred = [](const std::shared_ptr<Timer>& t) { return t->dead; };
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), deadPred), _timers.end());
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), deadPred), _updates.end());
}

}  // namespace engine
