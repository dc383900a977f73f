// The one switchboard through which the game plays music and effects: the
// player's switches (all audio, voice, music, effects) and volumes, kept in the
// stored settings, in front of the engine's simple audio engine.
#pragma once

#include <string>
#include <vector>

namespace engine { class SimpleAudioEngine; }

extern const char* const KEY_ALL_AUDIO;
extern const char* const KEY_VOICE_AUDIO;
extern const char* const KEY_BG_MUSIC;
extern const char* const KEY_EFFECT_MUSIC;
extern const char* const KEY_BG_VOLUME;
extern const char* const KEY_EFFECT_VOLUME;

class RXAudioUtil {
public:
    static constexpr unsigned kNoSound = 0xFFFFFFFFu;

    static RXAudioUtil* getInstance();
    // Drops the instance so the next getInstance() reads the store again.
    static void destroyInstanceForTesting();
    virtual ~RXAudioUtil() = default;

    void loadAudioConfig();
    void saveAudioConfig();

    void playBackGroundMusic(const std::string& path);
    void stopBackGroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void preloadBackgroundMusic(const char* path);
    void preloadEffect(const char* path);
    void preloadAllEffects() {}

    unsigned playEffect(const char* path, bool loop);
    unsigned playEffectWithStop(const char* path, bool loop, unsigned soundId);
    void stopEffectBySoundId(unsigned soundId);
    void stopAllEffect();
    void stopEffectByPath(const std::string&) {}
    void playRandomEffect(std::vector<std::string> paths);
    // One speaking effect of the player model at a time, for `duration` seconds.
    void playModelEffect(const std::string& path, float duration);
    void update(float delta);

    void exitStopAndSaveConfig();
    void openAllAudio();
    void closeAllAudio();
    void openBgMusic();
    void closeBgMusic();
    void openAllEffect();
    void closeAllEffect();
    void setBgMusicVolume(float v);
    void setEffectMusicVolume(float v);
    void switchAllAudio();
    void switchAllAudioByVoice();

    bool getAudioState() const { return allAudioOn && voiceAudioOn; }
    bool getBgMusicState() const { return bgMusicOn; }
    float getBgVolume() const { return bgVolume; }
    float getEffectVolume() const { return effectVolume; }
    const std::string& getModelEffectPath() const { return modelEffectPath; }

private:
    RXAudioUtil();
    bool musicAllowed() const { return allAudioOn && bgMusicOn; }
    bool effectsAllowed() const { return allAudioOn && effectMusicOn; }
    void startRememberedMusic();

    float modelTicks = 0;
    std::string modelEffectPath;
    bool allAudioOn = true, voiceAudioOn = true, bgMusicOn = true, effectMusicOn = true;
    std::string bgMusicPath;
    float bgVolume = 1.0f, effectVolume = 1.0f;
    // Whether the music volume is the player's own (stored or set), which a
    // new track must not override with the default.
    bool bgVolumeChosen = false;
    engine::SimpleAudioEngine* engine;
};
