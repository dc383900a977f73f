/*
 * Gates the playing of music and effects by the player's switches and keeps switches and volumes
 * in UserDefault. Music needs the master and music switches, effects the master and effect
 * switches; the voice switch blocks no playing and only mutes through the engine volumes. The
 * requested track path is remembered even while music is off, so that turning a switch back on can
 * start it. getInstance loads the stored settings before it first hands the object out. Switch
 * changes are saved at once, while a volume change waits for the next save.
 */
#include "TessoFramework/Audio/RXAudioUtil.h"

#include <cmath>
#include <cstdlib>

#include "platform/audio/SimpleAudioEngine.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/storage/UserDefault.h"

const char* const KEY_ALL_AUDIO = "AllAudio";
const char* const KEY_VOICE_AUDIO = "VoiceAudio";
const char* const KEY_BG_MUSIC = "BgMusic";
const char* const KEY_EFFECT_MUSIC = "EffectMusic";
const char* const KEY_BG_VOLUME = "BgVolume";
const char* const KEY_EFFECT_VOLUME = "EffectVolume";

namespace {
RXAudioUtil* gInstance = nullptr;
// Music volume of a new track while the player has chosen none.
constexpr float kDefaultTrackVolume = 0.5f;
constexpr int kModelEffectTicks = 240;

// NaN fails both range comparisons and would be returned as it is, so it is tested by itself and
// becomes 0. Thus -0.2 gives 0, 0.3 stays and 1.7 gives 1.
float clampVolume(float v) {
    if (std::isnan(v) || v < 0) return 0.0f;
    return v >= 1.0f ? 1.0f : v;
}
}  // namespace

RXAudioUtil* RXAudioUtil::getInstance() {
    if (!gInstance) {
        gInstance = new RXAudioUtil();
        gInstance->loadAudioConfig();
    }
    return gInstance;
}

void RXAudioUtil::destroyInstanceForTesting() {
    // The timer set by playModelEffect captures the instance, so it has to be gone before the
    // delete; otherwise it would fire into freed memory.
    if (gInstance) engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(gInstance);
    delete gInstance;
    gInstance = nullptr;
}

RXAudioUtil::RXAudioUtil() : engine(engine::SimpleAudioEngine::getInstance()) {}

void RXAudioUtil::loadAudioConfig() {
    auto* store = engine::UserDefault::getInstance();
    allAudioOn = store->getBoolForKey(KEY_ALL_AUDIO, true);
    voiceAudioOn = store->getBoolForKey(KEY_VOICE_AUDIO, true);
    bgMusicOn = store->getBoolForKey(KEY_BG_MUSIC, true);
    effectMusicOn = store->getBoolForKey(KEY_EFFECT_MUSIC, true);
    // The float read falls back to 1.0 when nothing is stored, which looks the same as a chosen
    // full volume, so the presence of the key is what records a choice.
    bgVolumeChosen = store->hasKey(KEY_BG_VOLUME);
    bgVolume = store->getFloatForKey(KEY_BG_VOLUME, 1.0f);
    effectVolume = store->getFloatForKey(KEY_EFFECT_VOLUME, 1.0f);
    engine->setBackgroundMusicVolume(bgMusicOn ? bgVolume : 0.0f);
    engine->setEffectsVolume(effectMusicOn ? effectVolume : 0.0f);
}

void RXAudioUtil::saveAudioConfig() {
    auto* store = engine::UserDefault::getInstance();
    store->setBoolForKey(KEY_ALL_AUDIO, allAudioOn);
    store->setBoolForKey(KEY_VOICE_AUDIO, voiceAudioOn);
    store->setBoolForKey(KEY_BG_MUSIC, bgMusicOn);
    store->setBoolForKey(KEY_EFFECT_MUSIC, effectMusicOn);
    // Only a volume the player picked is stored: a stored one is never
    // replaced by the default track volume again.
    if (bgVolumeChosen) store->setFloatForKey(KEY_BG_VOLUME, bgVolume);
    store->setFloatForKey(KEY_EFFECT_VOLUME, effectVolume);
    store->flush();
}

void RXAudioUtil::playBackGroundMusic(const std::string& path) {
    // Compared before the path is overwritten. Asking for the same path again does not restart the
    // track, it only applies the volume again.
    const bool same = path == bgMusicPath;
    if (!same) bgMusicPath = path;
    if (!musicAllowed()) return;  // remembered for openBgMusic and switchAllAudio
    if (bgMusicPath.empty()) {
        engine->stopBackgroundMusic(false);
        return;
    }
    if (!same) {
        engine->stopBackgroundMusic(false);
        engine->playBackgroundMusic(bgMusicPath, true);
    }
    // The game's default music volume applies until the player picks one;
    // a chosen volume is never overwritten by playing a track.
    if (!bgVolumeChosen) bgVolume = kDefaultTrackVolume;
    engine->setBackgroundMusicVolume(bgVolume);
}

void RXAudioUtil::stopBackGroundMusic() { engine->stopBackgroundMusic(false); }
void RXAudioUtil::pauseBackgroundMusic() { engine->pauseBackgroundMusic(); }

void RXAudioUtil::resumeBackgroundMusic() {
    if (musicAllowed()) engine->resumeBackgroundMusic();
}

void RXAudioUtil::preloadBackgroundMusic(const char* path) { engine->preloadBackgroundMusic(path ? path : ""); }
void RXAudioUtil::preloadEffect(const char* path) { engine->preloadEffect(path ? path : ""); }

unsigned RXAudioUtil::playEffect(const char* path, bool loop) {
    if (!effectsAllowed()) return kNoSound;
    return engine->playEffect(path ? path : "", loop, 1.0f, 0.0f, 1.0f);
}

unsigned RXAudioUtil::playEffectWithStop(const char* path, bool loop, unsigned soundId) {
    if (!effectsAllowed()) return kNoSound;
    engine->stopEffect(soundId);
    return playEffect(path, loop);
}

void RXAudioUtil::stopEffectBySoundId(unsigned soundId) { engine->stopEffect(soundId); }
void RXAudioUtil::stopAllEffect() { engine->stopAllEffects(); }

void RXAudioUtil::playRandomEffect(std::vector<std::string> paths) {
    if (paths.empty()) {
        engine::log("RXAudioUtil::playRandomEffect: no paths");
        return;
    }
    const int index = std::rand() % static_cast<int>(paths.size());
    engine::log("================>index:%d", index);
    playEffect(paths[static_cast<size_t>(index)].c_str(), false);
}

void RXAudioUtil::playModelEffect(const std::string& path, float duration) {
    // A non-empty modelEffectPath is the busy mark: a request that arrives while it is set is
    // dropped, not queued.
    if (!modelEffectPath.empty()) {
        engine::log("model effect is playing.");
        return;
    }
    modelEffectPath = path;
    playEffect(path.c_str(), false);
    engine::Director* director = engine::Director::getInstance();
    // Runs once, `duration` seconds from now, to clear the busy mark. The mark follows this timer,
    // not the sound's real end, and is set even when effects are off and playEffect plays nothing.
    director->getScheduler()->schedule([this](float) { modelEffectPath.clear(); }, this, 0.0f, 0, duration,
                                       director->isPaused(), "KDWAudio");
}

void RXAudioUtil::update(float) {
    modelTicks += 1;
    if (modelTicks >= kModelEffectTicks) modelEffectPath.clear();
}

void RXAudioUtil::exitStopAndSaveConfig() {
    engine->stopAllEffects();
    engine->stopBackgroundMusic(false);
    saveAudioConfig();
}

void RXAudioUtil::openAllAudio() {
    // Set first, because openBgMusic starts the remembered track only if musicAllowed already sees
    // the master switch on.
    allAudioOn = true;
    openBgMusic();
    openAllEffect();
    saveAudioConfig();
}

// Turns the music and effect switches off along with the master, unlike switchAllAudio, which
// flips the master alone and so keeps the player's separate choices.
void RXAudioUtil::closeAllAudio() {
    closeBgMusic();
    closeAllEffect();
    allAudioOn = false;
    saveAudioConfig();
}

void RXAudioUtil::startRememberedMusic() {
    // Music plays only while both the master and the music switch are on.
    if (musicAllowed() && !bgMusicPath.empty()) engine->playBackgroundMusic(bgMusicPath, true);
}

void RXAudioUtil::openBgMusic() {
    bgMusicOn = true;
    saveAudioConfig();
    startRememberedMusic();
}

void RXAudioUtil::closeBgMusic() {
    engine->stopBackgroundMusic(false);
    bgMusicOn = false;
    saveAudioConfig();
}

void RXAudioUtil::openAllEffect() {
    effectMusicOn = true;
    saveAudioConfig();
}

void RXAudioUtil::closeAllEffect() {
    engine->stopAllEffects();
    effectMusicOn = false;
    saveAudioConfig();
}

void RXAudioUtil::setBgMusicVolume(float v) {
    if (!bgMusicOn) return;
    bgVolume = clampVolume(v);
    // From here on playBackGroundMusic keeps this volume instead of the 0.5 default, and
    // saveAudioConfig starts to store it.
    bgVolumeChosen = true;
    engine->setBackgroundMusicVolume(bgVolume);
}

void RXAudioUtil::setEffectMusicVolume(float v) {
    if (!effectMusicOn) return;
    effectVolume = clampVolume(v);
    engine->setEffectsVolume(effectVolume);
}

void RXAudioUtil::switchAllAudio() {
    playEffect("sounds/ui/bt_common.mp3", false);
    allAudioOn = !allAudioOn;
    if (!allAudioOn) {
        engine->stopBackgroundMusic(false);
        engine->stopAllEffects();
    } else {
        startRememberedMusic();
    }
    saveAudioConfig();
}

void RXAudioUtil::switchAllAudioByVoice() {
    voiceAudioOn = !voiceAudioOn;
    if (!voiceAudioOn) {
        // Mutes by volume alone: bgVolume and effectVolume keep their values, which are what
        // switching back on restores.
        engine->setBackgroundMusicVolume(0.0f);
        engine->setEffectsVolume(0.0f);
    } else {
        engine->setBackgroundMusicVolume(bgVolume);
        engine->setEffectsVolume(effectVolume);
    }
    saveAudioConfig();
}
