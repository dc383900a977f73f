// A particle effect loaded from a particle-definition property list. The
// headless engine does not simulate particles: the node keeps the file's
// settings, its position and its duration (seconds; -1 runs until stopped),
// and with auto-remove on it takes itself out of its parent when a finite
// duration has passed.
#pragma once

#include <string>

#include "platform/files/Value.h"
#include "platform/scene/Node.h"

namespace engine {

class ParticleSystemQuad : public Node {
public:
    static constexpr float DURATION_INFINITY = -1;

    // Null (with a log line) when the file is missing or holds no settings.
    static ParticleSystemQuad* create(const std::string& plistFile);

    const std::string& getFile() const { return _file; }
    const ValueMap& getSettings() const { return _settings; }
    void setDuration(float seconds) { _duration = seconds; }
    float getDuration() const { return _duration; }
    void setAutoRemoveOnFinish(bool remove) { _autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemove; }
    bool isActive() const { return _active; }
    void stopSystem();
    void resetSystem();

    void onEnter() override;
    void update(float dt) override;
    std::string getDescription() const override { return "ParticleSystem file=\"" + _file + "\""; }

private:
    std::string _file;
    ValueMap _settings;
    float _duration = DURATION_INFINITY;
    float _elapsed = 0;
    bool _active = true;
    bool _autoRemove = false;
};

}  // namespace engine
