/*
 * Drives the director frame by frame and compares the outcome with an expected list of events. The
 * recording scenes of a test get the address of one shared journal, so the order of their
 * lifecycle calls is checked too. A scene change is only requested by the call and takes hold in
 * the following step(), so a step stands between a request and the checks of its effect. A
 * separate parameterised suite checks the visible rectangle of a view without the engine fixture.
 */
#include "platform/core/Director.h"

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/GLView.h"
#include "support/EngineFixture.h"

using namespace engine;
using testsupport::EngineTest;
using testsupport::RecordingScene;
using Journal = std::vector<std::string>;

class DirectorScenes : public EngineTest {};

TEST_F(DirectorScenes, SwitchesTakeEffectAtTheStartOfTheNextFrame) {
    auto& j = journal;
    director()->runWithScene(RecordingScene::create("a", &j));
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    step();
    EXPECT_EQ(j, (Journal{"a:enter", "a:enterDidFinish"}));
}

TEST_F(DirectorScenes, ReplacedSceneExitsAndIsDestroyedAtTheEndOfTheFrame) {
    auto& j = journal;
    director()->runWithScene(RecordingScene::create("a", &j));
    step();
    // Dropping the events of the first scene leaves just those of the switch to compare.
    j.clear();
    director()->replaceScene(RecordingScene::create("b", &j));
    step();
    // The old scene winds down completely before the new one enters, yet it is destroyed last, so
    // it outlives the entry of "b".
    EXPECT_EQ(j, (Journal{"a:exitDidStart", "a:exit", "a:cleanup", "b:enter", "b:enterDidFinish", "a:destroyed"}));
    EXPECT_EQ(director()->getRunningScene()->getName(), "b");
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(DirectorScenes, PushCoversWithoutCleanupAndPopEntersTheCoveredSceneAgain) {
    auto& j = journal;
    director()->runWithScene(RecordingScene::create("a", &j));
    step();
    j.clear();
    director()->pushScene(RecordingScene::create("b", &j));
    step();
    EXPECT_EQ(j, (Journal{"a:exitDidStart", "a:exit", "b:enter", "b:enterDidFinish"}));
    j.clear();
    director()->popScene();
    step();
    EXPECT_EQ(j, (Journal{"b:exitDidStart", "b:exit", "b:cleanup", "a:enter", "a:enterDidFinish", "b:destroyed"}));
}

TEST_F(DirectorScenes, PopToTheRootCleansUpEveryCoveringSceneAndEntersTheRootAgain) {
    auto& j = journal;
    director()->runWithScene(RecordingScene::create("a", &j));
    step();
    director()->pushScene(RecordingScene::create("b", &j));
    step();
    director()->pushScene(RecordingScene::create("c", &j));
    step();
    j.clear();
    director()->popToRootScene();
    step();
    // The covered "b" had exited when "c" was pushed over it: it is only cleaned up.
    EXPECT_EQ(j, (Journal{"b:cleanup", "b:destroyed", "c:exitDidStart", "c:exit", "c:cleanup", "a:enter",
                          "a:enterDidFinish", "c:destroyed"}));
    EXPECT_EQ(director()->getRunningScene()->getName(), "a");
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
    j.clear();
    director()->popToRootScene();  // already at the root: nothing happens
    step();
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(director()->isEnded());
}

TEST_F(DirectorScenes, PoppingTheLastSceneEndsTheGame) {
    runScene();
    director()->popScene();
    step();
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(DirectorScenes, TheWallClockFollowsFramesOnTheVirtualClock) {
    wallclock::setVirtualMillis(10'000);
    // One second of frames moves the clock from 10,000 to 11,000 ms. With following switched off,
    // another second of frames leaves it there.
    director()->runFor(1.0);
    EXPECT_EQ(wallclock::nowMillis(), 11'000);
    director()->setWallClockFollowsFrames(false);
    director()->runFor(1.0);
    EXPECT_EQ(wallclock::nowMillis(), 11'000);
}

struct PolicyCase {
    Size frame;
    Size design;
    Size visible;
    Vec2 origin;
};

class ResolutionPolicies : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(ResolutionPolicies, NoBorderShowsTheFrameInDesignPoints) {
    const PolicyCase& c = GetParam();
    GLView* view = GLView::create("tessoGL");
    view->setFrameSize(c.frame.width, c.frame.height);
    view->setDesignResolutionSize(c.design.width, c.design.height, ResolutionPolicy::NO_BORDER);
    EXPECT_NEAR(view->getVisibleSize().width, c.visible.width, 1e-3);
    EXPECT_NEAR(view->getVisibleSize().height, c.visible.height, 1e-3);
    EXPECT_NEAR(view->getVisibleOrigin().x, c.origin.x, 1e-3);
    EXPECT_NEAR(view->getVisibleOrigin().y, c.origin.y, 1e-3);
    // The pool is drained by hand, as no engine fixture stands behind this suite, and only after
    // the last use of view.
    AutoreleasePool::instance().drain();
}

// The larger ratio of frame to design sets the scale. For 1080x1920 over 640x960 the ratios are
// 1.6875 and 2, so 1080 / 2 = 540 points of width show and (640 - 540) / 2 = 50 are cut at each
// side. In the last case the width wins with 2.4, which leaves 2048 / 2.4 = 853.33 of height.
// Equal ratios, as in the middle case, cut nothing.
INSTANTIATE_TEST_SUITE_P(Frames, ResolutionPolicies,
                         ::testing::Values(PolicyCase{{1080, 1920}, {640, 960}, {540, 960}, {50, 0}},
                                           PolicyCase{{1080, 1920}, {640, 1137.7778f}, {640, 1137.7778f}, {0, 0}},
                                           PolicyCase{{1536, 2048}, {640, 960}, {640, 853.3333f}, {0, 53.3333f}}));
