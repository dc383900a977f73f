/*
 * Plays one animation at a time on each numbered track, with a queue of followers behind it, and
 * turns elapsed time into start, end, complete and event notices. Calls that change a track only
 * queue notices; update() advances every track first and then hands the notices to the listeners
 * in order. Listeners therefore run when no track is being walked and may set, add or clear
 * animations themselves.
 */
#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace engine {
namespace skeleton {
namespace {

// A looping animation far shorter than a frame would otherwise report
// thousands of passes in one update; older passes are skipped past this.
constexpr long kMaxPassesPerUpdate = 1000;
// Entries that take over within one update (zero-length chains).
constexpr int kMaxTakeoversPerUpdate = 64;

}  // namespace

// A negative delay becomes 0, so a queued entry can't be planned to take over before the pass it
// waits for has ended.
AnimationState::EntryPtr AnimationState::makeEntry(int track, const AnimationData* animation, bool loop,
                                                   float delay) {
    auto entry = std::make_shared<TrackEntry>();
    entry->_track = track;
    entry->_animation = animation;
    entry->_loop = loop;
    entry->_delay = std::max(0.0f, delay);
    return entry;
}

TrackEntry* AnimationState::setAnimation(int track, const AnimationData* animation, bool loop) {
    if (!animation || track < 0) {
        log("skeleton: cannot set animation %s on track %d", animation ? animation->name.c_str() : "(none)", track);
        return nullptr;
    }
    Track& t = _tracks[track];
    // This reference keeps the outgoing entry alive while start() reads its name for the mix.
    EntryPtr previous = t.current;
    t.queue.clear();
    // An entry still waiting out its delay has sent no Start, so it gets no End and nothing is
    // mixed from it.
    const bool previousPlayed = previous && previous->_started;
    if (previousPlayed) notify(Kind::End, previous);
    EntryPtr entry = makeEntry(track, animation, loop, 0);
    start(t, entry, previousPlayed ? previous.get() : nullptr);
    return entry.get();
}

TrackEntry* AnimationState::addAnimation(int track, const AnimationData* animation, bool loop, float delay) {
    if (!animation || track < 0) {
        log("skeleton: cannot add animation %s on track %d", animation ? animation->name.c_str() : "(none)", track);
        return nullptr;
    }
    Track& t = _tracks[track];
    EntryPtr entry = makeEntry(track, animation, loop, delay);
    if (!t.current) {
        if (entry->_delay > 0) {
            // On an empty track the delay is held as negative time: a delay of 0.5 starts at -0.5,
            // and advance() starts the entry once the time reaches 0.
            entry->_time = -entry->_delay;
            t.current = entry;
        } else {
            start(t, entry, nullptr);
        }
        return entry.get();
    }
    t.queue.push_back(entry);
    // Only the head of the queue needs a takeover time; entries behind it are planned when the one
    // before them starts.
    if (t.queue.size() == 1) planFollower(t);
    return entry.get();
}

// The entry returned may still be waiting out its delay, and so not have started.
TrackEntry* AnimationState::getCurrent(int track) const {
    auto it = _tracks.find(track);
    return it == _tracks.end() ? nullptr : it->second.current.get();
}

size_t AnimationState::getQueuedCount(int track) const {
    auto it = _tracks.find(track);
    return it == _tracks.end() ? 0 : it->second.queue.size();
}

void AnimationState::clearTrack(int track) {
    auto it = _tracks.find(track);
    if (it == _tracks.end()) return;
    // Queued followers go without notices, since none of them has started.
    endCurrent(it->second);
    _tracks.erase(it);
}

void AnimationState::clearTracks() {
    for (auto& entry : _tracks) endCurrent(entry.second);
    _tracks.clear();
}

void AnimationState::setMix(const std::string& from, const std::string& to, float duration) {
    // The pair is directional: a mix from A to B says nothing about B to A, which stays 0 until
    // set.
    _mixes[{from, to}] = std::max(0.0f, duration);
}

float AnimationState::getMix(const std::string& from, const std::string& to) const {
    auto it = _mixes.find({from, to});
    return it == _mixes.end() ? 0.0f : it->second;
}

void AnimationState::update(float dt) {
    // A negative step counts as 0, so time never runs backward; an update of 0 still delivers
    // waiting notices.
    const double step = dt > 0 ? dt : 0;
    for (auto& entry : _tracks) advance(entry.second, step);
    deliver();
}

void AnimationState::advance(Track& track, double dt) {
    for (int takeovers = 0; track.current && takeovers < kMaxTakeoversPerUpdate; ++takeovers) {
        EntryPtr entry = track.current;
        if (!entry->_started) {
            entry->_time += dt;
            if (entry->_time < 0) return;
            // Time left over after the delay is played at once: at -0.5 with a step of 0.75, the
            // entry starts and plays 0.25.
            dt = entry->_time;
            entry->_time = 0;
            entry->_started = true;
            notify(Kind::Start, entry);
            planFollower(track);
        }
        const double from = entry->_time, to = from + dt;
        const bool handOver = !track.queue.empty() && entry->_followerAt >= 0 && to >= entry->_followerAt;
        // Playing stops at the takeover point and the follower gets the rest. With the time at
        // 0.75, a takeover at 1 and a step of 0.5, this entry plays to 1 and the next receives
        // 0.25. The max keeps the time from moving back.
        const double until = handOver ? std::max(from, entry->_followerAt) : to;
        play(entry, from, until);
        entry->_time = until;
        if (!handOver) return;
        dt = to - until;
        EntryPtr next = track.queue.front();
        track.queue.pop_front();
        notify(Kind::End, entry);
        start(track, next, entry.get());
    }
}

void AnimationState::countLoop(TrackEntry& entry) {
    if (entry._loopCount < std::numeric_limits<int>::max()) ++entry._loopCount;
}

void AnimationState::play(const EntryPtr& entry, double from, double to) {
    const AnimationData& animation = *entry->_animation;
    const bool first = !entry->_advanced;
    entry->_advanced = true;
    const double duration = animation.duration;
    if (duration <= 0) {
        // A clip without length plays once, looping or not: all its events fire whatever their
        // times, followed by one Complete.
        if (!first) return;
        for (const Event& event : animation.events) notify(Kind::Event, entry, &event);
        countLoop(*entry);
        notify(Kind::Complete, entry);
        return;
    }
    // The start of the first pass counts, so an event at 0 fires at once.
    auto reached = [&](double t) { return (t > from || (first && t == from)) && t <= to; };
    if (!entry->_loop) {
        for (const Event& event : animation.events)
            if (reached(event.time)) notify(Kind::Event, entry, &event);
        // True only in the step that crosses the end, so a clip held past its end completes once.
        if (from < duration && to >= duration) {
            countLoop(*entry);
            notify(Kind::Complete, entry);
        }
        return;
    }
    // Passes are counted in doubles: a long time over a short clip can number
    // more passes than any integer holds. Only the last kMaxPassesPerUpdate
    // are played; the ones skipped still count as completed loops.
    double firstPass = std::floor(from / duration);
    const double lastPass = std::floor(to / duration);
    if (!std::isfinite(firstPass) || !std::isfinite(lastPass)) return;  // a time no clip reaches
    if (lastPass - firstPass > kMaxPassesPerUpdate) {
        // For a 0.5 second clip stepped from 0 to 1000, lastPass is 2000: 1000 passes are added
        // here and the loop below completes the other 1000. The min keeps the total within an int
        // before the cast.
        const double skipped = lastPass - kMaxPassesPerUpdate - firstPass;
        const double total = std::min<double>(entry->_loopCount + skipped, std::numeric_limits<int>::max());
        entry->_loopCount = static_cast<int>(total);
        firstPass = lastPass - kMaxPassesPerUpdate;
    }
    const long passes = static_cast<long>(lastPass - firstPass);
    // With a duration of 1 and a step from 0.75 to 2.25, passes 0 to 2 are tried: an event at 0.5
    // fires once, at 1.5, and Complete is sent at 1 and 2.
    for (long i = 0; i <= passes; ++i) {
        const double base = (firstPass + static_cast<double>(i)) * duration;
        for (const Event& event : animation.events)
            if (reached(base + event.time)) notify(Kind::Event, entry, &event);
        const double end = base + duration;
        if (end > from && end <= to) {
            countLoop(*entry);
            notify(Kind::Complete, entry);
        }
    }
}

void AnimationState::start(Track& track, EntryPtr entry, const TrackEntry* previous) {
    entry->_started = true;
    entry->_time = 0;
    // A negative value means no takeover is planned, which lets planFollower() set one.
    entry->_followerAt = -1;
    if (previous) {
        entry->_mixingFrom = previous->getAnimationName();
        // The mix is read once, at the start, so a later setMix() leaves a running entry
        // unchanged.
        entry->_mixDuration = getMix(previous->getAnimationName(), entry->getAnimationName());
    }
    track.current = entry;
    notify(Kind::Start, entry);
    planFollower(track);
}

void AnimationState::endCurrent(Track& track) {
    if (track.current && track.current->_started) notify(Kind::End, track.current);
    track.current.reset();
    track.queue.clear();
}

void AnimationState::planFollower(Track& track) {
    EntryPtr current = track.current;
    if (!current || !current->_started || track.queue.empty() || current->_followerAt >= 0) return;
    const double duration = current->_animation->duration, time = current->_time;
    double passEnd = time;
    // A looping clip hands over at the end of its current pass: duration 2 at time 3 gives 4, plus
    // the follower's delay. A finished one-shot gives its present time, so its follower waits only
    // for the delay.
    if (duration > 0) passEnd = current->_loop ? duration * (std::floor(time / duration) + 1) : std::max(time, duration);
    current->_followerAt = passEnd + track.queue.front()->_delay;
}

void AnimationState::notify(Kind kind, const EntryPtr& entry, const Event* event) {
    // The notice holds the entry and a copy of the event, so both outlast a track that is replaced
    // or cleared before delivery.
    Notice notice{kind, entry, event ? *event : Event()};
    _notices.push_back(std::move(notice));
}

void AnimationState::deliver() {
    // An update() called from a listener stops here; the outer loop picks up the notices it added,
    // which keeps them in order.
    if (_delivering) return;
    _delivering = true;
    while (!_notices.empty()) {
        Notice notice = std::move(_notices.front());
        _notices.pop_front();
        // Copies, so a listener may replace itself while it runs.
        switch (notice.kind) {
            case Kind::Start:
                if (EntryListener listener = _onStart) listener(notice.entry.get());
                break;
            case Kind::End:
                if (EntryListener listener = _onEnd) listener(notice.entry.get());
                break;
            case Kind::Complete:
                if (EntryListener listener = _onComplete) listener(notice.entry.get());
                break;
            case Kind::Event:
                if (EventListener listener = _onEvent) listener(notice.entry.get(), notice.event);
                break;
        }
    }
    _delivering = false;
}

}  // namespace skeleton
}  // namespace engine
