// The tap-effect scene: an effect at every touch, on top and without taking
// the touch from the screen, each effect leaving after one play; and the
// screen layer standing for the scene (what the runner prints).
#include "TessoFramework/Scene/ClickEffectScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hub/HomeScene.h"
#include "SceneTestSupport.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/input/TouchEvents.h"
#include "platform/input/InputInjector.h"
#include "platform/scene/Layer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Button.h"

namespace {

using engine::skeleton::SkeletonAnimation;
using Phase = engine::ui::Widget::TouchEventType;

// Runs an empty tap-effect scene for each test; the tests add their own screen where they need
// one, and the injected touches go through the running scene.
class ClickEffectSceneTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        scene = ClickEffectScene::create();
        ASSERT_NE(scene, nullptr);
        director()->runWithScene(scene);
        step();
    }
    // Effects are direct children of the scene, next to the screen and the effect layer, which the
    // cast filters out. The list follows child order, and the tests rely on the older effect
    // coming first.
    std::vector<SkeletonAnimation*> effects() const {
        std::vector<SkeletonAnimation*> out;
        for (engine::Node* child : scene->getChildren())
            if (auto* effect = dynamic_cast<SkeletonAnimation*>(child)) out.push_back(effect);
        return out;
    }
    // A corner-button layer as the screen, counting its completed taps.
    UIButtonLayer* addButtonScreen() {
        UIButtonLayer* screen = UIButtonLayer::create("csb/btn_back.csb", false);
        // The callback writes into the fixture, so a test can compare exactly which phases reached
        // the delegate.
        screen->setDelegate([this](engine::Ref*, Phase type) { phases.push_back(static_cast<int>(type)); });
        scene->addChild(screen);
        step();
        return screen;
    }

    ClickEffectScene* scene = nullptr;
    // Held as plain ints, which the test framework can print when a comparison fails.
    std::vector<int> phases;
};

TEST_F(ClickEffectSceneTest, ATapOnAButtonShowsTheEffectThereAndStillClicksTheButton) {
    UIButtonLayer* screen = addButtonScreen();
    auto* button = screen->findViewByName<engine::ui::Button>(screen->getRootNode(), "btn_back", nullptr);
    ASSERT_NE(button, nullptr);
    // The centre is taken before the tap, so the effect's position can be compared with the exact
    // point touched.
    const engine::Vec2 at = engine::InputInjector::centreOf(button);
    engine::InputInjector::tap(at);
    EXPECT_EQ(phases, std::vector<int>{static_cast<int>(Phase::ENDED)}) << "the effect does not swallow";
    ASSERT_EQ(effects().size(), 1u);
    SkeletonAnimation* effect = effects().front();
    EXPECT_EQ(effect->getPosition(), at);
    EXPECT_EQ(effect->getLocalZOrder(), ClickEffectScene::kEffectZOrder);
    engine::skeleton::TrackEntry* entry = effect->getCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getAnimationName(), "eff_click");
    // Without looping the animation comes to an end, and the effect leaves after that one play.
    EXPECT_FALSE(entry->getLoop());
}

TEST_F(ClickEffectSceneTest, TwoQuickTapsPlayTwoIndependentEffectsThatEachLeaveAfterOnePlay) {
    engine::InputInjector::tap({100, 200});
    // Six frames are 0.1 s, the head start of the first effect. After 20 more it is 26 frames old,
    // about 0.43 s and past its 0.4 s, while the second is at 0.33 s. The last 10 frames bring the
    // second to 0.5 s, and it is gone too.
    step(6);
    engine::InputInjector::tap({500, 700});
    ASSERT_EQ(effects().size(), 2u);
    EXPECT_EQ(effects()[0]->getPosition(), engine::Vec2(100, 200));
    EXPECT_EQ(effects()[1]->getPosition(), engine::Vec2(500, 700));
    // The effect lasts 0.4 s: the first is gone once that passed, the second 0.1 s later.
    step(20);
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_EQ(effects()[0]->getPosition(), engine::Vec2(500, 700));
    // No loop completed yet: the remaining effect is still in its first play.
    EXPECT_EQ(effects()[0]->getCurrent(0)->getLoopCount(), 0);
    step(10);
    EXPECT_TRUE(effects().empty());
}

// Two fingers overlap, and one of them moves before it is lifted. No frame passes in between, so
// both effects are still there to be counted.
TEST_F(ClickEffectSceneTest, EachFingerDownGetsItsOwnEffect) {
    const int first = engine::InputInjector::touchBegan({10, 10});
    const int second = engine::InputInjector::touchBegan({300, 400});
    engine::InputInjector::touchMoved(first, {20, 20});
    engine::InputInjector::touchEnded(first, {20, 20});
    engine::InputInjector::touchEnded(second, {300, 400});
    EXPECT_EQ(effects().size(), 2u) << "one effect per touch that began, none for moves or ends";
}

TEST_F(ClickEffectSceneTest, TheEffectLayerIsTheTopmostChildAndItsListenerLetsTouchesThrough) {
    engine::Layer* layer = scene->getEffectLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), scene);
    EXPECT_EQ(layer->getLocalZOrder(), 10000);
    // A swallowing screen below still lets the effect see the touch first.
    auto* screen = engine::Layer::create();
    scene->addChild(screen);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    int screenTouches = 0;
    // Returning true claims the touch, and with swallowing on it would stay hidden from listeners
    // later in the order. One screen touch together with one effect therefore shows both sides:
    // the effect layer is asked first, and it passes the touch on.
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++screenTouches > 0; };
    // Scene graph priority asks nodes drawn on top first, so the effect layer's z-order of 10000
    // puts it ahead of this screen.
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
    step();
    engine::InputInjector::tap({50, 60});
    EXPECT_EQ(screenTouches, 1);
    EXPECT_EQ(effects().size(), 1u);
}

TEST_F(ClickEffectSceneTest, MissingEffectFilesLeaveTheTouchToTheScreenWithALogLine) {
    UIButtonLayer* screen = addButtonScreen();
    auto* button = screen->findViewByName<engine::ui::Button>(screen->getRootNode(), "btn_back", nullptr);
    ASSERT_NE(button, nullptr);
    // The root changes only after the screen is loaded: the button's own layout has to be read
    // from the real resources, and just the effect files are to be missing.
    engine::FileUtils::getInstance()->setResourceRoot(tempDir());
    engine::LogCapture log;
    engine::InputInjector::tap(engine::InputInjector::centreOf(button));
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(log.contains("eff_click.json"));
    // The one completed tap still arrived, so a failed effect does not cost the screen its touch.
    EXPECT_EQ(phases.size(), 1u);
}

TEST_F(ClickEffectSceneTest, TheScreenLayerStandsForTheSceneEvenWithEffectsOnTop) {
    EXPECT_EQ(scenetest::runnerName(scene), "ClickEffectScene") << "a scene holding no screen names itself";
    engine::InputInjector::tap({100, 100});
    ASSERT_EQ(effects().size(), 1u);
    // The effect is a child of the scene as well, but it must not be taken for the screen.
    EXPECT_EQ(scenetest::runnerName(scene), "ClickEffectScene");

    engine::Scene* title = HomeScene::createScene();
    ASSERT_NE(dynamic_cast<ClickEffectScene*>(title), nullptr) << "the title lives in the tap-effect scene";
    // The name comes from the screen the scene holds, and it is right before the scene has even
    // started to run.
    EXPECT_EQ(scenetest::runnerName(title), "HomeScene");
    director()->replaceScene(title);
    step();
    // This tap puts an effect over the title, and the running scene must still go by the name of
    // its screen.
    engine::InputInjector::tap({100, 100});
    EXPECT_EQ(scenetest::runnerName(director()->getRunningScene()), "HomeScene");
}

}  // namespace
