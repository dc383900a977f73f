// The screen base: a layout loaded at the screen size with every button and
// check box wired to the click hooks, lookups by name and kind, the
// background picture, and the base layers beneath it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "TessoFramework/Layer/StudioLayer.h"
#include "platform/graphics/Sprite.h"
#include "platform/labels/LabelAtlas.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/layout/AudioComponent.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"
#include "platform/ui/TextField.h"

namespace {

using Strings = std::vector<std::string>;
using Phase = engine::ui::Widget::TouchEventType;

// Answers "?" for a null sender or one that is not a node, so a wrong sender shows up as a
// mismatch in the recorded strings, not as a crash.
std::string nameOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getName() : "?";
}

// A screen that notes every click its hooks receive as "name:phase".
class RecordingScreen : public StudioLayer {
public:
    // The result of the init call is not looked at, so a screen comes back even when its layout
    // fails to load. It is autoreleased, so it must be added to a parent to stay alive.
    static RecordingScreen* create(const std::string& file) {
        auto* screen = new RecordingScreen();
        screen->initWithCSBFile(file);
        screen->autorelease();
        return screen;
    }
    void onButtonClick(engine::Ref* sender, TouchEventType type) override {
        clicks.push_back(nameOf(sender) + ":" + std::to_string(static_cast<int>(type)));
    }
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) override {
        clicks.push_back(nameOf(sender) + (type == CheckBoxEventType::SELECTED ? ":selected" : ":unselected"));
    }
    // The lambda keeps the raw pointer, so the vector must outlive the last touch on this screen.
    void takeButtonsMyself(Strings* into) {
        _buttonDelegate = [into](engine::Ref* sender, TouchEventType type) {
            into->push_back("delegate " + nameOf(sender) + ":" + std::to_string(static_cast<int>(type)));
        };
    }
    Strings clicks;
};

// Gives each test a running scene that holds a new RecordingScreen. The pointers here are plain:
// the scene keeps the screen alive.
class StudioLayerTest : public screentest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        scene = runScene();
        screen = RecordingScreen::create("csb/screen.csb");
        scene->addChild(screen);
    }
    // Passes a null callable, so looking up a button this way leaves its click listener alone.
    template <class T = engine::Node>
    T* find(const std::string& name) const {
        return screen->findViewByName<T>(screen->getRootNode(), name, nullptr);
    }
    engine::Scene* scene = nullptr;
    RecordingScreen* screen = nullptr;
};

// The phases are compared as enum values: 0 began, 1 moved, 2 ended, 3 cancelled. One move
// followed by a cancel gives 0, 1, 3 and no 2, so a cancelled touch never looks like a click.
TEST_F(StudioLayerTest, ButtonThreePanelsDeepReachesTheHookWithEveryPhaseInOrder) {
    const struct {
        int moves;
        bool cancel;
        Strings expected;
    } cases[] = {
        {0, false, {"btn_deep:0", "btn_deep:2"}},
        {2, false, {"btn_deep:0", "btn_deep:1", "btn_deep:1", "btn_deep:2"}},
        {1, true, {"btn_deep:0", "btn_deep:1", "btn_deep:3"}},
    };
    for (const auto& c : cases) {
        // All cases share one screen, so the clicks of the case before must be dropped first.
        screen->clicks.clear();
        screentest::touchNode(find("btn_deep"), c.moves, c.cancel);
        EXPECT_EQ(screen->clicks, c.expected);
    }
}

// A callable passed to the lookup replaces the listener that was wired at load time, and does so
// for that one button only.
TEST_F(StudioLayerTest, ButtonFoundWithACallableNoLongerReachesTheHook) {
    Strings own;
    screen->findViewByName<engine::ui::Button>(screen->getRootNode(), "btn_deep",
                                               [&own](engine::Ref*, Phase p) { own.push_back(std::to_string(int(p))); });
    // The counterpart: the same lookup with a null callable must keep btn_corner on the hook.
    screen->findViewByName<engine::ui::Button>(screen->getRootNode(), "btn_corner", nullptr);
    screentest::touchNode(find("btn_deep"));
    screentest::touchNode(find("btn_corner"));
    EXPECT_EQ(own, (Strings{"0", "2"}));
    EXPECT_EQ(screen->clicks, (Strings{"btn_corner:0", "btn_corner:2"}));
}

// SetUp has already loaded and wired the layout when the delegate is assigned, so the delegate has
// to be looked at on each touch and not at wiring time. With a delegate set, the hook gets nothing
// at all.
TEST_F(StudioLayerTest, ButtonDelegateTakesPrecedenceOverTheHook) {
    Strings delegated;
    screen->takeButtonsMyself(&delegated);
    screentest::touchNode(find("btn_deep"));
    EXPECT_EQ(delegated, (Strings{"delegate btn_deep:0", "delegate btn_deep:2"}));
    EXPECT_TRUE(screen->clicks.empty());
}

// Each touch flips the box, so the expected order relies on cb_music being unselected in the
// layout.
TEST_F(StudioLayerTest, CheckBoxReportsBothEventsToItsHook) {
    screentest::touchNode(find("cb_music"));
    screentest::touchNode(find("cb_music"));
    EXPECT_EQ(screen->clicks, (Strings{"cb_music:selected", "cb_music:unselected"}));
}

// For btn_corner the sums give x = 640 - 20 - 80 = 540 and y = 1136 - 10 - 40 = 1086, with y
// counted upwards from the bottom edge.
TEST_F(StudioLayerTest, LayoutFillsTheScreenSizeWithItsAuthoredPlacementAndSitsInTheUiLayer) {
    engine::Node* root = screen->getRootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), tessoFramework::SCREEN_SIZE);
    EXPECT_EQ(root->getParent(), screen->getUILayer());
    // This depth orders the root among the children of the UI layer. It is separate from the UI
    // layer's own depth in the screen, which happens to be 100 too.
    EXPECT_EQ(root->getLocalZOrder(), 100);
    EXPECT_EQ(root->getTag(), 0);
    // Top-right with margins 10 (top) and 20 (right), on a 640 x 1136 screen.
    EXPECT_EQ(find("btn_corner")->getPosition(), engine::Vec2(640 - 20 - 80, 1136 - 10 - 40));
}

TEST_F(StudioLayerTest, TimelineIsAttachedWithoutStartingAClip) {
    engine::ActionTimeline* timeline = screen->getTimeline();
    ASSERT_NE(timeline, nullptr);
    EXPECT_FALSE(timeline->isPlaying());
    // One action runs although no clip plays: the timeline is itself an action on the root. That
    // is why play() below is enough to start a clip.
    EXPECT_EQ(screen->getRootNode()->getNumberOfRunningActions(), 1u);
    timeline->play("in", false);
    step(31);
    EXPECT_EQ(find("outer")->getPosition(), engine::Vec2(20, 130));

    // A layer can come back without a timeline, so callers have to check getTimeline() for null
    // before they play a clip.
    StudioLayer* cell = StudioLayer::createWithCSB("csb/cell.csb");
    EXPECT_EQ(cell->getTimeline(), nullptr);
}

// A layer is returned even when the file does not exist, so the only sign of the failure is a null
// root. Lookups from that null root must answer null, and the back key must still work.
TEST_F(StudioLayerTest, MissingLayoutLeavesAWorkingLayerWithoutRoot) {
    StudioLayer* layer = StudioLayer::createWithCSB("csb/absent.csb");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getRootNode(), nullptr);
    EXPECT_EQ(layer->getTimeline(), nullptr);
    EXPECT_EQ(layer->findViewByName<engine::Node>(layer->getRootNode(), "btn_deep", nullptr), nullptr);
    scene->addChild(layer);
    EXPECT_FALSE(layer->onBackKeyDown());
}

// A layout in the older format keeps its own size of 200 x 100 and is not stretched to the screen.
// Its buttons get no listener, so whoever loads one has to attach the click handling.
TEST_F(StudioLayerTest, OlderFormatIsLoadedWithoutSizingOrWiring) {
    StudioLayer* layer = StudioLayer::create("csb/old_widget.json");
    ASSERT_NE(layer->getRootNode(), nullptr);
    EXPECT_EQ(layer->getRootNode()->getContentSize(), engine::Size(200, 100));
    EXPECT_EQ(layer->getRootNode()->getParent(), layer->getUILayer());
    auto* button = layer->findViewByName<engine::ui::Button>(layer->getRootNode(), "btn_old", nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->hasTouchEventListener());
    EXPECT_EQ(layer->getTimeline(), nullptr);
}

// The template type acts as a filter on top of the name. "label" exists as a Text, so asking for a
// Button of that name gives null, just as an unknown name does. Asking for the base type Node
// finds the sprite "pic" as well.
TEST_F(StudioLayerTest, FindViewByNameAnswersForEveryElementKindAndNullForAnotherKind) {
    engine::Node* root = screen->getRootNode();
    EXPECT_NE(screen->findViewByName<engine::ui::Layout>(root, "outer", nullptr), nullptr);
    EXPECT_NE(screen->findViewByName<engine::ui::Text>(root, "label", nullptr), nullptr);
    EXPECT_NE(screen->findViewByName<engine::Sprite>(root, "pic", nullptr), nullptr);
    EXPECT_NE(screen->findViewByName<engine::ui::ImageView>(root, "img", nullptr), nullptr);
    EXPECT_NE(screen->findViewByName<engine::ui::Button>(root, "btn_deep", nullptr), nullptr);
    EXPECT_NE(screen->findViewByName<engine::ui::CheckBox>(root, "cb_music", nullptr), nullptr);
    EXPECT_NE(screen->findViewByName<engine::Node>(root, "pic", nullptr), nullptr);
    EXPECT_NE(screen->findViewByName<engine::ui::TextAtlas>(root, "digits", nullptr), nullptr);
    EXPECT_NE(screen->findViewByName<engine::ui::LoadingBar>(root, "bar", nullptr), nullptr);
    EXPECT_NE(screen->findViewByName<engine::ui::ScrollView>(root, "scroll", nullptr), nullptr);
    EXPECT_NE(screen->findViewByName<engine::ui::TextField>(root, "field", nullptr), nullptr);
    EXPECT_NE(screen->findViewByName<engine::ui::Slider>(root, "slider", nullptr), nullptr);
    EXPECT_EQ(screen->findViewByName<engine::ui::Button>(root, "label", nullptr), nullptr);
    EXPECT_EQ(screen->findViewByName<engine::ui::Button>(root, "nothing", nullptr), nullptr);
}

// The position (320, 568) is the centre of the 640 x 1136 screen. The second call keeps the same
// sprite, so pointers to it stay valid and only its size follows the new texture.
TEST_F(StudioLayerTest, BackgroundIsOnePictureWhoseTextureLaterCallsChange) {
    screen->setBackground("pictures/red8.png");
    engine::Sprite* first = screen->getBackground();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPosition(), engine::Vec2(320, 568));
    EXPECT_EQ(first->getParent(), screen->getBgLayer());
    screen->setBackground("pictures/green4.png");
    EXPECT_EQ(screen->getBackground(), first);
    // A count of one rules out a second sprite being stacked over the first.
    EXPECT_EQ(screen->getBgLayer()->getChildrenCount(), 1u);
    EXPECT_EQ(first->getContentSize(), engine::Size(4, 4));
    EXPECT_EQ(first->getPosition(), engine::Vec2(320, 568));
}

// The sound comes from the layout and is searched for beneath the given node. A node without one,
// or a null node, gives null, so callers need no check before the call.
TEST_F(StudioLayerTest, AuthoredSoundIsLookedUpUnderTheTouchedElement) {
    auto* sound = dynamic_cast<engine::AudioComponent*>(screen->playEffectByNode(find("btn_deep")));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->getFile(), "sound/click.mp3");
    EXPECT_EQ(screen->playEffectByNode(find("btn_corner")), nullptr);
    EXPECT_EQ(screen->playEffectByNode(nullptr), nullptr);
}

// Only the immediate children of the row are rewired. btn_row_deep sits further down and still
// reports to the hook.
TEST_F(StudioLayerTest, DirectChildrenOnlyGetTheCallableOfSetBtnClickCall) {
    Strings own;
    screen->setBtnClickCall(find("bar_row"), [&own](engine::Ref* s, Phase p) {
        if (p == Phase::ENDED) own.push_back(nameOf(s));
    });
    screentest::touchNode(find("btn_row_a"));
    screentest::touchNode(find("btn_row_deep"));
    EXPECT_EQ(own, Strings{"btn_row_a"});
    EXPECT_EQ(screen->clicks, (Strings{"btn_row_deep:0", "btn_row_deep:2"}));
    // A null callable clears the listener and does not bring the hook back, so the button is left
    // without any.
    screen->setBtnClickCall(find("bar_row"), nullptr);
    EXPECT_FALSE(find<engine::ui::Button>("btn_row_a")->hasTouchEventListener());
}

// Both forms of the call take the box away from the hook. The second pass runs on a box that was
// already rewired, so the call has to be repeatable.
TEST_F(StudioLayerTest, MusicCheckBoxNoLongerReachesTheHook) {
    for (const bool withText : {false, true}) {
        screen->clicks.clear();
        if (withText) screen->setMusicClick("cb_music", "unused");
        else screen->setMusicClick("cb_music");
        screentest::touchNode(find("cb_music"));
        EXPECT_TRUE(screen->clicks.empty());
        // Shows that the hook was replaced by another listener and not merely removed.
        EXPECT_TRUE(find<engine::ui::CheckBox>("cb_music")->hasEventListener());
    }
    screen->setMusicClick("absent");  // nothing to do, nothing breaks
}

TEST_F(StudioLayerTest, BaseLayersStackAtTheirDepthsAndTheBackFunctionAnswers) {
    const std::vector<std::pair<engine::Layer*, int>> layers = {
        {screen->getBgLayer(), 0}, {screen->getContentLayer(), 50}, {screen->getUILayer(), 100}};
    for (const auto& [layer, z] : layers) {
        EXPECT_EQ(layer->getParent(), screen);
        EXPECT_EQ(layer->getLocalZOrder(), z);
        EXPECT_EQ(layer->getPosition(), engine::Vec2(0, 0));
    }
    CFLayer* plain = CFLayer::create();
    EXPECT_FALSE(plain->onBackKeyDown());
    int calls = 0;
    // The expression counts the call and answers true in one go, so the test sees both that the
    // function ran and that its answer is passed on.
    plain->setBackFunc([&calls] { return ++calls > 0; });
    EXPECT_TRUE(plain->onBackKeyDown());
    EXPECT_EQ(calls, 1);
    // StudioLayer's own answer hands the key on and ignores the back function.
    screen->setBackFunc([] { return true; });
    EXPECT_FALSE(screen->onBackKeyDown());
    EXPECT_EQ(javaBackCount, 1);
}

// Hiding "middle" leaves the button's own visible flag set, so the answer has to come from walking
// up the parents.
TEST_F(StudioLayerTest, NodeIsVisibleOnlyWithEveryAncestorVisible) {
    engine::Node* deep = find("btn_deep");
    EXPECT_TRUE(screen->isNodeVisiable(deep));
    find("middle")->setVisible(false);
    EXPECT_FALSE(screen->isNodeVisiable(deep));
    // Shown again before the button is hidden, so that the next false can only come from the
    // button's own flag.
    find("middle")->setVisible(true);
    deep->setVisible(false);
    EXPECT_FALSE(screen->isNodeVisiable(deep));
    EXPECT_FALSE(screen->isNodeVisiable(nullptr));
}

}  // namespace
