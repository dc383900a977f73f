/*
 * Steps fades between scenes frame by frame and compares the lifecycle calls that the scenes
 * record with the order the engine must keep. All recording scenes write to one journal in the
 * fixture, so the order between two scenes shows as well as the order within one. The transition
 * is itself the running scene while the fade lasts, and the incoming scene takes its place in the
 * step after the last frame. The frame counts rest on sixty steps to a second.
 */
#include "platform/transitions/TransitionFade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/actions/Actions.h"
#include "platform/core/EventDispatcher.h"
#include "platform/input/InputInjector.h"
#include "platform/input/TouchEvents.h"
#include "support/EngineFixture.h"

using namespace engine;
using testsupport::EngineTest;
using testsupport::kFrame;
using testsupport::RecordingScene;

namespace {

using Journal = std::vector<std::string>;

class Transitions : public EngineTest {
protected:
    // Runs scene "A" and clears the journal.
    RecordingScene* runA() {
        RecordingScene* a = RecordingScene::create("A", &journal);
        director()->runWithScene(a);
        step();
        journal.clear();
        return a;
    }
    bool transitionRunning() {
        Scene* s = director()->getRunningScene();
        // The director may have no running scene, which counts as no transition.
        return s && s->isTransitionScene();
    }
};

TEST_F(Transitions, ReplacingFadeRunsBothLifecyclesInEngineOrderAndEndsOnTime) {
    struct Case {
        float duration;
        Color3B color;
    };
    const Case cases[] = {{0.5f, Color3B::WHITE}, {0.6f, Color3B::BLACK}, {1.0f, Color3B::BLACK}, {1.0f, Color3B::WHITE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        Director::resetForTesting();
        journal.clear();
        runA();
        RecordingScene* b = RecordingScene::create("B", &journal);
        auto* fade = TransitionFade::create(c.duration, b, c.color);
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->getFadeColor(), c.color);
        director()->replaceScene(fade);
        step();
        // Start: the incoming scene enters, the outgoing one only hears that it is leaving.
        EXPECT_EQ(journal, (Journal{"B:enter", "A:exitDidStart"}));
        EXPECT_TRUE(transitionRunning());
        EXPECT_EQ(director()->getRunningScene(), fade);
        journal.clear();

        // Adding a half before the cut to int rounds the product, so one that falls just under a
        // whole number does not lose a frame.
        const int frames = static_cast<int>(c.duration * 60 + 0.5f);
        // The step that started the fade counts as its first frame. For 0.5 seconds there are 30
        // frames: 1 + 14 reaches the middle, 15 more reach the end, and the next one makes the
        // switch.
        step(frames / 2 - 1);  // half way: the curtain covers everything
        EXPECT_EQ(fade->getCurtain()->getOpacity(), 255);
        step(frames - frames / 2);  // the last frame of the duration asks for the switch
        // The message is built only when the check fails, so front() is not called on an empty
        // journal.
        EXPECT_TRUE(journal.empty()) << journal.front();
        EXPECT_TRUE(transitionRunning());
        step();
        EXPECT_EQ(journal, (Journal{"A:exit", "B:enterDidFinish", "A:cleanup", "A:destroyed"}));
        EXPECT_EQ(director()->getRunningScene(), b);
        EXPECT_EQ(director()->getSceneStackSize(), 1u);
        EXPECT_FALSE(transitionRunning());
        journal.clear();
        // Further frames must not finish the transition a second time.
        step(10);
        EXPECT_TRUE(journal.empty());
    }
}

TEST_F(Transitions, PushingFadeKeepsTheOutgoingSceneBelowAndPopReturnsToIt) {
    RecordingScene* a = runA();
    RecordingScene* b = RecordingScene::create("B", &journal);
    director()->pushScene(TransitionFade::create(0.6f, b));
    // 0.6 seconds make 36 frames, and one more carries out the switch.
    step(37);
    // The outgoing scene exits but gets no cleanup and is not destroyed, because it stays on the
    // stack for the pop.
    EXPECT_EQ(journal, (Journal{"B:enter", "A:exitDidStart", "A:exit", "B:enterDidFinish"}));
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    journal.clear();
    director()->popScene();
    step();
    EXPECT_EQ(journal, (Journal{"B:exitDidStart", "B:exit", "B:cleanup", "A:enter", "A:enterDidFinish", "B:destroyed"}));
    EXPECT_EQ(director()->getRunningScene(), a);
}

TEST_F(Transitions, TheOutgoingSceneKeepsAnimatingUntilTheTransitionEnds) {
    RecordingScene* a = runA();
    Node* mark = Node::create();
    a->addChild(mark);
    mark->runAction(MoveBy::create(10.0f, Vec2(600, 0)));
    step(60);
    const float before = mark->getPositionX();
    director()->replaceScene(TransitionFade::create(1.0f, RecordingScene::create("B", &journal)));
    step(30);
    // The move covers 60 points a second, one a frame, so 30 frames give about 30. Asking for 20
    // leaves room for the frames around the start.
    EXPECT_GT(mark->getPositionX(), before + 20) << "the outgoing scene was stopped at the start";
    EXPECT_EQ(mark->getNumberOfRunningActions(), 1u);
}

TEST_F(Transitions, TheIncomingSceneRunsItsActionsFromTheStart) {
    runA();
    RecordingScene* b = RecordingScene::create("B", &journal);
    int called = 0;
    b->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++called; })));
    director()->replaceScene(TransitionFade::create(1.0f, b));
    // The delay of half a second is 30 frames, the first half of the fade. The call arrives in
    // time only if the scene's actions run from the fade's first frame.
    step(30);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(transitionRunning());
}

TEST_F(Transitions, NewTouchesWaitButAClaimedTouchStillEnds) {
    RecordingScene* a = runA();
    std::vector<std::string> heard;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("began");
        return true;
    };
    listener->onTouchEnded = [&](Touch*, Event*) { heard.push_back("ended"); };
    Node* button = Node::create();
    a->addChild(button);
    a->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
    // Pressed before the fade starts, so the button already holds this touch when new ones begin
    // to be ignored.
    const int held = InputInjector::touchBegan(Vec2(10, 10));
    director()->replaceScene(TransitionFade::create(1.0f, RecordingScene::create("B", &journal)));
    step();
    InputInjector::tap(Vec2(20, 20));  // ignored while the fade runs
    InputInjector::touchEnded(held, Vec2(10, 10));
    // A second began here would mean that the tap had reached the button.
    EXPECT_EQ(heard, (std::vector<std::string>{"began", "ended"}));
    // One frame has already run, so this makes 62, past the 60 of the fade and the one for the
    // switch.
    step(61);  // the outgoing scene is gone with its listener
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), 0u);
}

TEST_F(Transitions, ReplacedBeforeItsEndTheIncomingSceneNeverFinishesEntering) {
    runA();
    RecordingScene* b = RecordingScene::create("B", &journal);
    director()->replaceScene(TransitionFade::create(1.0f, b));
    // A third of the fade's 60 frames, so neither scene has finished its part of the change.
    step(20);
    journal.clear();
    RecordingScene* c = RecordingScene::create("C", &journal);
    director()->replaceScene(c);
    step();
    // Both scenes are still held by the fade, so both exit and are cleaned up before the new one
    // enters. B never gets its enterDidFinish.
    EXPECT_EQ(journal, (Journal{"A:exit", "B:exit", "A:cleanup", "B:cleanup", "C:enter", "C:enterDidFinish",
                                "A:destroyed", "B:destroyed"}));
    EXPECT_EQ(director()->getRunningScene(), c);
    journal.clear();
    // More frames than the fade had left, so a switch still pending would have shown up by now.
    step(90);  // the abandoned fade's curtain never asks for its switch
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(director()->getRunningScene(), c);
}

TEST_F(Transitions, AsTheFirstSceneTheIncomingSceneComesInFromNothing) {
    RecordingScene* b = RecordingScene::create("B", &journal);
    director()->runWithScene(TransitionFade::create(0.5f, b, Color3B::WHITE));
    // 30 frames for the fade and one for the switch. There is no outgoing scene, so only the
    // incoming one appears in the journal.
    step(31);
    EXPECT_EQ(journal, (Journal{"B:enter", "B:enterDidFinish"}));
    EXPECT_EQ(director()->getRunningScene(), b);
}

TEST_F(Transitions, RefusesAMissingOrRunningIncomingScene) {
    RecordingScene* a = runA();
    EXPECT_EQ(TransitionFade::create(1.0f, nullptr), nullptr);
    EXPECT_EQ(TransitionFade::create(1.0f, a), nullptr);
}

}  // namespace
