// The picture display of an armature bone: a sprite that a bone shows.
// Display code tells it apart from other displays (nested nodes) by its type.
#pragma once

#include <string>

#include "platform/graphics/Sprite.h"

namespace engine {
namespace armature {

class Skin : public Sprite {
public:
    static Skin* create();
    // Always a skin: a picture that cannot be loaded is logged and drawn as
    // the missing-picture box.
    static Skin* create(const std::string& file);
    std::string getDescription() const override { return "Skin"; }
};

}  // namespace armature
}  // namespace engine
