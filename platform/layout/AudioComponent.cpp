/*
 * Builds a sound component whose playback settings are fixed at creation, and plays its file
 * through the shared effect engine.
 */
#include "platform/layout/AudioComponent.h"

#include "platform/audio/SimpleAudioEngine.h"

namespace engine {

AudioComponent* AudioComponent::create(const std::string& name, const std::string& file, float volume, bool loop) {
    auto* component = new AudioComponent();
    component->setName(name);
    component->_file = file;
    component->_volume = volume;
    component->_loop = loop;
    // Autoreleased, so the caller keeps it only by retaining it.
    component->autorelease();
    return component;
}

unsigned int AudioComponent::play() {
    if (_file.empty()) return 0;
    return SimpleAudioEngine::getInstance()->playEffect(_file, _loop, 1.0f, 0.0f, _volume);
}

}  // namespace engine
