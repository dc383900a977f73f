// The audio engine stand-in: background music and sound effects. It plays
// nothing; it keeps the state a real engine would have (current music,
// playing and paused flags, volumes, live effects) and records every call with
// its arguments so tests can assert what the game asked for. Used by the
// game's audio switchboard and the launch's background/foreground steps.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct AudioCall {
    std::string name;               // the operation, e.g. "playEffect"
    std::vector<std::string> args;  // its arguments as text: paths as given, bools "true"/"false", numbers %g
};

class SimpleAudioEngine {
public:
    struct Effect {
        std::string path;
        bool loop = false;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
        bool paused = false;
    };

    static SimpleAudioEngine* getInstance();
    // Drops every state and record and restarts effect ids at 1.
    static void resetForTesting();

    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = false);
    // releaseData also forgets that the music was preloaded.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True while music is started and neither paused nor stopped.
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const { return _musicVolume; }
    // Clamped to 0..1.
    void setBackgroundMusicVolume(float volume);

    void preloadEffect(const std::string& path);
    // Returns the new effect's id (never 0). Effects stay live until stopped.
    unsigned int playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    float getEffectsVolume() const { return _effectsVolume; }
    void setEffectsVolume(float volume);

    // For tests.
    const std::vector<AudioCall>& calls() const { return _calls; }
    std::vector<std::string> callNames() const;
    size_t countCalls(const std::string& name) const;
    void clearCalls() { _calls.clear(); }
    const std::string& currentMusic() const { return _music; }
    bool isMusicLooping() const { return _musicLoop; }
    bool isMusicPaused() const { return _musicPaused; }
    const std::map<unsigned int, Effect>& liveEffects() const { return _effects; }
    bool isMusicPreloaded(const std::string& path) const { return _preloadedMusic.count(path) > 0; }
    bool isEffectPreloaded(const std::string& path) const { return _preloadedEffects.count(path) > 0; }

private:
    SimpleAudioEngine() = default;
    void record(const char* name, std::vector<std::string> args = {});

    std::vector<AudioCall> _calls;
    std::string _music;
    bool _musicLoop = false;
    bool _musicStarted = false;
    bool _musicPaused = false;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
    unsigned int _nextEffectId = 1;
    std::map<unsigned int, Effect> _effects;
    std::set<std::string> _preloadedMusic;
    std::set<std::string> _preloadedEffects;
};

}  // namespace engine
