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
#include "platform/layout/TimelineData.h"
#include "platform/ui/Widget.h"

namespace engine {
namespace {

using layoutfile::Fields;
using rapidjson::Value;

constexpr int kMaxDepth = 64;      // nesting of node entries
constexpr size_t kMaxEmbed = 8;    // files embedding files
constexpr int kMaxFrames = 1000000;

struct Context {
    std::vector<std::string> files;  // the embedding chain, outermost first
    std::string error;
};

bool parseDocument(const std::string& text, rapidjson::Document& doc, std::string& error) {
    // Iterative parsing: deeply nested input cannot exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (doc.HasParseError()) {
        error = formatString("malformed JSON at byte %zu: %s", doc.GetErrorOffset(),
                             rapidjson::GetParseError_En(doc.GetParseError()));
        return false;
    }
    if (!doc.IsObject()) {
        error = "the file must hold one JSON object";
        return false;
    }
    return true;
}

bool readFile(const std::string& file, std::string& text, std::string& error) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->isAbsolutePath(file) ? file : files->fullPathForFilename(file);
    if (path.empty() || !files->isFileExist(path)) {
        error = "file not found";
        return false;
    }
    text = files->getStringFromFile(path);
    if (text.empty()) {
        error = "file is empty or unreadable";
        return false;
    }
    return true;
}

Node* readEntry(const Value& entry, Context& c, int depth);

Node* embedFile(const std::string& file, Context& c) {
    if (std::find(c.files.begin(), c.files.end(), file) != c.files.end()) {
        c.error = "'" + file + "' embeds itself";
        return nullptr;
    }
    if (c.files.size() >= kMaxEmbed) {
        c.error = "files embedded more than " + std::to_string(kMaxEmbed) + " deep";
        return nullptr;
    }
    std::string text, error;
    rapidjson::Document doc;
    if (!readFile(file, text, error) || !parseDocument(text, doc, error)) {
        c.error = "embedded '" + file + "': " + error;
        return nullptr;
    }
    auto root = doc.FindMember("root");
    if (root == doc.MemberEnd()) {
        c.error = "embedded '" + file + "' has no 'root'";
        return nullptr;
    }
    c.files.push_back(file);
    Node* node = readEntry(root->value, c, 0);
    c.files.pop_back();
    return node;
}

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
    const Value* v = f.get("layout");
    if (!v) return;
    if (!v->IsObject()) {
        f.fail("'layout' must be an object with 'align' and 'margin'");
        return;
    }
    std::string error;
    Fields l(*v, f.where() + " layout", &error);
    auto* parameter = ui::LayoutParameter::create();
    std::string align;
    if (l.text("align", align)) {
        auto it = kAligns.find(align);
        if (it == kAligns.end()) l.fail("unknown align '" + align + "'");
        else parameter->setAlign(it->second);
    }
    const Value* margin = l.get("margin");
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

void readAudio(Fields& f, Node* node) {
    const Value* v = f.get("audio");
    if (!v) return;
    std::string file;
    float volume = 1;
    bool loop = false;
    if (v->IsString()) {
        file = v->GetString();
    } else if (v->IsObject()) {
        std::string error;
        Fields a(*v, f.where() + " audio", &error);
        a.text("file", file);
        a.number("volume", volume);
        a.flag("loop", loop);
        if (!error.empty()) return f.fail(error);
    } else {
        return f.fail("'audio' must be a file name or an object with 'file'");
    }
    node->addComponent(AudioComponent::create(node->getName(), file, volume, loop));
}

// The fields every kind shares, applied after the kind's own.
void readCommon(Fields& f, Node* node) {
    std::string name;
    if (f.text("name", name)) node->setName(name);
    int tag = 0;
    if (f.integer("tag", tag)) node->setTag(tag);
    auto* widget = dynamic_cast<ui::Widget*>(node);
    Vec2 v;
    Size size;
    if (f.size("size", size)) node->setContentSize(size);
    if (f.vec2("sizePercent", v)) {
        if (widget) widget->setSizePercent(v);
        else f.fail("'sizePercent' needs a widget kind");
    }
    if (f.vec2("anchor", v)) node->setAnchorPoint(v);
    if (f.vec2("position", v)) node->setPosition(v);
    if (f.vec2("positionPercent", v)) {
        if (widget) widget->setPositionPercent(v);
        else f.fail("'positionPercent' needs a widget kind");
    }
    if (const Value* scale = f.get("scale")) {
        if (scale->IsNumber()) node->setScale(static_cast<float>(scale->GetDouble()));
        else if (f.vec2("scale", v)) node->setScale(v.x, v.y);
    }
    float number = 0;
    if (f.number("rotation", number)) node->setRotation(number);
    bool flag = false;
    if (f.flag("visible", flag)) node->setVisible(flag);
    int opacity = 255;
    if (f.integer("opacity", opacity)) {
        if (opacity < 0 || opacity > 255) f.fail("'opacity' must be 0 to 255");
        else node->setOpacity(static_cast<uint8_t>(opacity));
    }
    Color3B color;
    if (f.color3("color", color)) node->setColor(color);
    int z = 0;
    if (f.integer("z", z)) node->setLocalZOrder(z);
    if (widget) {
        if (f.flag("touchEnabled", flag)) widget->setTouchEnabled(flag);
        if (f.flag("enabled", flag)) widget->setEnabled(flag);
        if (f.flag("bright", flag)) widget->setBright(flag);
        if (f.flag("swallowTouches", flag)) widget->setSwallowTouches(flag);
        readLayoutParameter(f, widget);
    } else if (f.has("layout") || f.has("touchEnabled") || f.has("enabled")) {
        f.fail("'layout', 'touchEnabled' and 'enabled' need a widget kind");
    }
    readAudio(f, node);
}

Node* readEntry(const Value& entry, Context& c, int depth) {
    const std::string where = c.files.empty() ? std::string("node") : "'" + c.files.back() + "' node";
    if (!entry.IsObject()) {
        c.error = where + ": a node entry must be an object";
        return nullptr;
    }
    if (depth > kMaxDepth) {
        c.error = where + ": nodes nested more than " + std::to_string(kMaxDepth) + " deep";
        return nullptr;
    }
    std::string name, kind;
    auto nameIt = entry.FindMember("name");
    if (nameIt != entry.MemberEnd() && nameIt->value.IsString()) name = nameIt->value.GetString();
    Fields f(entry, where + " '" + name + "'", &c.error);
    if (!f.text("kind", kind)) {
        f.fail("no 'kind'");
        return nullptr;
    }
    Node* node = nullptr;
    if (kind == "File") {
        std::string file;
        if (!f.text("file", file)) {
            f.fail("kind 'File' needs 'file'");
            return nullptr;
        }
        node = embedFile(file, c);
    } else if (const layoutfile::KindBuilder* build = layoutfile::findKind(kind)) {
        node = (*build)(f);
    } else {
        f.fail("unknown node kind '" + kind + "' (known: " + layoutfile::kindNames() + ")");
        return nullptr;
    }
    if (!node || !c.error.empty()) return nullptr;
    readCommon(f, node);
    if (!c.error.empty()) return nullptr;
    if (const Value* children = f.get("children")) {
        if (!children->IsArray()) {
            f.fail("'children' must be a list");
            return nullptr;
        }
        for (const Value& childEntry : children->GetArray()) {
            Node* child = readEntry(childEntry, c, depth + 1);
            if (!child) return nullptr;
            node->addChild(child);
        }
    }
    return node;
}

bool readTimelineInto(const Value& v, TimelineData& data, std::string& error) {
    if (!v.IsObject()) {
        error = "'timeline' must be an object";
        return false;
    }
    Fields f(v, "timeline", &error);
    f.number("fps", data.fps);
    if (!(data.fps > 0 && data.fps <= 1000)) f.fail("'fps' must be above 0 and at most 1000");
    const bool hasDuration = f.integer("duration", data.duration);
    if (data.duration < 0 || data.duration > kMaxFrames) f.fail("'duration' out of range");
    const auto frameOk = [&](int frame) { return frame >= 0 && frame <= kMaxFrames; };
    const auto list = [&](const char* key) -> const Value* {
        const Value* l = f.get(key);
        if (l && !l->IsArray()) {
            f.fail(std::string("'") + key + "' must be a list");
            return nullptr;
        }
        return l;
    };
    int lastFrame = 0;
    if (const Value* clips = list("clips")) {
        for (const Value& c : clips->GetArray()) {
            if (!c.IsObject()) {
                f.fail("a clip must be an object");
                break;
            }
            Fields cf(c, "timeline clip", &error);
            TimelineClip clip;
            if (!cf.text("name", clip.name) || !cf.integer("start", clip.start) || !cf.integer("end", clip.end))
                cf.fail("a clip needs 'name', 'start' and 'end'");
            else if (!frameOk(clip.start) || clip.end < clip.start || !frameOk(clip.end))
                cf.fail("clip '" + clip.name + "' needs 0 <= start <= end");
            if (!error.empty()) break;
            lastFrame = std::max(lastFrame, clip.end);
            data.clips.push_back(clip);
        }
    }
    if (const Value* events = list("events")) {
        for (const Value& e : events->GetArray()) {
            if (!e.IsObject()) {
                f.fail("a frame event must be an object");
                break;
            }
            Fields ef(e, "timeline event", &error);
            TimelineEvent event;
            if (!ef.integer("frame", event.frame) || !ef.text("name", event.name) || !frameOk(event.frame))
                ef.fail("a frame event needs 'frame' (0 or more) and 'name'");
            if (!error.empty()) break;
            lastFrame = std::max(lastFrame, event.frame);
            data.events.push_back(event);
        }
    }
    if (const Value* tracks = list("tracks")) {
        static const std::map<std::string, std::pair<TimelineProperty, int>> kProperties = {
            {"position", {TimelineProperty::POSITION, 2}}, {"scale", {TimelineProperty::SCALE, 2}},
            {"rotation", {TimelineProperty::ROTATION, 1}}, {"opacity", {TimelineProperty::OPACITY, 1}},
            {"visible", {TimelineProperty::VISIBLE, 1}}};
        for (const Value& t : tracks->GetArray()) {
            if (!t.IsObject()) {
                f.fail("a track must be an object");
                break;
            }
            Fields tf(t, "timeline track", &error);
            TimelineTrack track;
            std::string property;
            tf.text("node", track.node);
            if (!tf.text("property", property) || !kProperties.count(property)) {
                tf.fail("a track needs 'property': position, scale, rotation, opacity or visible");
                break;
            }
            track.property = kProperties.at(property).first;
            const int values = kProperties.at(property).second;
            const Value* frames = tf.get("frames");
            if (!frames || !frames->IsArray()) {
                tf.fail("a track needs 'frames': [[frame, value...], ...]");
                break;
            }
            for (const Value& k : frames->GetArray()) {
                const rapidjson::SizeType n = k.IsArray() ? k.Size() : 0;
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
            std::stable_sort(track.frames.begin(), track.frames.end(),
                             [](const TimelineKeyframe& a, const TimelineKeyframe& b) { return a.frame < b.frame; });
            data.tracks.push_back(std::move(track));
        }
    }
    if (!error.empty()) return false;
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

Node* nodeFromText(const std::string& text, const std::string& what) {
    rapidjson::Document doc;
    std::string error;
    if (!parseDocument(text, doc, error)) {
        logFailure(what, error);
        return nullptr;
    }
    auto root = doc.FindMember("root");
    if (root == doc.MemberEnd()) {
        logFailure(what, "no 'root' node entry");
        return nullptr;
    }
    Context c;
    c.files.push_back(what);
    Node* node = readEntry(root->value, c, 0);
    if (!node) {
        logFailure(what, c.error.empty() ? "no node" : c.error);
        return nullptr;
    }
    return node;
}

}  // namespace

Node* LayoutLoader::createNodeFromText(const std::string& text, const std::string& what) {
    return nodeFromText(text, what);
}

Node* LayoutLoader::createNode(const std::string& file) {
    std::string text, error;
    if (!readFile(file, text, error)) {
        logFailure(file, error);
        return nullptr;
    }
    return nodeFromText(text, file);
}

ui::Widget* LayoutLoader::createWidget(const std::string& file) {
    Node* node = createNode(file);
    if (!node) return nullptr;
    auto* widget = dynamic_cast<ui::Widget*>(node);
    if (!widget) logFailure(file, "the root is not a widget");
    return widget;
}

std::shared_ptr<const TimelineData> LayoutLoader::readTimeline(const std::string& text, std::string* error) {
    rapidjson::Document doc;
    std::string problem;
    if (!parseDocument(text, doc, problem)) {
        if (error) *error = problem;
        return nullptr;
    }
    auto it = doc.FindMember("timeline");
    if (it == doc.MemberEnd()) return nullptr;
    auto data = std::make_shared<TimelineData>();
    if (!readTimelineInto(it->value, *data, problem)) {
        if (error) *error = problem;
        return nullptr;
    }
    return data;
}

ActionTimeline* LayoutLoader::createTimelineFromText(const std::string& text, const std::string& what) {
    std::string error;
    std::shared_ptr<const TimelineData> data = readTimeline(text, &error);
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
