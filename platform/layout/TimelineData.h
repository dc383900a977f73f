// What a layout file's timeline holds, as read by the layout loader and
// played by ActionTimeline: frame rate, length, named clips, frame events and
// keyframes per node and property. Frames are whole numbers from 0.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct TimelineClip {
    std::string name;
    int start = 0, end = 0;  // both included; end >= start
};

struct TimelineEvent {
    int frame = 0;
    std::string name;
};

enum class TimelineProperty { POSITION, SCALE, ROTATION, OPACITY, VISIBLE };

struct TimelineKeyframe {
    int frame = 0;
    float x = 0, y = 0;  // y only for position and scale
};

// Keyframes of one property of the node of that name under the timeline's
// node (an empty name is the node itself), sorted by frame.
struct TimelineTrack {
    std::string node;
    TimelineProperty property = TimelineProperty::POSITION;
    std::vector<TimelineKeyframe> frames;
};

struct TimelineData {
    float fps = 60;
    int duration = 0;  // in frames
    std::vector<TimelineClip> clips;
    std::vector<TimelineEvent> events;  // sorted by frame, file order within a frame
    std::vector<TimelineTrack> tracks;

    const TimelineClip* findClip(const std::string& name) const {
        for (const TimelineClip& clip : clips)
            if (clip.name == name) return &clip;
        return nullptr;
    }
};

}  // namespace engine
