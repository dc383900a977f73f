/*
 * Loads the settings of a particle effect and runs its clock: create reads them, onEnter asks for
 * updates, and update adds up time until a finite duration ends the effect.
 */
#include "platform/effects/ParticleSystemQuad.h"

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"

namespace engine {

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    ValueMap settings = FileUtils::getInstance()->getValueMapFromFile(plistFile);
    if (settings.empty()) {
        log("ParticleSystemQuad: no particle settings in '%s'", plistFile.c_str());
        return nullptr;
    }
    auto* system = new ParticleSystemQuad();
    if (!system->init()) {
        delete system;
        return nullptr;
    }
    system->_file = plistFile;
    system->_settings = std::move(settings);
    auto it = system->_settings.find("duration");
    // Without a "duration" entry the field keeps its default of -1, which runs until stopped.
    if (it != system->_settings.end()) system->_duration = static_cast<float>(it->second.asDouble());
    system->autorelease();
    return system;
}

void ParticleSystemQuad::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystemQuad::stopSystem() { _active = false; }

void ParticleSystemQuad::resetSystem() {
    _active = true;
    // Restarts the clock from zero; a node that has already left its parent is not put back.
    _elapsed = 0;
}

void ParticleSystemQuad::update(float dt) {
    if (!_active) return;
    _elapsed += dt;
    // Negative durations do not end here, while a duration of 0 ends on the first update.
    if (_duration < 0 || _elapsed < _duration) return;
    _active = false;
    // Kept last, since leaving the parent can end this node's life.
    if (_autoRemove) removeFromParent();
}

}  // namespace engine
