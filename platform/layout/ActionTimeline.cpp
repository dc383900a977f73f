/*
 * Plays keyframed clips on a node tree, one whole frame at a time. play and gotoFrameAndPlay begin
 * a pass through startPass, and step turns elapsed time into frames, poses the nodes with
 * applyFrame and then fires that frame's events. _playId changes whenever a pass is started or
 * dropped; code that calls out compares it afterwards, so a callback that starts another clip ends
 * the old step without disturbing the new pass.
 */
#include "platform/layout/ActionTimeline.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/RefVector.h"
#include "platform/scene/Node.h"

namespace engine {
namespace {

// Linear between the keyframes around the frame; held before the first and
// after the last.
TimelineKeyframe sample(const std::vector<TimelineKeyframe>& frames, int frame, bool stepped) {
    // frames must not be empty; applyFrame skips empty tracks before calling.
    if (frame <= frames.front().frame) return frames.front();
    for (size_t i = 1; i < frames.size(); ++i) {
        if (frame > frames[i].frame) continue;
        const TimelineKeyframe& a = frames[i - 1];
        const TimelineKeyframe& b = frames[i];
        if (frame == b.frame) return b;
        if (stepped || b.frame == a.frame) return a;
        // Between keyframes at 10 (x 0) and 20 (x 100), frame 15 gives t = 0.5 and x = 50; a
        // stepped track would still give 0.
        const float t = static_cast<float>(frame - a.frame) / static_cast<float>(b.frame - a.frame);
        return {frame, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    return frames.back();
}

}  // namespace

ActionTimeline* ActionTimeline::create(std::shared_ptr<const TimelineData> data) {
    if (!data) return nullptr;
    auto* timeline = new ActionTimeline();
    timeline->_data = std::move(data);
    timeline->autorelease();
    return timeline;
}

void ActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // A clip played before the timeline ran shows its frame now.
    if (_playing) applyFrame(_current);
}

void ActionTimeline::play(const std::string& clip, bool loop) {
    const TimelineClip* found = _data->findClip(clip);
    if (!found) {
        log("ActionTimeline: no clip '%s' in the timeline; it counts as finished", clip.c_str());
        ++_playId;
        _playing = false;
        _startPending = false;
        // The finish is reported by the next step and not from inside play, so a caller waiting
        // for the last-frame callback still gets it.
        _missingPending = true;
        return;
    }
    startPass(found->start, found->end, loop);
}

void ActionTimeline::gotoFrameAndPlay(int start, int end, bool loop) {
    // Both ends are kept inside the timeline and in order: with a duration of 40, a request for 50
    // to 20 becomes 40 to 40.
    start = std::max(0, std::min(start, _data->duration));
    end = std::max(start, std::min(end, _data->duration));
    startPass(start, end, loop);
}

void ActionTimeline::gotoFrameAndPause(int frame) {
    ++_playId;
    _playing = false;
    _startPending = _missingPending = false;
    _current = std::max(0, std::min(frame, _data->duration));
    applyFrame(_current);
}

void ActionTimeline::resume() {
    // A pass that does not loop and has reached its end stays stopped.
    if (_current < _end || _loop) _playing = true;
}

void ActionTimeline::startPass(int start, int end, bool loop) {
    ++_playId;
    _start = start;
    _end = end;
    _loop = loop;
    _current = start;
    _accumulated = 0;
    _playing = true;
    // The pose is applied at once, but the first frame's events wait for the next step, so no
    // callback runs inside the call that starts the pass.
    _startPending = true;
    _missingPending = false;
    applyFrame(start);
}

void ActionTimeline::step(float dt) {
    RefPtr<ActionTimeline> keep(this);  // a callback may stop the action
    const unsigned id = _playId;
    if (_missingPending) {
        _missingPending = false;
        fireLastFrame();
        return;
    }
    if (!_playing) return;
    if (_startPending) {
        _startPending = false;
        if (!fireEventsAt(_start) || !_playing) return;
        // A one-frame pass is already at its end, so its last frame is reported here; a looping
        // one goes on to the frame loop below.
        if (_start == _end) {
            if (!_loop) _playing = false;
            if (!fireLastFrame()) return;
            if (!_loop) return;
        }
    }
    if (dt > 0) _accumulated += dt;
    const double frameTime = 1.0 / _data->fps;
    // A little slack so that frames adding up to a whole frame in decimal
    // count as one in binary too.
    while (_playing && _playId == id && _accumulated >= frameTime - 1e-6) {
        _accumulated -= frameTime;
        if (_current >= _end) {
            // A loop starts over on the frame after its end.
            _current = _start;
        } else {
            ++_current;
        }
        applyFrame(_current);
        if (!fireEventsAt(_current)) return;
        if (_current == _end && _playing && _playId == id) {
            // Cleared before the callback, so a play started inside it is not switched off again.
            if (!_loop) _playing = false;
            if (!fireLastFrame()) return;
        }
    }
    if (!_playing) _accumulated = 0;
}

bool ActionTimeline::fireEventsAt(int frame) {
    if (!_frameEvent) return true;
    const unsigned id = _playId;
    for (const TimelineEvent& event : _data->events) {
        // Relies on events sorted by frame: earlier ones are passed over and the first later one
        // ends the search.
        if (event.frame < frame) continue;
        if (event.frame > frame) break;
        if (!_frameEvent) break;
        FrameEventCallback callback = _frameEvent;  // it may replace itself
        callback(event);
        if (_playId != id) return false;
    }
    return true;
}

bool ActionTimeline::fireLastFrame() {
    if (!_lastFrame) return true;
    const unsigned id = _playId;
    LastFrameCallback callback = _lastFrame;  // it may clear or replace itself
    callback();
    return _playId == id;
}

void ActionTimeline::applyFrame(int frame) {
    if (!_target) return;
    for (const TimelineTrack& track : _data->tracks) {
        if (track.frames.empty()) continue;
        // An empty node name means the target itself; a name that is not found skips the track.
        Node* node = track.node.empty() ? _target : _target->findByName(track.node);
        if (!node) continue;
        const TimelineKeyframe k = sample(track.frames, frame, track.property == TimelineProperty::VISIBLE);
        switch (track.property) {
            case TimelineProperty::POSITION: node->setPosition(k.x, k.y); break;
            case TimelineProperty::SCALE: node->setScale(k.x, k.y); break;
            case TimelineProperty::ROTATION: node->setRotation(k.x); break;
            case TimelineProperty::OPACITY:
                // Clamped before the cast, since a value outside 0 to 255 does not fit the byte.
                node->setOpacity(static_cast<uint8_t>(std::lround(std::max(0.0f, std::min(255.0f, k.x)))));
                break;
            case TimelineProperty::VISIBLE: node->setVisible(k.x != 0); break;
        }
    }
}

}  // namespace engine
