// Loads our layout files (readable JSON, kept at the paths the game names,
// such as "csb/loading.csb"; the format is described in LayoutFormat.md
// beside this file) into node trees, and their timelines into timeline
// actions. Both of the game's layout readers (the "compiled" one and the
// "older JSON" one) read this format.
//
// Failure never crashes: a missing or unreadable file, malformed JSON, an
// unknown node kind, a field of the wrong type or an embedding loop gives
// one log line naming the file and what is wrong, and a null result. A
// missing picture is not a failure: its widget shows the missing-picture box.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Node;
class ActionTimeline;
struct TimelineData;

namespace ui { class Widget; }

class LayoutLoader {
public:
    // The node tree of the file, autoreleased; null on failure.
    static Node* createNode(const std::string& file);
    // A new timeline action for the file's timeline; null when the file has
    // none (no log line) or cannot be read (with one).
    static ActionTimeline* createTimeline(const std::string& file);
    // The older JSON reader: the root must be a widget.
    static ui::Widget* createWidget(const std::string& file);

    // The same from a text already in memory; `what` names it in log lines.
    static Node* createNodeFromText(const std::string& text, const std::string& what);
    static ActionTimeline* createTimelineFromText(const std::string& text, const std::string& what);
    // The parsed timeline alone, or null (with `error` set when malformed).
    static std::shared_ptr<const TimelineData> readTimeline(const std::string& text, std::string* error);
};

}  // namespace engine
