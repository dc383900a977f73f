// The timeline action of a layout file: run on the layout's root node, it
// plays named clips of the file frame by frame on the scheduler's time. While
// a clip plays, keyframed properties of the named nodes follow the frames
// (linear between keyframes; visibility steps), frame events are reported in
// frame order, and the last-frame callback runs each time the clip reaches
// its end frame (once per pass; a looping clip starts over on the next frame).
//
// Timing: play() shows the clip's start frame at once; each frame of
// 1/fps seconds then advances one frame, so a clip from 0 to 30 at 60 fps
// reaches its last frame 0.5 s after play(). Events on the start frame are
// reported on the first step after play().
//
// Callbacks may play another clip, pause, or set or clear either callback
// (also the one that is running). A clip the file lacks is logged and counts
// as finished: the last-frame callback runs on the next step.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Action.h"
#include "platform/layout/TimelineData.h"

namespace engine {

class ActionTimeline : public Action {
public:
    using LastFrameCallback = std::function<void()>;
    using FrameEventCallback = std::function<void(const TimelineEvent&)>;

    static ActionTimeline* create(std::shared_ptr<const TimelineData> data);

    // Plays the named clip from its start frame.
    void play(const std::string& clip, bool loop);
    // Plays frames start..end (clamped to the timeline).
    void gotoFrameAndPlay(int start, int end, bool loop);
    // Shows one frame and stops there.
    void gotoFrameAndPause(int frame);
    void pause() { _playing = false; }
    void resume();
    bool isPlaying() const { return _playing; }
    int getCurrentFrame() const { return _current; }
    int getStartFrame() const { return _start; }
    int getEndFrame() const { return _end; }
    int getDuration() const { return _data->duration; }
    float getFrameRate() const { return _data->fps; }
    bool hasClip(const std::string& name) const { return _data->findClip(name) != nullptr; }
    const TimelineData& getData() const { return *_data; }

    // An empty function clears it.
    void setLastFrameCallFunc(LastFrameCallback callback) { _lastFrame = std::move(callback); }
    void clearLastFrameCallFunc() { _lastFrame = nullptr; }
    bool hasLastFrameCallFunc() const { return static_cast<bool>(_lastFrame); }
    void setFrameEventCallFunc(FrameEventCallback callback) { _frameEvent = std::move(callback); }
    void clearFrameEventCallFunc() { _frameEvent = nullptr; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Runs until its node stops it.
    bool isDone() const override { return false; }

private:
    ActionTimeline() = default;
    void startPass(int start, int end, bool loop);
    void applyFrame(int frame);
    // False when a callback started another play (the step must stop).
    bool fireEventsAt(int frame);
    bool fireLastFrame();

    std::shared_ptr<const TimelineData> _data;
    bool _playing = false;
    bool _loop = false;
    int _start = 0, _end = 0, _current = 0;
    double _accumulated = 0;  // seconds not yet turned into frames
    bool _startPending = false;    // start frame's events not yet reported
    bool _missingPending = false;  // a missing clip finishes on the next step
    unsigned _playId = 0;
    LastFrameCallback _lastFrame;
    FrameEventCallback _frameEvent;
};

}  // namespace engine
