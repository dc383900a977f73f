/*
 * Builds node trees and timelines from layout text. ParsedLayout::parse() turns the text into
 * entries, and readEntry() walks them from the root: it builds a node by its kind, applies the
 * shared fields, then recurses into the children, going through embedFile() when an entry names
 * another file. One Context carries the embedding chain and the first error through the whole
 * walk, and an error gives up the entire tree. Timelines take a separate path through timelineOf()
 * and readTimelineInto(). Failures end as a null result and a log line, except in readTimeline(),
 * which hands the message to its caller.
 */
#include "platform/layout/LayoutLoader.h"

#include "platform/files/RapidJson.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/layout/AudioComponent.h"
#include "platform/layout/LayoutFields.h"
#include "platform/layout/LayoutNodeKinds.h"
#include "platform/layout/ParsedLayout.h"
#include "platform/layout/TimelineData.h"
#include "platform/ui/Widget.h"

namespace engine {
namespace {

using layoutfile::FieldTable;
using layoutfile::Fields;
using layoutfile::Key;
using rapidjson::Value;

// The chain counts the outermost file too, so at most eight files are open at once, the first plus
// seven embedded.
constexpr size_t kMaxEmbed = 8;    // files embedding files
constexpr int kMaxFrames = 1000000;

struct Context {
    // The embedding chain, outermost first; each name outlives its build.
    std::vector<const std::string*> files;
    // Empty means no failure so far; Fields objects write into it directly, and the build stops
    // once it is set.
    std::string error;
};

// Absolute paths are used as they are; other names are resolved by FileUtils first. The reason
// left in error lacks the file name, which callers add.
bool readFile(const std::string& file, std::string& text, std::string& error) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->isAbsolutePath(file) ? file : files->fullPathForFilename(file);
    if (path.empty() || !files->isFileExist(path)) {
        error = "file not found";
        return false;
    }
    text = files->getStringFromFile(path);
    // An empty text cannot be told from a failed read here, so both count as failure.
    if (text.empty()) {
        error = "file is empty or unreadable";
        return false;
    }
    return true;
}

Node* readEntry(const ParsedLayoutEntry& entry, Context& c, int depth);

// Builds the root of another layout file for the entry that names it. The name stays on the chain
// only while that build runs, so the same file may appear twice side by side but not inside
// itself.
Node* embedFile(const std::string& file, Context& c) {
    // Names are compared as written, not as resolved paths; if one file is named in two ways, the
    // depth limit below still ends the chain.
    if (std::find_if(c.files.begin(), c.files.end(), [&](const std::string* f) { return *f == file; }) !=
        c.files.end()) {
        c.error = "'" + file + "' embeds itself";
        return nullptr;
    }
    if (c.files.size() >= kMaxEmbed) {
        c.error = "files embedded more than " + std::to_string(kMaxEmbed) + " deep";
        return nullptr;
    }
    std::string text, error;
    std::shared_ptr<const ParsedLayout> layout;
    // The parsed layout is held here until the build returns, because the entries being read
    // belong to it.
    if (!readFile(file, text, error) || !(layout = ParsedLayout::parse(text, file, &error))) {
        c.error = "embedded '" + file + "': " + error;
        return nullptr;
    }
    if (!layout->root()) {
        c.error = "embedded '" + file + "' has no 'root'";
        return nullptr;
    }
    c.files.push_back(&file);
    // Depth starts again at 0, so the nesting limit applies to each file by itself.
    Node* node = readEntry(*layout->root(), c, 0);
    c.files.pop_back();
    return node;
}

// Reads 'layout' into a LayoutParameter and hands it to the widget only when no field failed.
// Problems gather in a local string first, so a failure here can be told from one already recorded
// for the node.
void readLayoutParameter(Fields& f, ui::Widget* widget) {
    using Align = ui::LayoutParameter::RelativeAlign;
    static const std::map<std::string, Align> kAligns = {
        {"none", Align::NONE},
        {"top_left", Align::PARENT_TOP_LEFT},
        {"top_center", Align::PARENT_TOP_CENTER_HORIZONTAL},
        {"top_right", Align::PARENT_TOP_RIGHT},
        {"left_center", Align::PARENT_LEFT_CENTER_VERTICAL},
        {"center", Align::CENTER_IN_PARENT},
        {"right_center", Align::PARENT_RIGHT_CENTER_VERTICAL},
        {"bottom_left", Align::PARENT_LEFT_BOTTOM},
        {"bottom_center", Align::PARENT_BOTTOM_CENTER_HORIZONTAL},
        {"bottom_right", Align::PARENT_RIGHT_BOTTOM},
    };
    const Value* v = f.get(Key::layout);
    if (!v) return;
    if (!v->IsObject()) {
        f.fail("'layout' must be an object with 'align' and 'margin'");
        return;
    }
    std::string error;
    const FieldTable table(*v);
    Fields l(table, f, " layout", &error);
    auto* parameter = ui::LayoutParameter::create();
    std::string align;
    if (l.text(Key::align, align)) {
        auto it = kAligns.find(align);
        if (it == kAligns.end()) l.fail("unknown align '" + align + "'");
        else parameter->setAlign(it->second);
    }
    const Value* margin = l.get(Key::margin);
    if (margin) {
        bool good = margin->IsArray() && margin->Size() == 4;
        for (rapidjson::SizeType i = 0; good && i < 4; ++i) good = (*margin)[i].IsNumber();
        if (!good) l.fail("'margin' must be [left, top, right, bottom]");
        else
            parameter->setMargin(ui::Margin(static_cast<float>((*margin)[0].GetDouble()),
                                            static_cast<float>((*margin)[1].GetDouble()),
                                            static_cast<float>((*margin)[2].GetDouble()),
                                            static_cast<float>((*margin)[3].GetDouble())));
    }
    if (!error.empty()) {
        f.fail(error);
        return;
    }
    widget->setLayoutParameter(parameter);
}

// 'audio' is either a file name or an object; a plain name gives volume 1 and no loop, the same as
// an object holding only 'file'. The component takes the node's name, so that must already be set.
void readAudio(Fields& f, Node* node) {
    const Value* v = f.get(Key::audio);
    if (!v) return;
    std::string file;
    float volume = 1;
    bool loop = false;
    if (v->IsString()) {
        file = v->GetString();
    } else if (v->IsObject()) {
        std::string error;
        const FieldTable table(*v);
        Fields a(table, f, " audio", &error);
        a.text(Key::file, file);
        a.number(Key::volume, volume);
        a.flag(Key::loop, loop);
        if (!error.empty()) return f.fail(error);
    } else {
        return f.fail("'audio' must be a file name or an object with 'file'");
    }
    node->addComponent(AudioComponent::create(node->getName(), file, volume, loop));
}

// The fields every kind shares, applied after the kind's own.
void readCommon(Fields& f, const ParsedLayoutEntry& entry, Node* node) {
    // The name comes first because readAudio() at the end copies it from the node.
    if (const Value* name = f.get(Key::name)) {
        if (name->IsString()) node->setName(entry.name);
        else {
            std::string unused;
            f.text(Key::name, unused);  // records the type error
        }
    }
    int tag = 0;
    if (f.integer(Key::tag, tag)) node->setTag(tag);
    // Only the widget fields need to know whether it is one.
    ui::Widget* widget = nullptr;
    bool widgetKnown = false;
    // The cast runs at most once per node and only when a widget field is present; a null result
    // is remembered too.
    const auto asWidget = [&] {
        if (!widgetKnown) widget = dynamic_cast<ui::Widget*>(node);
        widgetKnown = true;
        return widget;
    };
    Vec2 v;
    Size size;
    if (f.size(Key::size, size)) node->setContentSize(size);
    if (f.vec2(Key::sizePercent, v)) {
        if (asWidget()) widget->setSizePercent(v);
        else f.fail("'sizePercent' needs a widget kind");
    }
    if (f.vec2(Key::anchor, v)) node->setAnchorPoint(v);
    if (f.vec2(Key::position, v)) node->setPosition(v);
    if (f.vec2(Key::positionPercent, v)) {
        if (asWidget()) widget->setPositionPercent(v);
        else f.fail("'positionPercent' needs a widget kind");
    }
    // A single number scales both axes; anything else must be a pair, so vec2() reports the error
    // for a text or a longer list.
    if (const Value* scale = f.get(Key::scale)) {
        if (scale->IsNumber()) node->setScale(static_cast<float>(scale->GetDouble()));
        else if (f.vec2(Key::scale, v)) node->setScale(v.x, v.y);
    }
    float number = 0;
    if (f.number(Key::rotation, number)) node->setRotation(number);
    bool flag = false;
    if (f.flag(Key::visible, flag)) node->setVisible(flag);
    int opacity = 255;
    // The range is checked before the cast, since 256 would otherwise become 0 as a uint8_t.
    if (f.integer(Key::opacity, opacity)) {
        if (opacity < 0 || opacity > 255) f.fail("'opacity' must be 0 to 255");
        else node->setOpacity(static_cast<uint8_t>(opacity));
    }
    Color3B color;
    if (f.color3(Key::color, color)) node->setColor(color);
    int z = 0;
    if (f.integer(Key::z, z)) node->setLocalZOrder(z);
    // Gathered first so that an entry with none of these fields skips the cast. On a plain node
    // 'bright' and 'swallowTouches' are ignored, while the other three are errors.
    const bool widgetFields = f.has(Key::touchEnabled) || f.has(Key::enabled) || f.has(Key::bright) ||
                              f.has(Key::swallowTouches) || f.has(Key::layout);
    if (!widgetFields) {
        // nothing for a widget to take
    } else if (asWidget()) {
        if (f.flag(Key::touchEnabled, flag)) widget->setTouchEnabled(flag);
        if (f.flag(Key::enabled, flag)) widget->setEnabled(flag);
        if (f.flag(Key::bright, flag)) widget->setBright(flag);
        if (f.flag(Key::swallowTouches, flag)) widget->setSwallowTouches(flag);
        readLayoutParameter(f, widget);
    } else if (f.has(Key::layout) || f.has(Key::touchEnabled) || f.has(Key::enabled)) {
        f.fail("'layout', 'touchEnabled' and 'enabled' need a widget kind");
    }
    readAudio(f, node);
}

// Builds one entry and its subtree, or returns null. The order matters: the kind creates the node,
// the shared fields may then override what it set, and the children come last. A single bad
// descendant discards the whole tree, since null travels up through every caller.
Node* readEntry(const ParsedLayoutEntry& entry, Context& c, int depth) {
    // The innermost open file, so errors inside an embedded layout name that file and not the
    // outer one.
    const std::string* file = c.files.empty() ? nullptr : c.files.back();
    const auto where = [file] { return file ? "'" + *file + "' node" : std::string("node"); };
    if (!entry.json->IsObject()) {
        c.error = where() + ": a node entry must be an object";
        return nullptr;
    }
    if (depth > layoutfile::kMaxNodeDepth) {
        c.error = where() + ": nodes nested more than " + std::to_string(layoutfile::kMaxNodeDepth) + " deep";
        return nullptr;
    }
    Fields f(entry.fields, file, entry.name, &c.error);
    const Value* kind = f.get(Key::kind);
    if (!kind || !kind->IsString()) {
        std::string unused;
        // Records the type error when 'kind' is present but not a text; the next message then
        // counts only if it is absent.
        f.text(Key::kind, unused);
        f.fail("no 'kind'");
        return nullptr;
    }
    Node* node = nullptr;
    if (entry.isFile) {
        std::string embedded;
        if (!f.text(Key::file, embedded)) {
            f.fail("kind 'File' needs 'file'");
            return nullptr;
        }
        node = embedFile(embedded, c);
    } else if (entry.build) {
        node = (*entry.build)(f);
    } else {
        f.fail("unknown node kind '" + std::string(kind->GetString(), kind->GetStringLength()) +
               "' (known: " + layoutfile::kindNames() + ")");
        return nullptr;
    }
    // A node can come back together with a recorded error, so both are checked.
    if (!node || !c.error.empty()) return nullptr;
    // For a 'File' entry these fields land on the embedded root: if that root has position [0, 0]
    // and this entry says [100, 50], the node ends at [100, 50].
    readCommon(f, entry, node);
    if (!c.error.empty()) return nullptr;
    if (const Value* children = f.get(Key::children)) {
        if (!children->IsArray()) {
            f.fail("'children' must be a list");
            return nullptr;
        }
        // The JSON list was looked at only for its type; the loop runs over the entries already
        // parsed from it. On a 'File' entry these children are added after those of the embedded
        // root.
        for (const ParsedLayoutEntry& childEntry : entry.children) {
            Node* child = readEntry(childEntry, c, depth + 1);
            if (!child) return nullptr;
            node->addChild(child);
        }
    }
    return node;
}

// Fills data from the 'timeline' object. All the nested readers share one error string, so the
// first problem wins and each loop stops at a bad item. On false, data may be partly filled and
// must be dropped.
bool readTimelineInto(const Value& v, TimelineData& data, std::string& error) {
    if (!v.IsObject()) {
        error = "'timeline' must be an object";
        return false;
    }
    const FieldTable table(v);
    Fields f(table, "timeline", &error);
    f.number(Key::fps, data.fps);
    if (!(data.fps > 0 && data.fps <= 1000)) f.fail("'fps' must be above 0 and at most 1000");
    const bool hasDuration = f.integer(Key::duration, data.duration);
    if (data.duration < 0 || data.duration > kMaxFrames) f.fail("'duration' out of range");
    const auto frameOk = [&](int frame) { return frame >= 0 && frame <= kMaxFrames; };
    const auto list = [&](Key key) -> const Value* {
        const Value* l = f.get(key);
        if (l && !l->IsArray()) {
            f.fail(std::string("'") + layoutfile::keyName(key) + "' must be a list");
            return nullptr;
        }
        return l;
    };
    // Highest frame named by a clip, event or keyframe; it becomes the duration when none is
    // given.
    int lastFrame = 0;
    if (const Value* clips = list(Key::clips)) {
        for (const Value& c : clips->GetArray()) {
            if (!c.IsObject()) {
                f.fail("a clip must be an object");
                break;
            }
            const FieldTable clipTable(c);
            Fields cf(clipTable, "timeline clip", &error);
            TimelineClip clip;
            // The general message shows only for an absent member, as a wrong type has already
            // recorded its own.
            if (!cf.text(Key::name, clip.name) || !cf.integer(Key::start, clip.start) || !cf.integer(Key::end, clip.end))
                cf.fail("a clip needs 'name', 'start' and 'end'");
            else if (!frameOk(clip.start) || clip.end < clip.start || !frameOk(clip.end))
                cf.fail("clip '" + clip.name + "' needs 0 <= start <= end");
            else if (std::any_of(data.clips.begin(), data.clips.end(),
                                 [&clip](const TimelineClip& c) { return c.name == clip.name; }))
                // play() finds a clip by name, so a second one could never play.
                cf.fail("clip '" + clip.name + "' is given twice");
            if (!error.empty()) break;
            lastFrame = std::max(lastFrame, clip.end);
            data.clips.push_back(clip);
        }
    }
    if (const Value* events = list(Key::events)) {
        for (const Value& e : events->GetArray()) {
            if (!e.IsObject()) {
                f.fail("a frame event must be an object");
                break;
            }
            const FieldTable eventTable(e);
            Fields ef(eventTable, "timeline event", &error);
            TimelineEvent event;
            if (!ef.integer(Key::frame, event.frame) || !ef.text(Key::name, event.name) || !frameOk(event.frame))
                ef.fail("a frame event needs 'frame' (0 or more) and 'name'");
            if (!error.empty()) break;
            lastFrame = std::max(lastFrame, event.frame);
            data.events.push_back(event);
        }
    }
    if (const Value* tracks = list(Key::tracks)) {
        // The number is how many values a property takes, which decides the keyframe shapes
        // accepted below.
        static const std::map<std::string, std::pair<TimelineProperty, int>> kProperties = {
            {"position", {TimelineProperty::POSITION, 2}}, {"scale", {TimelineProperty::SCALE, 2}},
            {"rotation", {TimelineProperty::ROTATION, 1}}, {"opacity", {TimelineProperty::OPACITY, 1}},
            {"visible", {TimelineProperty::VISIBLE, 1}}};
        for (const Value& t : tracks->GetArray()) {
            if (!t.IsObject()) {
                f.fail("a track must be an object");
                break;
            }
            const FieldTable trackTable(t);
            Fields tf(trackTable, "timeline track", &error);
            TimelineTrack track;
            std::string property;
            tf.text(Key::node, track.node);
            if (!tf.text(Key::property, property) || !kProperties.count(property)) {
                tf.fail("a track needs 'property': position, scale, rotation, opacity or visible");
                break;
            }
            track.property = kProperties.at(property).first;
            const int values = kProperties.at(property).second;
            const Value* frames = tf.get(Key::frames);
            if (!frames || !frames->IsArray()) {
                tf.fail("a track needs 'frames': [[frame, value...], ...]");
                break;
            }
            for (const Value& k : frames->GetArray()) {
                const rapidjson::SizeType n = k.IsArray() ? k.Size() : 0;
                // The length is tested first, so k[0] is not read from an empty or non-list item.
                // A two-value property may give one value: [10, 2] for scale means 2 on both axes,
                // while [10, 2, 3] for rotation is refused.
                bool good = (n == 2 || (values == 2 && n == 3)) && k[0].IsInt() && frameOk(k[0].GetInt());
                for (rapidjson::SizeType i = 1; good && i < n; ++i) good = k[i].IsNumber();
                if (!good) {
                    tf.fail("keyframe of '" + track.node + "' " + property + " must be [frame, value" +
                            (values == 2 ? ", value]" : "]"));
                    break;
                }
                TimelineKeyframe key;
                key.frame = k[0].GetInt();
                key.x = static_cast<float>(k[1].GetDouble());
                key.y = n == 3 ? static_cast<float>(k[2].GetDouble()) : key.x;
                lastFrame = std::max(lastFrame, key.frame);
                track.frames.push_back(key);
            }
            if (!error.empty()) break;
            // Files may list keyframes in any order; after this they rise by frame, and those on
            // the same frame keep their file order.
            std::stable_sort(track.frames.begin(), track.frames.end(),
                             [](const TimelineKeyframe& a, const TimelineKeyframe& b) { return a.frame < b.frame; });
            data.tracks.push_back(std::move(track));
        }
    }
    if (!error.empty()) return false;
    // With a clip ending at 30, an event at 45 and a last keyframe at 40, the duration becomes 45.
    // A given duration must cover them all, so 40 would be an error.
    if (!hasDuration) data.duration = lastFrame;
    else if (lastFrame > data.duration) {
        error = "timeline: frames go past 'duration'";
        return false;
    }
    std::stable_sort(data.events.begin(), data.events.end(),
                     [](const TimelineEvent& a, const TimelineEvent& b) { return a.frame < b.frame; });
    return true;
}

void logFailure(const std::string& what, const std::string& error) {
    log("layout '%s': %s", what.c_str(), error.c_str());
}

Node* nodeOf(const ParsedLayout& layout) {
    if (!layout.root()) {
        logFailure(layout.what(), "no 'root' node entry");
        return nullptr;
    }
    Context c;
    // Starting the chain with this layout's own name lets embedFile() catch a file that embeds
    // itself directly.
    c.files.push_back(&layout.what());
    Node* node = readEntry(*layout.root(), c, 0);
    if (!node) {
        // Covers a null node that came without a reason, so the log still gets a line.
        logFailure(layout.what(), c.error.empty() ? "no node" : c.error);
        return nullptr;
    }
    return node;
}

// Null with error untouched means the file has no timeline, which is not a failure; null with
// error filled means a bad one. Callers pass in an empty string to tell them apart, or null to
// ignore the reason.
std::shared_ptr<const TimelineData> timelineOf(const ParsedLayout& layout, std::string* error) {
    const rapidjson::Document& doc = layout.document();
    auto it = doc.FindMember("timeline");
    if (it == doc.MemberEnd()) return nullptr;
    auto data = std::make_shared<TimelineData>();
    std::string problem;
    if (!readTimelineInto(it->value, *data, problem)) {
        if (error) *error = problem;
        return nullptr;
    }
    return data;
}

}  // namespace

std::shared_ptr<const ParsedLayout> LayoutLoader::parse(const std::string& text, const std::string& what) {
    std::string error;
    std::shared_ptr<const ParsedLayout> layout = ParsedLayout::parse(text, what, &error);
    if (!layout) logFailure(what, error);
    return layout;
}

Node* LayoutLoader::createNode(const ParsedLayout& layout) { return nodeOf(layout); }

Node* LayoutLoader::createNodeFromText(const std::string& text, const std::string& what) {
    std::shared_ptr<const ParsedLayout> layout = parse(text, what);
    return layout ? nodeOf(*layout) : nullptr;
}

Node* LayoutLoader::createNode(const std::string& file) {
    std::string text, error;
    if (!readFile(file, text, error)) {
        logFailure(file, error);
        return nullptr;
    }
    return createNodeFromText(text, file);
}

ui::Widget* LayoutLoader::createWidget(const std::string& file) {
    Node* node = createNode(file);
    if (!node) return nullptr;
    auto* widget = dynamic_cast<ui::Widget*>(node);
    if (!widget) logFailure(file, "the root is not a widget");
    return widget;
}

std::shared_ptr<const TimelineData> LayoutLoader::readTimeline(const ParsedLayout& layout, std::string* error) {
    return timelineOf(layout, error);
}

// Parses the text by itself and logs nothing; use the overload above when a ParsedLayout is
// already at hand.
std::shared_ptr<const TimelineData> LayoutLoader::readTimeline(const std::string& text, std::string* error) {
    std::string problem;
    std::shared_ptr<const ParsedLayout> layout = ParsedLayout::parse(text, std::string(), &problem);
    if (!layout) {
        if (error) *error = problem;
        return nullptr;
    }
    return timelineOf(*layout, error);
}

ActionTimeline* LayoutLoader::createTimelineFromText(const std::string& text, const std::string& what) {
    std::string error;
    std::shared_ptr<const TimelineData> data = readTimeline(text, &error);
    // A layout without a timeline leaves the error empty, so it returns null without a log line.
    if (!error.empty()) logFailure(what, error);
    return data ? ActionTimeline::create(data) : nullptr;
}

ActionTimeline* LayoutLoader::createTimeline(const std::string& file) {
    std::string text, error;
    if (!readFile(file, text, error)) {
        logFailure(file, error);
        return nullptr;
    }
    return createTimelineFromText(text, file);
}

}  // namespace engine
