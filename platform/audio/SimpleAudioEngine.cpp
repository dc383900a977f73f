/*
 * Keeps the bookkeeping of music and effects without producing sound. Each operation first records
 * its name and arguments as text, then updates the state that the queries read, so the record
 * holds what was asked for and the state what came of it. Music is a single slot with started and
 * paused flags, while effects live in a map by id until they are stopped.
 */
#include "platform/audio/SimpleAudioEngine.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {
namespace {

SimpleAudioEngine* gInstance = nullptr;

std::string text(bool b) { return b ? "true" : "false"; }
// %g drops trailing zeros, so 1.0f is recorded as "1" and 0.5f as "0.5"; tests must compare with
// that form.
std::string text(float f) { return formatString("%g", static_cast<double>(f)); }
std::string text(unsigned int u) { return std::to_string(u); }

float clampVolume(float v) {
    if (!(v >= 0.0f)) return 0.0f;  // also catches NaN
    return std::min(v, 1.0f);
}

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
    if (!gInstance) gInstance = new SimpleAudioEngine();
    return gInstance;
}

void SimpleAudioEngine::resetForTesting() {
    // Pointers from an earlier getInstance() dangle after this; the next getInstance() builds a
    // fresh engine.
    delete gInstance;
    gInstance = nullptr;
}

void SimpleAudioEngine::record(const char* name, std::vector<std::string> args) {
    _calls.push_back(AudioCall{name, std::move(args)});
}

std::vector<std::string> SimpleAudioEngine::callNames() const {
    std::vector<std::string> names;
    names.reserve(_calls.size());
    for (const AudioCall& call : _calls) names.push_back(call.name);
    return names;
}

size_t SimpleAudioEngine::countCalls(const std::string& name) const {
    return static_cast<size_t>(
        std::count_if(_calls.begin(), _calls.end(), [&](const AudioCall& c) { return c.name == name; }));
}

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& path) {
    record("preloadBackgroundMusic", {path});
    // A set, so preloading a path twice leaves one entry although both calls are recorded.
    _preloadedMusic.insert(path);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record("playBackgroundMusic", {path, text(loop)});
    _music = path;
    _musicLoop = loop;
    _musicStarted = true;
    _musicPaused = false;
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
    record("stopBackgroundMusic", {text(releaseData)});
    // _music still names the last track after a stop, so currentMusic() keeps returning it.
    if (releaseData) _preloadedMusic.erase(_music);
    _musicStarted = false;
    _musicPaused = false;
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    // A pause counts only for started music; without the check isMusicPaused() would be true with
    // nothing to resume.
    if (_musicStarted) _musicPaused = true;
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    // After a stop this starts nothing, because _musicStarted stays false.
    _musicPaused = false;
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const { return _musicStarted && !_musicPaused; }

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    // The record takes the raw value: a volume of 1.5 is logged as "1.5" but stored as 1.
    record("setBackgroundMusicVolume", {text(volume)});
    _musicVolume = clampVolume(volume);
}

void SimpleAudioEngine::preloadEffect(const std::string& path) {
    record("preloadEffect", {path});
    _preloadedEffects.insert(path);
}

unsigned int SimpleAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    record("playEffect", {path, text(loop), text(pitch), text(pan), text(gain)});
    const unsigned int id = _nextEffectId++;
    // The unsigned counter wraps to 0 after its largest value; skipping 0 keeps that value from
    // being an effect id.
    if (_nextEffectId == 0) _nextEffectId = 1;
    _effects[id] = Effect{path, loop, pitch, pan, gain, false};
    return id;
}

void SimpleAudioEngine::stopEffect(unsigned int id) {
    record("stopEffect", {text(id)});
    _effects.erase(id);
}

void SimpleAudioEngine::stopAllEffects() {
    record("stopAllEffects");
    _effects.clear();
}

void SimpleAudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
    // Marks only the effects live now; one started later begins unpaused.
    for (auto& entry : _effects) entry.second.paused = true;
}

void SimpleAudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& entry : _effects) entry.second.paused = false;
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
    record("setEffectsVolume", {text(volume)});
    _effectsVolume = clampVolume(volume);
}

}  // namespace engine
