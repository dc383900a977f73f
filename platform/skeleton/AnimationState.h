// Which animations a skeleton plays: numbered tracks, each with the entry it
// plays now and a queue of entries to follow, and the listeners that hear
// entries start, end, complete a pass and pass their events.
//
// Timing (seconds of the track, pinned by tests):
// - setAnimation starts the entry at once; the entry it replaces ends, and
//   the queue of the track is dropped.
// - addAnimation on an empty track starts the entry after `delay`. Behind
//   another entry it starts at the end of that entry's current pass (for a
//   looping entry, the pass playing when the follower starts waiting) plus
//   `delay`; the time left over in that update already plays the new entry.
// - A pass completes at each multiple of the duration (a non-looping entry
//   completes once and then holds its end until replaced or cleared). An
//   event fires when the track time reaches its time, in every pass.
// - Mix durations are looked up when an entry takes over from another and
//   kept on the entry; they do not shift any time.
// - Listeners are called from update(), in the order things happened, never
//   from inside setAnimation and the like; a listener may change the tracks.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/skeleton/SkeletonData.h"

namespace engine {
namespace skeleton {

class TrackEntry {
public:
    int getTrackIndex() const { return _track; }
    const AnimationData* getAnimation() const { return _animation; }
    const std::string& getAnimationName() const { return _animation->name; }
    bool getLoop() const { return _loop; }
    float getDelay() const { return _delay; }
    // Seconds played; negative while an entry on an empty track waits.
    float getTrackTime() const { return static_cast<float>(_time); }
    bool hasStarted() const { return _started; }
    // Passes completed so far.
    int getLoopCount() const { return _loopCount; }
    float getMixDuration() const { return _mixDuration; }
    // The animation this entry took over from, empty for none.
    const std::string& getMixingFrom() const { return _mixingFrom; }

private:
    friend class AnimationState;
    int _track = 0;
    const AnimationData* _animation = nullptr;
    bool _loop = false;
    float _delay = 0;
    double _time = 0;
    bool _started = false;
    bool _advanced = false;  // has played some time since it started
    int _loopCount = 0;
    float _mixDuration = 0;
    std::string _mixingFrom;
    double _followerAt = -1;  // track time at which the first queued entry takes over, -1 unknown
};

class AnimationState {
public:
    using EntryListener = std::function<void(TrackEntry* entry)>;
    using EventListener = std::function<void(TrackEntry* entry, const Event& event)>;

    // Null (and a log line) for a null animation or a negative track.
    TrackEntry* setAnimation(int track, const AnimationData* animation, bool loop);
    TrackEntry* addAnimation(int track, const AnimationData* animation, bool loop, float delay);
    // The entry playing (or waiting for its delay) on the track; null when none.
    TrackEntry* getCurrent(int track) const;
    // Entries waiting behind the current one.
    size_t getQueuedCount(int track) const;
    // The current entry (when started) ends; the queue is dropped.
    void clearTrack(int track);
    void clearTracks();

    void setMix(const std::string& from, const std::string& to, float duration);
    // 0 when never set.
    float getMix(const std::string& from, const std::string& to) const;

    // Advances every track by dt seconds (negative counts as 0), then calls
    // the listeners for what happened since the last update.
    void update(float dt);

    void setStartListener(EntryListener listener) { _onStart = std::move(listener); }
    void setEndListener(EntryListener listener) { _onEnd = std::move(listener); }
    void setCompleteListener(EntryListener listener) { _onComplete = std::move(listener); }
    void setEventListener(EventListener listener) { _onEvent = std::move(listener); }

private:
    using EntryPtr = std::shared_ptr<TrackEntry>;
    struct Track {
        EntryPtr current;
        std::deque<EntryPtr> queue;
    };
    enum class Kind { Start, End, Complete, Event };
    struct Notice {
        Kind kind;
        EntryPtr entry;
        Event event;
    };

    EntryPtr makeEntry(int track, const AnimationData* animation, bool loop, float delay);
    void advance(Track& track, double dt);
    // Events and completed passes between two track times of the entry.
    // One more completed loop, held at the int range.
    static void countLoop(TrackEntry& entry);
    void play(const EntryPtr& entry, double from, double to);
    void start(Track& track, EntryPtr entry, const TrackEntry* previous);
    void endCurrent(Track& track);
    void planFollower(Track& track);
    void notify(Kind kind, const EntryPtr& entry, const Event* event = nullptr);
    void deliver();

    std::map<int, Track> _tracks;
    std::map<std::pair<std::string, std::string>, float> _mixes;
    std::deque<Notice> _notices;
    bool _delivering = false;
    EntryListener _onStart, _onEnd, _onComplete;
    EventListener _onEvent;
};

}  // namespace skeleton
}  // namespace engine
