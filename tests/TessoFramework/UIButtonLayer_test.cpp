// The corner-button layer: completed taps only reach its delegate, a layer
// without a file has nothing in it, the back key passes through it, and the
// last-frame delegate runs when the layout's clip ends.
#include "TessoFramework/Layer/UIButtonLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/input/InputInjector.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/Button.h"

namespace {

using Phase = engine::ui::Widget::TouchEventType;

// A screen that answers the back key as told and counts the presses.
class BackScreen : public StudioLayer {
public:
    // Runs only the CFLayer init, so this screen needs no layout file.
    static BackScreen* create(bool handles) {
        auto* screen = new BackScreen();
        screen->_handles = handles;
        screen->CFLayer::init();
        screen->autorelease();
        return screen;
    }
    // Counts the press before deciding. When the screen does not handle the key, the StudioLayer
    // answer hands it on to Java, which the tests see in javaBackCount.
    bool onBackKeyDown() override {
        ++presses;
        return _handles ? true : StudioLayer::onBackKeyDown();
    }
    int presses = 0;

private:
    bool _handles = false;
};

class UIButtonLayerTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        scene = runScene();
    }
    // The delegate captures the fixture and writes to its calls, so the layer must not receive
    // touches after the test object is gone.
    UIButtonLayer* backButtons() {
        UIButtonLayer* layer = UIButtonLayer::create("csb/btn_back.csb", false);
        layer->setDelegate([this](engine::Ref* sender, Phase type) {
            auto* node = dynamic_cast<engine::Node*>(sender);
            calls.push_back((node ? node->getName() : "?") + ":" + std::to_string(static_cast<int>(type)));
        });
        return layer;
    }
    engine::Scene* scene = nullptr;
    std::vector<std::string> calls;
};

// The layer filters the phases before its delegate sees them. A tap with two moves passes through
// began, moved, moved and ended, but only the ended phase, 2, is recorded.
TEST_F(UIButtonLayerTest, OnlyACompletedTapReachesTheDelegateWithTheEndedPhase) {
    const struct {
        const char* how;
        int moves;
        bool cancel;
        std::vector<std::string> expected;
    } cases[] = {
        {"tap", 0, false, {"btn_back:2"}},
        {"tap with moves", 2, false, {"btn_back:2"}},
        {"cancelled", 1, true, {}},
    };
    UIButtonLayer* layer = backButtons();
    scene->addChild(layer);
    step();
    auto* button = layer->findViewByName<engine::ui::Button>(layer->getRootNode(), "btn_back", nullptr);
    ASSERT_NE(button, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        calls.clear();
        const engine::Vec2 at = engine::InputInjector::centreOf(button);
        const int id = engine::InputInjector::touchBegan(at);
        // Each move shifts the touch by one unit from the centre, so it stays close to where it
        // began, and the release is back at the centre.
        for (int i = 1; i <= c.moves; ++i) engine::InputInjector::touchMoved(id, at + engine::Vec2(i, 0));
        if (c.cancel) engine::InputInjector::touchCancelled(id);
        else engine::InputInjector::touchEnded(id, at);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(UIButtonLayerTest, WithoutADelegateATapDoesNothing) {
    UIButtonLayer* layer = UIButtonLayer::create("csb/btn_back.csb", true);
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    step();
    // A true result means the tap found its button, so the test really covers a tap with no
    // delegate set and not a tap that missed.
    EXPECT_TRUE(engine::InputInjector::tapNode("btn_back"));
}

TEST_F(UIButtonLayerTest, AnEmptyFileNameGivesNoLayoutNoButtonsAndNoTimeline) {
    UIButtonLayer* layer = UIButtonLayer::create("", false);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getRootNode(), nullptr);
    EXPECT_EQ(layer->getTimeline(), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 3u) << "only the background, content and UI layers";
    EXPECT_EQ(layer->getUILayer()->getChildrenCount(), 0u);
}

// The button layer is a child of the screen, as in the game's use of it, and must not swallow the
// key. One press reaches the screen in both cases, and Java hears of it only when the screen hands
// it on.
TEST_F(UIButtonLayerTest, TheBackKeyGoesThroughTheButtonsToTheScreenBelow) {
    const struct {
        const char* screen;
        bool handles;
        int javaBacks;
    } cases[] = {{"a screen that handles it", true, 0}, {"a screen that hands it on", false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        javaBackCount = 0;
        BackScreen* screen = BackScreen::create(c.handles);
        scene->addChild(screen);
        screen->addChild(backButtons());
        step();
        engine::InputInjector::backKey();
        EXPECT_EQ(screen->presses, 1);
        EXPECT_EQ(javaBackCount, c.javaBacks) << "the corner buttons send nothing themselves";
        // Takes the screen off the stage so that the next case has only its own screen to answer
        // the key.
        screen->removeFromParent();
        step();
    }
}

// With no screen beneath, nothing sends the key on: the count stays at 0, unlike a StudioLayer,
// which would report it to Java.
TEST_F(UIButtonLayerTest, AloneOnStageTheButtonsNeitherHandleTheBackKeyNorSendIt) {
    UIButtonLayer* layer = backButtons();
    scene->addChild(layer);
    step();
    EXPECT_FALSE(layer->onBackKeyDown());
    engine::InputInjector::backKey();
    EXPECT_EQ(javaBackCount, 0);
    EXPECT_TRUE(calls.empty());
}

// The delegate is set while the clip is already playing, so it must be picked up without a
// restart. By then 5 frames have run; 6 more make 11, still short of 12, and the next 3 carry the
// clip past its end.
TEST_F(UIButtonLayerTest, ALastFrameDelegateSetAfterCreationRunsWhenTheClipEnds) {
    UIButtonLayer* layer = backButtons();
    scene->addChild(layer);
    step();
    ASSERT_NE(layer->getTimeline(), nullptr);
    layer->getTimeline()->play("in", false);
    step(5);
    int ends = 0;
    layer->setLastFrameDelegate([&] { ++ends; });
    step(6);
    EXPECT_EQ(ends, 0) << "the clip of 12 frames is not over";
    step(3);
    EXPECT_EQ(ends, 1);
    // Another 30 frames are more than two clip lengths, enough for a repeated call to show.
    step(30);
    EXPECT_EQ(ends, 1) << "a clip that does not loop ends once";
}

}  // namespace
