/*
 * Exercises the loader that turns JSON layouts into node trees and timelines, from fixture files
 * and from inline text. The tests build a tree, look nodes up by name and compare their fields
 * with the source, or feed in a bad layout and expect null plus a logged reason. A layout can also
 * be parsed once and built many times, and that path must give the same trees and the same
 * messages as building straight from text. A LogCapture has to be created before the call it
 * observes, since the messages are read back from it.
 */
#include "platform/layout/LayoutLoader.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/layout/AudioComponent.h"
#include "platform/layout/ParsedLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"
#include "platform/ui/TextField.h"

using namespace engine;

class LayoutLoaderTest : public testsupport::UiTest {};

TEST_F(LayoutLoaderTest, BuildsTheTreeOfAFileAtItsPath) {
    Node* root = LayoutLoader::createNode("layout/tip.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), Size(640, 960));
    // getChildByName looks at direct children, while findByName, used for the button below,
    // searches the whole subtree.
    auto* bg = dynamic_cast<ui::Layout*>(root->getChildByName("bg"));
    ASSERT_NE(bg, nullptr);
    EXPECT_TRUE(bg->isTouchEnabled());
    EXPECT_EQ(bg->getBackGroundColorOpacity(), 150);
    auto* sprite = dynamic_cast<Sprite*>(root->getChildByName("tip_bg"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getScale(), 100);
    auto* yes = dynamic_cast<ui::Button*>(root->findByName("btn_yes"));
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->getTitleText(), "确定");
    EXPECT_EQ(yes->getContentSize(), Size(160, 60));
    EXPECT_TRUE(yes->isPressedActionEnabled());
    // The embedded file's root takes the entry's name and position.
    Node* close = root->getChildByName("Node_close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getPosition(), Vec2(600, 900));
    EXPECT_NE(dynamic_cast<ui::Button*>(close->findByName("btn_close")), nullptr);
}

// The sound belongs to a separate child node of the button. Component and node share one name, so
// the test finds the node first and then asks it for the component. The last check makes sure that
// the button itself did not receive it as well.
TEST_F(LayoutLoaderTest, SoundComponentHangsOnTheAudioNodeUnderItsName) {
    Node* root = LayoutLoader::createNode("layout/tip.csb");
    ASSERT_NE(root, nullptr);
    Node* yes = root->findByName("btn_yes");
    Node* audioNode = yes->findByName("btn_yes_Audio");
    ASSERT_NE(audioNode, nullptr);
    auto* audio = dynamic_cast<AudioComponent*>(audioNode->getComponent("btn_yes_Audio"));
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->getFile(), "sounds/ui/bt_common.mp3");
    EXPECT_FLOAT_EQ(audio->getVolume(), 0.5f);
    EXPECT_EQ(audio->getOwner(), audioNode);
    EXPECT_EQ(yes->getComponent("btn_yes_Audio"), nullptr);
}

// One layer holds one child of each kind, so a field read by the wrong kind or under the wrong key
// shows up as a single failed line. The second argument of createNodeFromText is the name that log
// messages use for the layout.
TEST_F(LayoutLoaderTest, EveryKindReadsItsOwnFields) {
    Node* root = LayoutLoader::createNodeFromText(R"({"root": {"kind": "Layer", "children": [
      {"kind": "Text", "name": "txt_1", "text": "12", "fontSize": 30, "textColor": [255, 0, 0],
       "hAlign": "center", "outline": {"color": [0, 0, 0], "width": 2}},
      {"kind": "TextAtlas", "name": "AtlasLabel_2", "text": "45", "charMap": "graphics/rgb3x1.png",
       "itemWidth": 1, "itemHeight": 1, "startChar": "0"},
      {"kind": "CheckBox", "name": "btn_1", "background": "graphics/quad2x2.png", "cross": "graphics/rgb3x1.png",
       "selected": true},
      {"kind": "LoadingBar", "name": "bar", "file": "graphics/quad2x2.png", "percent": 40, "direction": "right"},
      {"kind": "Slider", "name": "slider", "bar": "graphics/rgb3x1.png", "maxPercent": 50, "percent": 20},
      {"kind": "ScrollView", "name": "list", "size": [100, 200], "innerSize": [100, 500],
       "direction": "both", "bounce": true, "scrollBar": false},
      {"kind": "TextField", "name": "input", "placeholder": "名字", "maxLength": 3, "text": "abcdef"},
      {"kind": "ImageView", "name": "icon", "file": "graphics/quad2x2.png", "size": [20, 20],
       "visible": false, "opacity": 100, "color": [10, 20, 30], "rotation": 90, "tag": 7, "z": 3}
    ]}})",
                                                  "kinds");
    // The lookups below go through root, so the test has to stop here if the build failed.
    ASSERT_NE(root, nullptr);
    auto* text = root->getChildByName<ui::Text>("txt_1");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "12");
    EXPECT_FLOAT_EQ(text->getFontSize(), 30);
    // A colour given as three numbers becomes opaque: the alpha is filled in as 255.
    EXPECT_EQ(text->getTextColor(), Color4B(255, 0, 0, 255));
    EXPECT_EQ(text->getTextHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(root->getChildByName<ui::TextAtlas>("AtlasLabel_2")->getString(), "45");
    EXPECT_TRUE(root->getChildByName<ui::CheckBox>("btn_1")->isSelected());
    auto* bar = root->getChildByName<ui::LoadingBar>("bar");
    EXPECT_FLOAT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getDirection(), ui::LoadingBar::Direction::RIGHT);
    auto* slider = root->getChildByName<ui::Slider>("slider");
    // The percent counts up to maxPercent and is not rescaled: 20 with a maximum of 50 stays 20.
    EXPECT_EQ(slider->getMaxPercent(), 50);
    EXPECT_EQ(slider->getPercent(), 20);
    auto* list = root->getChildByName<ui::ScrollView>("list");
    EXPECT_EQ(list->getDirection(), ui::ScrollView::Direction::BOTH);
    EXPECT_EQ(list->getInnerContainerSize(), Size(100, 500));
    EXPECT_TRUE(list->isBounceEnabled());
    EXPECT_FALSE(list->isScrollBarEnabled());
    // maxLength also applies to text from the layout: "abcdef" with a limit of 3 keeps its first
    // three characters.
    EXPECT_EQ(root->getChildByName<ui::TextField>("input")->getString(), "abc");
    Node* icon = root->getChildByName("icon");
    // The size in the layout wins over the size of the picture.
    EXPECT_EQ(icon->getContentSize(), Size(20, 20));
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(icon->getOpacity(), 100);
    EXPECT_EQ(icon->getColor(), Color3B(10, 20, 30));
    EXPECT_FLOAT_EQ(icon->getRotation(), 90);
    EXPECT_EQ(icon->getTag(), 7);
    EXPECT_EQ(icon->getLocalZOrder(), 3);
}

// Each case fails at a different stage: finding the file, parsing the JSON, checking a field,
// building a child or following an embedded file. Whatever the stage, the caller gets null and no
// partial tree, and the log names the reason.
TEST_F(LayoutLoaderTest, BadFilesGiveOneLogLineAndNull) {
    // Exactly one of text and file is set in each case, and the loop picks the loading call by
    // whether text is null.
    struct Case {
        const char* what;
        const char* text;  // null: load `file` instead
        const char* file;
        const char* logged;
    };
    const Case cases[] = {
        {"missing file", nullptr, "csb/none.csb", "file not found"},
        {"not JSON", "{\"root\": ", nullptr, "malformed JSON"},
        {"not an object", "[1, 2]", nullptr, "one JSON object"},
        {"no root", "{\"timeline\": {}}", nullptr, "no 'root'"},
        {"no kind", "{\"root\": {\"name\": \"a\"}}", nullptr, "no 'kind'"},
        {"unknown kind", "{\"root\": {\"kind\": \"Spaceship\"}}", nullptr, "unknown node kind 'Spaceship'"},
        {"unknown child kind", "{\"root\": {\"kind\": \"Node\", \"children\": [{\"kind\": \"Foo\", \"name\": \"x\"}]}}",
         nullptr, "'x': unknown node kind 'Foo'"},
        {"wrong type", "{\"root\": {\"kind\": \"Node\", \"position\": \"middle\"}}", nullptr, "'position' must be"},
        {"negative size", "{\"root\": {\"kind\": \"Node\", \"size\": [-1, 3]}}", nullptr, "must not be negative"},
        {"percent on a plain node", "{\"root\": {\"kind\": \"Node\", \"sizePercent\": [100, 100]}}", nullptr,
         "needs a widget kind"},
        {"bad align", "{\"root\": {\"kind\": \"Panel\", \"layout\": {\"align\": \"up\"}}}", nullptr,
         "unknown align 'up'"},
        {"children not a list", "{\"root\": {\"kind\": \"Node\", \"children\": {}}}", nullptr, "must be a list"},
        {"embedded file missing", "{\"root\": {\"kind\": \"File\", \"file\": \"csb/none.csb\"}}", nullptr,
         "embedded 'csb/none.csb': file not found"},
        {"embedding loop", nullptr, "layout/loop_a.csb", "embeds itself"},
    };
    // The capture is made anew in each round, so the count at the end covers that case alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture logs;
        Node* node = c.text ? LayoutLoader::createNodeFromText(c.text, "case") : LayoutLoader::createNode(c.file);
        EXPECT_EQ(node, nullptr);
        // On failure the last captured line is printed. The empty check is needed because back()
        // on an empty vector is undefined.
        EXPECT_TRUE(logs.contains(c.logged)) << (logs.lines().empty() ? "" : logs.lines().back().text);
        // A failure deep in the tree or in an embedded file must not be logged again by the levels
        // above it, so the prefix may turn up only once.
        EXPECT_EQ(logs.count("layout '"), 1u);
    }
}

// Parsing once and building twice must give two separate trees with equal content. If builds
// shared nodes, the second tree could not hold its own children, because a node has one parent.
TEST_F(LayoutLoaderTest, AParsedLayoutBuildsFreshEqualTrees) {
    const std::string text = R"({"root": {"kind": "Node", "name": "cell", "children": [
        {"kind": "Panel", "name": "bg", "size": [120, 150], "sizePercent": [50, 50], "touchEnabled": true,
         "children": [{"kind": "Sprite", "name": "icon", "file": "pictures/icon.png", "position": [60, 85]},
                      {"kind": "Text", "name": "label", "text": "hat", "fontSize": 18, "visible": false}]}]}})";
    std::shared_ptr<const ParsedLayout> layout = LayoutLoader::parse(text, "cell");
    ASSERT_NE(layout, nullptr);
    // Building takes the parsed layout as const and leaves it reusable; the shared pointer keeps
    // it alive across both builds.
    Node* first = LayoutLoader::createNode(*layout);
    Node* second = LayoutLoader::createNode(*layout);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    for (Node* root : {first, second}) {
        auto* bg = dynamic_cast<ui::Layout*>(root->getChildByName("bg"));
        ASSERT_NE(bg, nullptr);
        EXPECT_TRUE(bg->isTouchEnabled());
        // No layout pass runs here, so the explicit 120 x 150 is still in place although
        // sizePercent is given too.
        EXPECT_EQ(bg->getContentSize(), Size(120, 150));
        EXPECT_EQ(root->findByName("icon")->getPosition(), Vec2(60, 85));
        auto* label = dynamic_cast<ui::Text*>(root->findByName("label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "hat");
        EXPECT_FALSE(label->isVisible());
    }
    EXPECT_NE(first->findByName("icon"), second->findByName("icon"));
}

// Parsing accepts any well-formed JSON, even when its content is wrong; such errors appear on each
// build. The text path gives the reference message, and both builds from the parsed layout must
// repeat it word for word.
TEST_F(LayoutLoaderTest, EveryBuildOfABadParsedLayoutLogsLikeItsText) {
    const char* texts[] = {
        R"({"timeline": {}})",
        R"({"root": {"kind": "Node", "children": [{"kind": "Foo", "name": "x"}]}})",
        R"({"root": {"kind": "Sprite", "name": 7}})",
        R"({"root": {"kind": 3}})",
        R"({"root": {"kind": "Node", "bright": true, "touchEnabled": false}})",
        R"({"root": {"kind": "File", "file": "csb/none.csb"}})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        LogCapture fromText;
        EXPECT_EQ(LayoutLoader::createNodeFromText(text, "case"), nullptr);
        // This has to be an ASSERT, because element 0 is read further down and would be out of
        // range in an empty list.
        ASSERT_EQ(fromText.lines().size(), 1u);
        std::shared_ptr<const ParsedLayout> layout = LayoutLoader::parse(text, "case");
        ASSERT_NE(layout, nullptr);
        // Two builds show that a failed one neither uses up the parsed layout nor silences the
        // message the next time.
        for (int build = 0; build < 2; ++build) {
            LogCapture fromParsed;
            EXPECT_EQ(LayoutLoader::createNode(*layout), nullptr);
            ASSERT_EQ(fromParsed.lines().size(), 1u);
            EXPECT_EQ(fromParsed.lines()[0].text, fromText.lines()[0].text);
        }
    }
    // Malformed JSON is the exception: there is nothing to keep, so parse itself logs and returns
    // null.
    LogCapture malformed;
    EXPECT_EQ(LayoutLoader::parse("{\"root\": ", "case"), nullptr);
    EXPECT_TRUE(malformed.contains("layout 'case': malformed JSON"));
}

// Two inputs reach two different refusals. The first opens 100000 levels and never closes them, so
// the parser has to give up with an error instead of exhausting the stack. The second is valid
// JSON with 100 levels, so it gets through parsing and is refused by the nesting limit.
TEST_F(LayoutLoaderTest, DeepNestingIsRefusedNotOverflowed) {
    std::string text = "{\"root\": ";
    for (int i = 0; i < 100000; ++i) text += "{\"kind\": \"Node\", \"children\": [";
    LogCapture logs;
    EXPECT_EQ(LayoutLoader::createNodeFromText(text, "deep"), nullptr);
    EXPECT_TRUE(logs.contains("malformed JSON"));
    std::string closed = "{\"root\": ";
    for (int i = 0; i < 100; ++i) closed += "{\"kind\": \"Node\", \"children\": [";
    // Each "]}" closes one children list and its node, innermost first, and the single brace after
    // the loop closes the outer object. With one level the text would be {"root": {"kind": "Node",
    // "children": []}}.
    for (int i = 0; i < 100; ++i) closed += "]}";
    closed += "}";
    EXPECT_EQ(LayoutLoader::createNodeFromText(closed, "deep"), nullptr);
    EXPECT_TRUE(logs.contains("nested more than"));
}

// A file without a timeline is not an error: the result is null as for a bad one, but nothing is
// logged. A caller can tell the two apart only by the log.
TEST_F(LayoutLoaderTest, TimelineOfTheFileOrNullWithoutOne) {
    ActionTimeline* timeline = LayoutLoader::createTimeline("layout/tip.csb");
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(timeline->hasClip("in"));
    EXPECT_TRUE(timeline->hasClip("out"));
    EXPECT_FLOAT_EQ(timeline->getFrameRate(), 60);  // the default
    EXPECT_EQ(timeline->getDuration(), 30);         // the last frame used
    LogCapture logs;
    EXPECT_EQ(LayoutLoader::createTimeline("layout/close.csb"), nullptr);
    EXPECT_TRUE(logs.lines().empty());
}

// None of these texts has a root, yet each message is about the timeline, so reading a timeline
// does not depend on a buildable tree. Ranges are checked against each other: a clip from 0 to 9
// is refused when the duration is 5.
TEST_F(LayoutLoaderTest, BadTimelinesAreLoggedAndGiveNone) {
    const char* cases[][2] = {
        {R"({"timeline": {"fps": 0}})", "'fps' must be above 0"},
        {R"({"timeline": {"clips": [{"name": "in", "start": 10, "end": 5}]}})", "start <= end"},
        {R"({"timeline": {"clips": [{"name": "in"}]}})", "needs 'name', 'start' and 'end'"},
        {R"({"timeline": {"clips": [{"name": "in", "start": 0, "end": 9}, {"name": "in", "start": 0, "end": 4}]}})",
         "clip 'in' is given twice"},
        {R"({"timeline": {"duration": 5, "clips": [{"name": "in", "start": 0, "end": 9}]}})", "past 'duration'"},
        {R"({"timeline": {"events": [{"frame": -1, "name": "x"}]}})", "frame event needs"},
        {R"({"timeline": {"tracks": [{"node": "a", "property": "size", "frames": []}]}})", "'property'"},
        {R"({"timeline": {"tracks": [{"node": "a", "property": "opacity", "frames": [[1]]}]}})", "keyframe of 'a'"},
    };
    // The first entry is the layout text and the second a part of the message expected for it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        LogCapture logs;
        EXPECT_EQ(LayoutLoader::createTimelineFromText(c[0], "case"), nullptr);
        EXPECT_TRUE(logs.contains(c[1]));
    }
}

// createWidget loads the same files as createNode but also requires the root to be a widget. The
// root of this file is a plain node, so the result is null with a logged reason.
TEST_F(LayoutLoaderTest, OlderReaderWantsAWidgetRoot) {
    LogCapture logs;
    EXPECT_EQ(LayoutLoader::createWidget("layout/close.csb"), nullptr);
    EXPECT_TRUE(logs.contains("the root is not a widget"));
}
