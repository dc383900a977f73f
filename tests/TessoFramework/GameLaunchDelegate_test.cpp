/*
 * Launches the application delegate and checks the order of its service calls, the values it
 * stores, the way from logo to title, and what happens when the player leaves and returns. Service
 * calls are read back from a journal shared by the whole process, which is why the fixture clears
 * it before each test. Time comes from stepped frames and from a wall clock set by hand, so an
 * absence of an hour costs no waiting. Each test calls run() first, and the tests that need a
 * scene on stage then step at least one frame.
 */
#include "App/GameLaunchDelegate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Hub/HomeScene.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Launch/DefaultScene.h"
#include "TessoFramework/Launch/LaunchServices.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Localization.h"
#include "TessoFramework/Util/GameUtils.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/GLView.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"
#include "support/GameFixture.h"

namespace services = tessoFramework::launchservices;

class GameLaunch : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const std::string resources = std::string(TESSO_SOURCE_DIR) + "/Resources/";
        // The file utilities and the graphics loader keep separate roots, so both must point at
        // the source tree for real resources to be found.
        engine::FileUtils::getInstance()->setResourceRoot(resources);
        engine::graphicsfiles::setResourceRoot(resources);
        // Together with the 640 x 960 design size, this frame gives the scale checked in the first
        // test.
        engine::GLView::setDefaultFrameSize({1080, 1920});
        engine::Application::setDeviceLanguageCode("zh");
        tessoFramework::resetScreenMetrics();
        RXAudioUtil::destroyInstanceForTesting();
        // The journal and the video flag belong to the process, not to the delegate, so values
        // from an earlier test would still be there.
        services::clearJournalForTesting();
        services::setVideoPlaying(false);
    }
    void TearDown() override {
        GameTest::TearDown();
        RXAudioUtil::destroyInstanceForTesting();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
        // The other root goes away with its destroyed instance; this one is set through a free
        // function and has to be put back by hand.
        engine::graphicsfiles::setResourceRoot("Resources/");
    }

    // Gives an empty string when there is no scene, no main layer or a layer of another type, so a
    // wrong state shows up as a failed string comparison instead of a crash.
    const char* mainLayerName() {
        engine::Scene* scene = director()->getRunningScene();
        engine::Node* layer = scene ? scene->getMainLayer() : nullptr;
        if (dynamic_cast<DefaultScene*>(layer)) return "DefaultScene";
        if (dynamic_cast<HomeScene*>(layer)) return "HomeScene";
        return "";
    }
    size_t interstitials() const {
        size_t n = 0;
        // The comparison adds 1 for an exact match and 0 otherwise.
        for (const std::string& entry : services::journalForTesting()) n += entry == "ads.interstitial";
        return n;
    }

    // Constructed together with the fixture, before SetUp() runs.
    GameLaunchDelegate app;
};

TEST_F(GameLaunch, StartsTheServicesInTheirOrder) {
    ASSERT_TRUE(app.run());
    const std::vector<std::string> expected = {
        "localization", "ads.active", "ads.preload", "bridge.start com.tesso.dressup 0", "bridge.version 2",
        "language zh",  "ads.prepared",
    };
    // The whole journal is compared, so an extra, missing or moved call fails as well.
    EXPECT_EQ(services::journalForTesting(), expected);

    engine::GLView* view = director()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "tessoGL");
    // Compared as floats because the expected value is 1/60 rounded to single precision; the
    // double nearest to 1/60 would differ from it.
    EXPECT_EQ(static_cast<float>(director()->getAnimationInterval()), 0.016666668f);
    const engine::GLContextAttrs attrs = engine::Application::getGLContextAttrs();
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    EXPECT_EQ(tessoFramework::DESIGN_SIZE, engine::Size(640, 960));
    // The width gives 1080 / 640 = 1.6875 and the height 1920 / 960 = 2; the smaller ratio is the
    // one used.
    EXPECT_FLOAT_EQ(tessoFramework::DESIGN_SCALE, 1.6875f);
    // The localisation set its search paths and the language before the first scene.
    const std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths[0], "res-normal-zh");
    EXPECT_EQ(SingleTon<tessoFramework::Localization>::getInstance()->getLanguageCode(), "zh");
}

TEST_F(GameLaunch, SeedsTheRandomDrawsFromTheClockInSeconds) {
    engine::wallclock::setVirtualMillis(1767225600000LL + 4321);
    app.run();
    // The first draw after the launch. It matches the reseeded one below only if run() seeds the
    // generator and then draws nothing itself.
    const long first = lrand48();
    // 1767225600000 + 4321 ms is 1767225604.321 s, of which the seed takes 1767225604.
    srand48(static_cast<long>(1767225604LL));  // whole seconds of the clock
    EXPECT_EQ(first, lrand48());
}

TEST_F(GameLaunch, StoresTheGreetingFlagAndTheLaunchTimeOnEveryLaunch) {
    // Stores the opposite value first, so the true read at the end must have been written by the
    // launch.
    engine::UserDefault::getInstance()->setBoolForKey("isFirstEnterMainInterface", false);
    engine::UserDefault::getInstance()->flush();
    app.run();
    // Reopened from the file: both were flushed.
    engine::UserDefault::destroyInstance();
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("isFirstEnterMainInterface", false));
    EXPECT_EQ(GameUtils::getLaunchTime(), engine::wallclock::nowMillis());
}

TEST_F(GameLaunch, ShowsTheLogoThenTheTitleWithoutATransition) {
    app.run();
    EXPECT_EQ(director()->getRunningScene(), nullptr);  // the logo starts with the first frame
    step();
    EXPECT_STREQ(mainLayerName(), "DefaultScene");
    // With the step before, 117 frames have run, 117 / 60 = 1.95 s. The title is only requested in
    // this frame, so the logo is still the running scene until the next one.
    step(116);  // 1.95 s: the completion asks for the title
    EXPECT_STREQ(mainLayerName(), "DefaultScene");
    step();
    EXPECT_STREQ(mainLayerName(), "HomeScene");
    EXPECT_FALSE(director()->getRunningScene()->isTransitionScene());
    // A depth of one shows that the title replaced the logo instead of being pushed on top of it.
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
    EXPECT_TRUE(engine::SimpleAudioEngine::getInstance()->isEffectPreloaded("sound/voice/VO_001.mp3"));
}

TEST_F(GameLaunch, BackgroundStopsTheFrameLoopAndTheSoundAndForegroundRestartsThem) {
    app.run();
    step();
    RXAudioUtil::getInstance()->playBackGroundMusic("sounds/bg/home.mp3");
    RXAudioUtil::getInstance()->playEffect("sounds/ui/tap.mp3", true);
    engine::SimpleAudioEngine* audio = engine::SimpleAudioEngine::getInstance();

    app.applicationDidEnterBackground();
    EXPECT_FALSE(director()->isAnimationRunning());
    EXPECT_TRUE(audio->isMusicPaused());
    for (const auto& effect : audio->liveEffects()) EXPECT_TRUE(effect.second.paused);
    const double before = director()->getTotalTime();
    // Sixty frames would add about a second if the loop were still running.
    step(60);
    EXPECT_EQ(director()->getTotalTime(), before);  // no frame time passes while away

    app.applicationWillEnterForeground();
    EXPECT_TRUE(director()->isAnimationRunning());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    for (const auto& effect : audio->liveEffects()) EXPECT_FALSE(effect.second.paused);
}

TEST_F(GameLaunch, ForegroundDoesNotBringBackMusicThePlayerSwitchedOff) {
    app.run();
    RXAudioUtil::getInstance()->playBackGroundMusic("sounds/bg/home.mp3");
    // Closed before leaving, so the return has to tell music it paused itself from music that was
    // already off.
    RXAudioUtil::getInstance()->closeBgMusic();
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    EXPECT_FALSE(engine::SimpleAudioEngine::getInstance()->isBackgroundMusicPlaying());
}

// One absence and the number of interstitials expected after it; the same number must still hold
// after a second return.
struct AbsenceCase {
    const char* name;
    bool background;     // whether the application left the foreground first
    int64_t awayMillis;  // wall-clock change between leaving and returning
    bool videoPlaying;   // the rewarded-video flag at the return
    size_t interstitials;
};

class GameLaunchAbsence : public GameLaunch, public ::testing::WithParamInterface<AbsenceCase> {};

TEST_P(GameLaunchAbsence, InterstitialOnlyAfterMoreThanSeventySecondsWithoutAVideo) {
    const AbsenceCase& c = GetParam();
    app.run();
    step();
    // Mid-second, so whole seconds are counted as the clock shows them.
    engine::wallclock::setVirtualMillis(1767225700500LL);
    if (c.background) app.applicationDidEnterBackground();
    // The difference is taken between whole seconds. Leaving at 700.5 and staying 70.499 s ends at
    // 770.999, so 770 - 700 = 70, which is not more than seventy; 71 s ends at 771.5 and gives 71.
    engine::wallclock::advanceMillis(c.awayMillis);
    // Set between leaving and returning, because the flag counts as it stands at the return.
    services::setVideoPlaying(c.videoPlaying);
    app.applicationWillEnterForeground();
    EXPECT_EQ(interstitials(), c.interstitials);
    EXPECT_FALSE(services::videoWasPlaying());  // cleared on every return

    // A second return without leaving again shows nothing more.
    engine::wallclock::advanceMillis(500000);
    // 500 s is well over the limit, so a leaving time kept after the first return would show
    // another interstitial here.
    app.applicationWillEnterForeground();
    EXPECT_EQ(interstitials(), c.interstitials);
}

// The names become parts of the test names, so they must be unique and hold only letters, digits
// or underscores. A clock set back gives a negative absence, which counts as too short.
INSTANTIATE_TEST_SUITE_P(
    Returns, GameLaunchAbsence,
    ::testing::Values(AbsenceCase{"SeventySeconds", true, 70000, false, 0},
                      AbsenceCase{"SeventySecondsAndAHalf", true, 70499, false, 0},  // still 70 whole seconds
                      AbsenceCase{"SeventyOneSeconds", true, 71000, false, 1},
                      AbsenceCase{"SeventyOneSecondsAfterAVideo", true, 71000, true, 0},
                      AbsenceCase{"AnHour", true, 3600000, false, 1},
                      AbsenceCase{"ForegroundWithoutBackground", false, 500000, false, 0},
                      AbsenceCase{"ClockSetBack", true, -500000, false, 0}),
    [](const ::testing::TestParamInfo<AbsenceCase>& info) { return std::string(info.param.name); });
