// Scene switching through the loading scene: the white fades, the end on the
// wall clock, refused and restarted loadings, the close callable, the loading
// scene taken off stage by someone else, and the background loading batch.
//
// The end rule pinned here: the loading ends on the first 0.25 s tick at
// which the wall clock's whole second, minus the whole second of the start,
// is at least the minimum time (3). A start at 12.9 s therefore ends on the
// tick at 15.15 s: the first tick at or after 15.0 s.
#include "TessoFramework/Scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "SceneTestSupport.h"
#include "TessoFramework/Scene/LoadingLayer.h"
#include "TessoFramework/Scene/LoadingScene.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/transitions/TransitionFade.h"
#include "platform/ui/Text.h"

namespace {

using Strings = std::vector<std::string>;
using testsupport::RecordingScene;

bool has(const Strings& journal, const std::string& entry) {
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
}

// Each test begins with screen A running as the single scene. The recording scenes write to one
// shared journal, with entries such as "B:enter" and "B:destroyed", so a test can tell whether a
// scene was shown or given up unseen.
class SceneManagerTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The times in the tests are offsets from this value. The end rule works on whole seconds
        // of the wall clock, so the expected windows count on this value falling on a whole
        // second.
        base = engine::wallclock::nowMillis();
        manager = SceneManager::getInstance();
        screenA = screen("A");
        director()->runWithScene(screenA);
        step();
    }
    RecordingScene* screen(const std::string& name) { return RecordingScene::create(name, &journal); }
    // Milliseconds on the wall clock since the test began.
    int64_t wallMs() const { return engine::wallclock::nowMillis() - base; }
    void setWallMs(int64_t ms) { engine::wallclock::setVirtualMillis(base + ms); }
    // What the player sees: a fade, the loading scene, or a screen by name.
    std::string showing() {
        engine::Scene* s = director()->getRunningScene();
        if (!s) return "none";
        // This comes before the check for the loading scene because during a fade the running
        // scene is the transition itself, whatever it brings in.
        if (s->isTransitionScene()) return "fade";
        if (dynamic_cast<LoadingScene*>(s)) return "loading";
        return s->getName();
    }
    // Steps until the tick stops; the wall clock at the tick that ended it.
    int64_t runUntilLoadingEnds(double maxSeconds = 10) {
        // The limit turns a loading that hangs into a failure instead of an endless test: 10 s at
        // 60 steps a second are 600 steps.
        for (int i = 0; i < static_cast<int>(maxSeconds * 60) && manager->isLoading(); ++i) step();
        EXPECT_FALSE(manager->isLoading()) << "the loading never ended";
        return wallMs();
    }
    // From the frame a switch was asked in to the first frame after the fade.
    void stepUntilNotFading() {
        // A switch takes effect on the next frame. Without this first step showing() could still
        // name the old screen, and the loop would stop before the fade had begun.
        step();
        for (int i = 0; i < 200 && showing() == "fade"; ++i) step();
    }

    int64_t base = 0;
    SceneManager* manager = nullptr;
    RecordingScene* screenA = nullptr;
};

TEST_F(SceneManagerTest, PushAndReplaceFadeThroughWhiteToTheLoadingSceneAndEndAfterThreeWholeSeconds) {
    // The callables capture nothing and ask for the manager when they run, because SetUp() is
    // repeated for each case. A push leaves A below the new scene, hence a stack of 2; a replace
    // takes A's place, hence 1.
    const struct {
        const char* how;
        std::function<void(engine::Scene*)> start;
        float fade;
        size_t stackAfter;
    } cases[] = {
        {"push", [](engine::Scene* s) { SceneManager::getInstance()->pushLoaing(s); }, 0.5f, 2},
        {"replace", [](engine::Scene* s) { SceneManager::getInstance()->replaceLoaing(s); }, 1.0f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // The framework has already run SetUp() once, so a fresh start needs TearDown() first. The
        // pairs stay balanced, as the framework's own TearDown() closes the last SetUp().
        TearDown();
        SetUp();
        journal.clear();
        setWallMs(12900);
        RecordingScene* next = screen("B");
        c.start(next);
        step();
        ASSERT_EQ(showing(), "fade");
        auto* fade = dynamic_cast<engine::TransitionFade*>(director()->getRunningScene());
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->getDuration(), c.fade);
        EXPECT_EQ(fade->getFadeColor(), engine::Color3B::WHITE);
        EXPECT_EQ(scenetest::runnerName(fade), "LoadingScene") << "the runner names the fade by what comes in";

        for (int i = 0; i < 200 && showing() == "fade"; ++i) step();
        ASSERT_EQ(showing(), "loading");
        EXPECT_EQ(scenetest::runnerName(director()->getRunningScene()), "LoadingScene");
        EXPECT_TRUE(manager->isResourcesLoaded()) << "an empty list counts as loaded once the fade is over";

        const int64_t endedAt = runUntilLoadingEnds();
        EXPECT_GE(endedAt, 15000);
        // The margin is one tick of 250 ms plus one frame, 1000 / 60 rounded up to 17 ms.
        EXPECT_LT(endedAt, 15000 + 250 + 17) << "the first tick at or after 15.0 s";
        EXPECT_FALSE(has(journal, "B:enter")) << "the switch takes effect on the next frame";
        step();
        EXPECT_EQ(showing(), "B");
        EXPECT_EQ(director()->getSceneStackSize(), c.stackAfter);
        EXPECT_EQ(manager->getNextScene(), nullptr) << "the director alone keeps the shown scene";
    }
}

TEST_F(SceneManagerTest, TheEndComesOnTheFirstTickWhoseWholeSecondIsThreeAfterTheStartsWholeSecond) {
    // Start (ms) and the window in which the ending tick must fall.
    const struct {
        int64_t start;
        int64_t earliest;
    } cases[] = {{12000, 15000}, {12900, 15000}, {12999, 15000}, {13001, 16000}};
    // The parts of a second are cut off before subtracting. A start at 12999 counts as second 12
    // and may end at 15000, after 2.001 s, while 13001 counts as 13 and has to wait for 16000. The
    // real wait can thus be almost a second shorter than the minimum time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        TearDown();
        SetUp();
        setWallMs(c.start);
        manager->pushLoaing(screen("B"));
        const int64_t endedAt = runUntilLoadingEnds();
        EXPECT_GE(endedAt, c.earliest);
        EXPECT_LT(endedAt, c.earliest + 250 + 17);
    }
}

TEST_F(SceneManagerTest, ASecondPushDuringALoadingIsRefusedButItsSceneIsTheOneShown) {
    const struct {
        const char* when;
        int framesBefore;
    } cases[] = {{"in the same frame", 0}, {"during the fade", 3}, {"while the loading scene waits", 60}};
    // The three moments differ in what is on stage: still A, the fade, or the loading scene. Even
    // the latest, 60 frames or one second in, lies well before the minimum time, so the second
    // push meets a running loading in each case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        TearDown();
        SetUp();
        journal.clear();
        const size_t stack = director()->getSceneStackSize();
        manager->pushLoaing(screen("B"));
        step(c.framesBefore);
        const std::string before = showing();
        manager->pushLoaing(screen("C"));
        step();
        EXPECT_EQ(director()->getSceneStackSize(), stack + 1) << "one loading was pushed";
        // The push fade lasts 0.5 s, or 30 frames. With 0 or 3 frames before the second push it is
        // still running; with 60 it is over.
        EXPECT_EQ(showing(), c.framesBefore < 30 ? "fade" : "loading") << "was " << before;
        runUntilLoadingEnds();
        step();
        EXPECT_EQ(showing(), "C");
        EXPECT_FALSE(has(journal, "B:enter"));
        EXPECT_TRUE(has(journal, "B:destroyed")) << "the replaced pending scene is given up";
        // Popping C has to uncover A directly. A second loading scene on the stack would show up
        // here.
        director()->popScene();
        step();
        EXPECT_EQ(showing(), "A") << "one loading scene, popped with nothing left below the next scene";
    }
}

TEST_F(SceneManagerTest, ReplaceDuringALoadingRestartsTheClockAndReplacesThePendingScene) {
    setWallMs(10000);
    manager->pushLoaing(screen("B"));
    while (wallMs() < 12500) step();
    ASSERT_EQ(showing(), "loading");
    ASSERT_TRUE(manager->isLoading());
    // Without a restart of the clock the loading would end at 13 s, which is 10 + 3. The replace
    // comes just after 12.5 s, so the end moves to 12 + 3 = 15 s.
    manager->replaceLoaing(screen("C"));
    EXPECT_FALSE(manager->isMinTimePassed());
    EXPECT_FALSE(manager->isResourcesLoaded()) << "until the new loading scene has faded in";
    const int64_t endedAt = runUntilLoadingEnds();
    EXPECT_GE(endedAt, 15000) << "three whole seconds after the replace at 12.5 s, not the push at 10.0 s";
    EXPECT_LT(endedAt, 15000 + 250 + 17);
    step();
    EXPECT_EQ(showing(), "C");
    EXPECT_FALSE(has(journal, "B:enter"));
    EXPECT_EQ(director()->getSceneStackSize(), 2u) << "A stays below: the replace took the loading scene's place";
}

TEST_F(SceneManagerTest, ACloseCallableRunsInsteadOfTheNextSceneAndIsClearedAfterwards) {
    int closes = 0;
    manager->setLoadingCloseCall([&] {
        ++closes;
        EXPECT_EQ(manager->getNextScene(), nullptr) << "given up before the callable runs";
    });
    manager->pushLoaing(screen("B"));
    runUntilLoadingEnds();
    // Half a second more covers two ticks of 0.25 s, enough for a second run of the callable or a
    // late switch to B to show.
    step(30);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(showing(), "loading") << "the loading scene stays until the callable changes scenes";
    EXPECT_FALSE(has(journal, "B:enter"));
    EXPECT_TRUE(has(journal, "B:destroyed"));

    // The next loading has no callable left: it shows its scene.
    manager->replaceLoaing(screen("C"));
    runUntilLoadingEnds();
    step();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(showing(), "C");
}

TEST_F(SceneManagerTest, ACloseCallableMayStartTheNextLoadingItself) {
    int closes = 0;
    manager->setLoadingCloseCall([&] {
        ++closes;
        // This call comes from inside the end of the first loading. The manager has to finish
        // clearing its scene and callable before it runs the callable; clearing afterwards would
        // wipe out the loading that starts here.
        manager->replaceLoaing(screen("C"));
    });
    manager->pushLoaing(screen("B"));
    // The loop waits for the callable and not for isLoading(), which is true again by the time the
    // frame is over. runUntilLoadingEnds() would run straight through both loadings.
    for (int i = 0; i < 600 && closes == 0; ++i) step();
    ASSERT_EQ(closes, 1);
    EXPECT_TRUE(manager->isLoading()) << "the callable's loading runs";
    EXPECT_NE(manager->getNextScene(), nullptr) << "and keeps its scene";
    runUntilLoadingEnds();
    step();
    EXPECT_EQ(showing(), "C");
    EXPECT_EQ(closes, 1);
}

// When something else took the loading scene off stage before the end, the
// pending loading is cancelled: nothing is popped, so the screen on stage
// stays and the last scene never ends the game.
TEST_F(SceneManagerTest, ALoadingSceneTakenOffStageCancelsTheLoadingInsteadOfPoppingTheScreen) {
    const struct {
        const char* how;
        bool push;
        std::function<void(engine::Director*, RecordingScene*)> takeOff;
        size_t stackAfter;
    } cases[] = {
        {"a pushed loading popped by a screen", true, [](engine::Director* d, RecordingScene*) { d->popScene(); }, 1},
        {"the only scene replaced by a screen", false,
         [](engine::Director* d, RecordingScene* other) { d->replaceScene(other); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        TearDown();
        SetUp();
        journal.clear();
        engine::LogCapture log;
        if (c.push) manager->pushLoaing(screen("B"));
        else manager->replaceLoaing(screen("B"));
        // 90 frames are 1.5 s: longer than the slower fade of 1.0 s, so the loading scene is on
        // stage, and shorter than the minimum time, so the loading is still pending.
        step(90);
        ASSERT_EQ(showing(), "loading");
        RecordingScene* other = screen("D");
        // The pop uncovers A and makes no use of D; the replace puts D on stage. Either way one
        // scene is left, and a further pop would empty the stack and end the director.
        c.takeOff(director(), other);
        step();
        const std::string onStage = showing();
        ASSERT_NE(onStage, "loading");
        runUntilLoadingEnds();
        // A few frames after the end give a wrong pop or switch time to take effect before the
        // stage is checked.
        step(5);
        EXPECT_EQ(showing(), onStage);
        EXPECT_FALSE(director()->isEnded());
        EXPECT_EQ(director()->getSceneStackSize(), c.stackAfter);
        EXPECT_FALSE(has(journal, "B:enter"));
        EXPECT_EQ(manager->getNextScene(), nullptr);
        EXPECT_TRUE(log.contains("pending loading is cancelled"));
    }
}

// A screen pushed over the loading scene keeps it waiting underneath: the
// loading ends with its next scene once that screen is popped, instead of
// leaving the player on a loading scene that never ends.
TEST_F(SceneManagerTest, ALoadingUnderAPushedScreenEndsWhenItIsBackOnStage) {
    manager->replaceLoaing(screen("B"));
    step(90);
    ASSERT_EQ(showing(), "loading");
    director()->pushScene(screen("D"));
    step();
    ASSERT_EQ(showing(), "D");
    // The jump of 10 s goes past both the minimum and the maximum time. What still holds the
    // loading back is D being on stage, not the clock.
    setWallMs(wallMs() + 10000);
    step(30);
    EXPECT_TRUE(manager->isLoading()) << "it waits while the screen is on stage";
    EXPECT_EQ(showing(), "D");
    EXPECT_FALSE(has(journal, "B:enter"));

    director()->popScene();
    runUntilLoadingEnds();
    stepUntilNotFading();
    EXPECT_EQ(showing(), "B");
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
    EXPECT_EQ(manager->getNextScene(), nullptr);
}

TEST_F(SceneManagerTest, TheBackgroundBatchIsLoadedOnlyAfterItsLastPictureAndRunsItsCallableOnce) {
    const std::vector<std::string> pictures = {"bg/logo.png", "spine_par/click_screen/eff_click.png",
                                               "spine_par/role/protagonist.png"};
    // A long fade keeps the loading scene's own start out of the way.
    engine::Scene* loading = manager->getLoadingScene(nullptr);
    manager->replaceLoaing(engine::TransitionFade::create(60.0f, loading, engine::Color3B::WHITE), pictures,
                           screen("B"));
    EXPECT_EQ(manager->getResourceList(), pictures);
    EXPECT_FALSE(manager->isResourcesLoaded());

    int done = 0;
    // The list is emptied as soon as the pictures are requested, so an empty list does not mean
    // that they have arrived. isResourcesLoaded() and the callable report that.
    manager->asynLoadRes([&] { ++done; });
    EXPECT_TRUE(manager->getResourceList().empty());
    EXPECT_FALSE(manager->isResourcesLoaded());
    auto* cache = engine::TextureCache::getInstance();
    // The checks stand before step() because the step that delivers the last picture also sets the
    // flag and runs the callable. The short sleep gives the background loading real time, which
    // stepping the virtual clock does not, and the limit of 2000 rounds stops a batch that never
    // finishes.
    for (int i = 0; i < 2000 && cache->pendingAsyncLoads() > 0; ++i) {
        EXPECT_FALSE(manager->isResourcesLoaded()) << "loaded before the batch arrived";
        EXPECT_EQ(done, 0);
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(cache->pendingAsyncLoads(), 0u);
    EXPECT_TRUE(manager->isResourcesLoaded());
    EXPECT_EQ(done, 1);
    for (const std::string& p : pictures) EXPECT_NE(cache->getTextureForKey(p), nullptr) << p;
    step(5);
    EXPECT_EQ(done, 1);
}

TEST_F(SceneManagerTest, AnEmptyBatchIsLoadedAtOnce) {
    int done = 0;
    // Code that waits for the callable would wait forever on an empty list. isResourcesLoaded() is
    // the answer that covers both cases.
    manager->asynLoadRes([&] { ++done; });
    EXPECT_TRUE(manager->isResourcesLoaded());
    EXPECT_EQ(done, 0) << "no picture, so no completion";
}

TEST_F(SceneManagerTest, TheMaximumTimeEndsALoadingThatTheSceneItselfStillLoads) {
    // A start at 20 s and an end at 25 s show a maximum of five whole seconds, two more than the
    // minimum. The start lies on a whole second, so nothing is cut off.
    setWallMs(20000);
    manager->pushLoaing(screen("B"));
    stepUntilNotFading();
    auto* loading = dynamic_cast<LoadingScene*>(director()->getRunningScene());
    ASSERT_NE(loading, nullptr);
    loading->loadRes("bg/no-such-picture.png");
    loading->loadRes("bg/logo.png");
    engine::TextureCache::getInstance()->unbindAllImageAsync();  // the pictures never report
    EXPECT_FALSE(manager->isLoadingComplete());
    const int64_t endedAt = runUntilLoadingEnds();
    EXPECT_GE(endedAt, 25000);
    EXPECT_LT(endedAt, 25000 + 250 + 17);
    step();
    EXPECT_EQ(showing(), "B");
}

TEST_F(SceneManagerTest, TheSceneOwnLoadingCompletesWhenEveryRequestedPictureArrived) {
    manager->pushLoaing(screen("B"));
    stepUntilNotFading();
    auto* loading = dynamic_cast<LoadingScene*>(director()->getRunningScene());
    ASSERT_NE(loading, nullptr);
    loading->loadRes("bg/logo.png");
    loading->loadRes("bg/no-such-picture.png");
    EXPECT_FALSE(manager->isLoadingComplete());
    auto* cache = engine::TextureCache::getInstance();
    for (int i = 0; i < 2000 && cache->pendingAsyncLoads() > 0; ++i) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The count is of reports, not of textures. If a picture that cannot be read were left out,
    // the loading would hang until the maximum time.
    EXPECT_EQ(loading->getCompletedCount(), 2);
    EXPECT_TRUE(manager->isLoadingComplete()) << "a missing picture still reports";
}

TEST_F(SceneManagerTest, PlainSwitchesReplaceOrRunAndPushOrRun) {
    manager->pushWithDefaultTransition(screen("B"));
    step();
    auto* fade = dynamic_cast<engine::TransitionFade*>(director()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
    EXPECT_EQ(fade->getFadeColor(), engine::Color3B::BLACK);
    // 70 steps outlast the default fade of 1.0 s, which takes 60.
    step(70);
    EXPECT_EQ(showing(), "B");
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    manager->replaceWithDefaultTransition(screen("C"));
    step(70);
    EXPECT_EQ(showing(), "C");
    // The replace put C in B's place, so A is still below it and the pop has somewhere to return
    // to.
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    manager->popScene();
    // One step is enough, because popScene() goes back without a fade.
    step();
    EXPECT_EQ(showing(), "A");
    manager->replaceWithTransition(nullptr);
    manager->pushWithTransition(nullptr);
    step();
    EXPECT_EQ(showing(), "A") << "a null scene changes nothing";
}

TEST_F(SceneManagerTest, TheFirstSceneOfTheGameIsRunWhenNothingRunsYet) {
    // The new director has no running scene, so there is nothing to replace and the manager has to
    // run B as the first scene. A is not on the new stack, hence the size of 1.
    engine::Director::resetForTesting();
    manager->replaceWithDefaultTransition(screen("B"));
    step(70);
    EXPECT_EQ(showing(), "B");
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(SceneManagerTest, TheTipIsOneOfTheElevenLoadingTextsAndEveryOneComesUp) {
    auto* texts = tessoFramework::Localization::getInstance();
    Strings tips;
    for (int id = LoadingLayer::kFirstTipId; id < LoadingLayer::kFirstTipId + LoadingLayer::kTipCount; ++id)
        tips.push_back(texts->getString(id));
    // "none" is what a missing id reads as. Without this check an empty table would give eleven
    // equal texts, and the labels would match them.
    ASSERT_NE(tips.front(), "none") << "the shipped text table has the tips";
    std::vector<int> seen(tips.size(), 0);
    // A fixed seed for the drand48 family makes the draws the same on each run. 300 layers over 11
    // tips give about 27 draws per tip, so a tip that stays at 0 points to a wrong range and not
    // to bad luck.
    srand48(7);
    for (int i = 0; i < 300; ++i) {
        LoadingLayer* layer = LoadingLayer::create();
        ASSERT_NE(layer, nullptr);
        engine::Node* panel = layer->getRootNode()->findByName("Panel_1");
        ASSERT_NE(panel, nullptr);
        auto* label = layer->findViewByName<engine::ui::Text>(panel, "Text_14", nullptr);
        ASSERT_NE(label, nullptr);
        // find returns the first match, so two tips with the same text would both count for the
        // earlier id and leave the later one at 0. The texts have to differ for this test to pass.
        const auto at = std::find(tips.begin(), tips.end(), label->getString());
        ASSERT_NE(at, tips.end()) << "\"" << label->getString() << "\" is no loading tip";
        ++seen[static_cast<size_t>(at - tips.begin())];
    }
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_GT(seen[i], 0) << "tip " << LoadingLayer::kFirstTipId + i;
}

TEST_F(SceneManagerTest, TheLoadingLayoutPlaysItsClipInLoopingOnceTheFadeIsOver) {
    manager->pushLoaing(screen("B"));
    // Three frames are well inside the push fade of 30 frames, so the running scene is still the
    // transition, and the loading scene has to be reached through getInScene().
    step(3);
    auto* fade = dynamic_cast<engine::TransitionScene*>(director()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    auto* layer = dynamic_cast<LoadingLayer*>(fade->getInScene()->getChildren().front());
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getTimeline(), nullptr);
    EXPECT_FALSE(layer->getTimeline()->isPlaying()) << "not before the fade is over";
    stepUntilNotFading();
    step(90);  // longer than the clip's 60 frames
    // A clip played once would have stopped by now, so still playing means that it loops.
    EXPECT_TRUE(layer->getTimeline()->isPlaying());
    EXPECT_EQ(layer->getTimeline()->getStartFrame(), 0);
    EXPECT_EQ(layer->getTimeline()->getEndFrame(), 60);
}

}  // namespace
