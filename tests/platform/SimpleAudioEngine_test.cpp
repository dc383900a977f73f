/*
 * Drives the audio engine singleton and checks what it remembers: a log of calls with their
 * arguments as text, the music state, the live effects by id, and the volumes. The engine's state
 * outlives a single test, so the fixture resets it before fetching the instance. The tests read
 * results back through the engine's own queries, so no sound has to be heard.
 */
#include "platform/audio/SimpleAudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first, so the pointer is taken from the fresh state; without it, calls
        // and effect ids from an earlier test would carry over into the exact counts below.
        SimpleAudioEngine::resetForTesting();
        audio = SimpleAudioEngine::getInstance();
    }
    SimpleAudioEngine* audio = nullptr;
};
}  // namespace

TEST_F(AudioTest, RecordsEveryCallWithItsArguments) {
    audio->preloadBackgroundMusic("sounds/bgm_main.mp3");
    audio->playBackgroundMusic("sounds/bgm_main.mp3", true);
    audio->playEffect("sounds/click.mp3", false, 1.0f, 0.0f, 0.5f);
    audio->setEffectsVolume(0.25f);
    audio->stopBackgroundMusic();

    ASSERT_EQ(audio->calls().size(), 5u);
    EXPECT_EQ(audio->callNames(), (std::vector<std::string>{"preloadBackgroundMusic", "playBackgroundMusic",
                                                            "playEffect", "setEffectsVolume", "stopBackgroundMusic"}));
    // Arguments are logged as text in call order: a bool becomes true or false, and a float loses
    // its trailing zeros, so 1.0f reads "1" and 0.5f reads "0.5".
    EXPECT_EQ(audio->calls()[1].args, (std::vector<std::string>{"sounds/bgm_main.mp3", "true"}));
    EXPECT_EQ(audio->calls()[2].args, (std::vector<std::string>{"sounds/click.mp3", "false", "1", "0", "0.5"}));
    // The call passed nothing, yet the log holds the default value of its parameter.
    EXPECT_EQ(audio->calls()[4].args, std::vector<std::string>{"false"});
    EXPECT_EQ(audio->countCalls("playEffect"), 1u);
}

TEST_F(AudioTest, MusicStateFollowsPlayPauseResumeStop) {
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();  // nothing playing: stays stopped, resume does not start it
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    audio->preloadBackgroundMusic("a.mp3");
    audio->playBackgroundMusic("a.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isMusicLooping());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Paused music counts as not playing, so this second query is what tells a pause from a stop.
    EXPECT_TRUE(audio->isMusicPaused());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    // The argument decides whether the preloaded file is released: false stops the music but keeps
    // it loaded, true below also drops it.
    audio->stopBackgroundMusic(false);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isMusicPreloaded("a.mp3"));
    audio->playBackgroundMusic("a.mp3");
    audio->stopBackgroundMusic(true);
    EXPECT_FALSE(audio->isMusicPreloaded("a.mp3"));
}

TEST_F(AudioTest, EffectsHaveDistinctIdsAndFollowStopAndPause) {
    const unsigned a = audio->playEffect("tap.mp3");
    const unsigned b = audio->playEffect("model.mp3", true, 1.2f, -0.5f, 0.8f);
    // Zero is not handed out as an id, so a caller can tell it from a real effect.
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(audio->liveEffects().at(b).path, "model.mp3");
    EXPECT_FLOAT_EQ(audio->liveEffects().at(b).pan, -0.5f);

    audio->pauseAllEffects();
    EXPECT_TRUE(audio->liveEffects().at(a).paused);
    audio->resumeAllEffects();
    EXPECT_FALSE(audio->liveEffects().at(b).paused);
    audio->stopEffect(a);
    // Stopping removes the entry from the live effects, while pausing only sets its flag; the
    // other effect must stay untouched.
    EXPECT_EQ(audio->liveEffects().count(a), 0u);
    EXPECT_EQ(audio->liveEffects().count(b), 1u);
    audio->stopAllEffects();
    EXPECT_TRUE(audio->liveEffects().empty());

    // The reset clears the log as well as the ids, so the single call made after it is the only
    // one counted.
    SimpleAudioEngine::resetForTesting();
    EXPECT_EQ(SimpleAudioEngine::getInstance()->playEffect("tap.mp3"), a);  // ids restart after a reset
    EXPECT_EQ(SimpleAudioEngine::getInstance()->calls().size(), 1u);
}

TEST_F(AudioTest, VolumesAreClampedToTheUnitRange) {
    // Each pair is the value given and the value kept. NaN compares false with every bound, so an
    // ordinary range check could let it through; it has to end up as 0.
    const std::vector<std::pair<float, float>> cases = {
        {0.3f, 0.3f}, {-1.0f, 0.0f}, {1.5f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& [given, kept] : cases) {
        audio->setBackgroundMusicVolume(given);
        audio->setEffectsVolume(given);
        EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), kept) << given;
        EXPECT_FLOAT_EQ(audio->getEffectsVolume(), kept) << given;
    }
}
