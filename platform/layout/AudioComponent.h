// The layout format's sound component: a sound file authored on a node
// ("btn_yes_Audio" carries one of the same name). Screens find it by name;
// playing it is up to them.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace engine {

class AudioComponent : public Component {
public:
    static AudioComponent* create(const std::string& name, const std::string& file, float volume = 1.0f,
                                  bool loop = false);
    const std::string& getFile() const { return _file; }
    float getVolume() const { return _volume; }
    bool isLoop() const { return _loop; }
    // Plays the file as an effect; returns the effect id (0 without a file).
    unsigned int play();

private:
    std::string _file;
    float _volume = 1.0f;
    bool _loop = false;
};

}  // namespace engine
