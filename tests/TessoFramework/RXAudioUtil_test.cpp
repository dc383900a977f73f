/*
 * Drives RXAudioUtil, whose switches and volumes decide which sounds reach SimpleAudioEngine. The
 * tests call the switchboard and then look at the engine's state and its recorded calls. Settings
 * pass through UserDefault, so destroying the instance and asking for it again stands for a
 * restart that reads them back. The fixture destroys the instance before and after each test for
 * the same reason: no switch or remembered track may leak into the next one.
 */
#include "TessoFramework/Audio/RXAudioUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/SimpleAudioEngine.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"
#include "support/GameFixture.h"

using engine::SimpleAudioEngine;
using engine::UserDefault;

class AudioSwitchboard : public testsupport::GameTest {
protected:
    void SetUp() override {
        // The base is set up first and torn down last, so the switchboard is created in the fresh
        // environment and is gone before the environment is.
        GameTest::SetUp();
        RXAudioUtil::destroyInstanceForTesting();
    }
    void TearDown() override {
        RXAudioUtil::destroyInstanceForTesting();
        GameTest::TearDown();
    }
    RXAudioUtil* audio() { return RXAudioUtil::getInstance(); }
    SimpleAudioEngine* engine() { return SimpleAudioEngine::getInstance(); }
    // Reopens the switchboard as after a restart.
    void restart() { RXAudioUtil::destroyInstanceForTesting(); }
};

TEST_F(AudioSwitchboard, FirstStartHasEverythingOnAndTheFirstTrackAtHalfVolume) {
    EXPECT_TRUE(audio()->getAudioState());
    EXPECT_TRUE(audio()->getBgMusicState());
    EXPECT_FLOAT_EQ(audio()->getBgVolume(), 1.0f);
    audio()->playBackGroundMusic("sounds/bg/home.mp3");
    EXPECT_EQ(engine()->currentMusic(), "sounds/bg/home.mp3");
    EXPECT_TRUE(engine()->isMusicLooping());
    // The switchboard reports 1.0 while the track plays at 0.5: as long as no volume was chosen, a
    // new track gets a default of its own.
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(), 0.5f);
}

TEST_F(AudioSwitchboard, TheSameTrackDoesNotRestartAndAnEmptyPathStops) {
    audio()->playBackGroundMusic("a.mp3");
    // Clearing the record makes the count below concern the second request alone.
    engine()->clearCalls();
    audio()->playBackGroundMusic("a.mp3");
    EXPECT_EQ(engine()->countCalls("playBackgroundMusic"), 0u);
    audio()->playBackGroundMusic("");
    EXPECT_FALSE(engine()->isBackgroundMusicPlaying());
}

TEST_F(AudioSwitchboard, APlayersSavedVolumeIsNotOverwrittenByANewTrack) {
    audio()->setBgMusicVolume(0.2f);
    audio()->saveAudioConfig();
    restart();
    audio()->playBackGroundMusic("b.mp3");
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(), 0.2f);
    audio()->saveAudioConfig();
    // Stored volumes lie between 0 and 1, so the default -1 would reveal a missing key. The second
    // save shows that starting a track did not change the chosen 0.2.
    EXPECT_FLOAT_EQ(UserDefault::getInstance()->getFloatForKey("BgVolume", -1), 0.2f);
}

// A save before the player ever picks a volume (a switch toggled on the first
// start) must not turn the default into a chosen one.
TEST_F(AudioSwitchboard, ASaveWithoutAChosenVolumeKeepsTheDefaultTrackVolume) {
    audio()->closeAllEffect();
    audio()->saveAudioConfig();
    EXPECT_FALSE(UserDefault::getInstance()->hasKey("BgVolume"));
    restart();
    audio()->playBackGroundMusic("b.mp3");
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(), 0.5f);
}

TEST_F(AudioSwitchboard, MusicPlaysOnlyWhileBothMasterAndMusicSwitchesAreOn) {
    audio()->closeAllAudio();  // master and music off
    audio()->playBackGroundMusic("c.mp3");
    EXPECT_FALSE(engine()->isBackgroundMusicPlaying());
    audio()->openBgMusic();  // music on, master still off
    EXPECT_FALSE(engine()->isBackgroundMusicPlaying());
    // The path refused earlier was remembered and starts now, without a second request.
    audio()->switchAllAudio();  // master on
    EXPECT_EQ(engine()->currentMusic(), "c.mp3");
    EXPECT_TRUE(engine()->isBackgroundMusicPlaying());

    audio()->closeBgMusic();
    audio()->switchAllAudio();  // master off
    audio()->switchAllAudio();  // master on again, music still off
    EXPECT_FALSE(engine()->isBackgroundMusicPlaying());
    // Resuming has to obey the switches too, or it would bring back music that is switched off.
    audio()->resumeBackgroundMusic();
    EXPECT_FALSE(engine()->isBackgroundMusicPlaying());
}

TEST_F(AudioSwitchboard, EffectsAreRefusedWhileSwitchedOff) {
    EXPECT_NE(audio()->playEffect("x.mp3", false), RXAudioUtil::kNoSound);
    audio()->closeAllEffect();
    EXPECT_EQ(audio()->playEffect("x.mp3", false), RXAudioUtil::kNoSound);
    EXPECT_EQ(audio()->playEffectWithStop("x.mp3", false, 3), RXAudioUtil::kNoSound);
    // Effects are switched on again first, so the last refusal comes from the master switch.
    audio()->openAllEffect();
    audio()->closeAllAudio();
    EXPECT_EQ(audio()->playEffect("x.mp3", false), RXAudioUtil::kNoSound);
}

TEST_F(AudioSwitchboard, SwitchingOffClicksFirstAndSwitchingOnDoesNot) {
    engine()->clearCalls();
    // The click has to be played before the switch goes off, because effects are refused from then
    // on.
    audio()->switchAllAudio();
    EXPECT_EQ(engine()->countCalls("playEffect"), 1u);
    engine()->clearCalls();
    audio()->switchAllAudio();
    EXPECT_EQ(engine()->countCalls("playEffect"), 0u);
}

TEST_F(AudioSwitchboard, VolumesAreClampedAndIgnoredWhileMusicIsOff) {
    // NaN compares false with every number, so it needs its own care in clamping and ends as 0.
    // The 0.3 comes last because the end of the test expects it to be still stored.
    const struct { float in, stored; } cases[] = {{1.7f, 1.0f}, {-0.2f, 0.0f}, {NAN, 0.0f}, {0.3f, 0.3f}};
    for (const auto& c : cases) {
        audio()->setBgMusicVolume(c.in);
        EXPECT_FLOAT_EQ(audio()->getBgVolume(), c.stored) << c.in;
        audio()->setEffectMusicVolume(c.in);
        EXPECT_FLOAT_EQ(audio()->getEffectVolume(), c.stored) << c.in;
    }
    audio()->closeBgMusic();
    // 0.9 is a valid volume, so it is the closed music switch that makes the call have no effect.
    audio()->setBgMusicVolume(0.9f);
    EXPECT_FLOAT_EQ(audio()->getBgVolume(), 0.3f);
}

TEST_F(AudioSwitchboard, OneModelEffectAtATime) {
    engine::LogCapture log;
    audio()->playModelEffect("voice/a.mp3", 1.0f);
    audio()->playModelEffect("voice/b.mp3", 1.0f);
    EXPECT_TRUE(log.contains("model effect is playing."));
    EXPECT_EQ(engine()->countCalls("playEffect"), 1u);
    // Running for the 1.0 s given with the effect empties its path, and an empty path lets the
    // next one play.
    director()->runFor(1.0);
    EXPECT_EQ(audio()->getModelEffectPath(), "");
    audio()->playModelEffect("voice/b.mp3", 1.0f);
    EXPECT_EQ(engine()->countCalls("playEffect"), 2u);
}

TEST_F(AudioSwitchboard, SwitchesSurviveARestart) {
    audio()->closeAllEffect();
    // Nothing calls saveAudioConfig() before the restart, so the switches have to be kept without
    // it, unlike a chosen volume, which the tests above save first.
    audio()->switchAllAudioByVoice();
    restart();
    EXPECT_FALSE(audio()->playEffect("x.mp3", false) != RXAudioUtil::kNoSound);
    EXPECT_FALSE(audio()->getAudioState());  // voice off
    EXPECT_FLOAT_EQ(engine()->getEffectsVolume(), 0.0f);
}

TEST_F(AudioSwitchboard, ATrackAskedForWhileMusicIsOffStartsWhenMusicIsSwitchedOn) {
    audio()->closeBgMusic();
    audio()->playBackGroundMusic("d.mp3");
    // The request reaches no engine call, but its path is kept for openBgMusic().
    EXPECT_EQ(engine()->countCalls("playBackgroundMusic"), 0u);
    audio()->openBgMusic();
    EXPECT_EQ(engine()->currentMusic(), "d.mp3");
    EXPECT_TRUE(engine()->isMusicLooping());
    EXPECT_TRUE(engine()->isBackgroundMusicPlaying());
}

TEST_F(AudioSwitchboard, RandomEffectPlaysTheDrawnPathOnce) {
    const std::vector<std::string> paths = {"r0.mp3", "r1.mp3", "r2.mp3"};
    // The same seed is set twice: once to predict the draw, once for the call. This holds as long
    // as playRandomEffect takes its index from the first rand() value modulo the number of paths.
    std::srand(7);
    const int index = std::rand() % 3;
    std::srand(7);
    engine::LogCapture log;
    audio()->playRandomEffect(paths);
    EXPECT_TRUE(log.contains("================>index:" + std::to_string(index)));
    ASSERT_EQ(engine()->countCalls("playEffect"), 1u);
    EXPECT_EQ(engine()->calls().back().args[0], paths[static_cast<size_t>(index)]);
    EXPECT_EQ(engine()->calls().back().args[1], "false");
}

TEST_F(AudioSwitchboard, ModelEffectIsFreedFromTheTwoHundredAndFortiethUpdateOn) {
    // The length of 100 s keeps the effect from ending by time, so the number of updates alone
    // decides. The loop makes 239 updates, and the one after it is the 240th.
    audio()->playModelEffect("voice/a.mp3", 100.0f);
    for (int i = 1; i < 240; ++i) audio()->update(testsupport::kFrame);
    EXPECT_EQ(audio()->getModelEffectPath(), "voice/a.mp3");
    audio()->update(testsupport::kFrame);
    EXPECT_EQ(audio()->getModelEffectPath(), "");
    // A new effect does not restart the count, so the 241st update clears it at once.
    audio()->playModelEffect("voice/b.mp3", 100.0f);
    audio()->update(testsupport::kFrame);  // still past 240: cleared again
    EXPECT_EQ(audio()->getModelEffectPath(), "");
}
