/*
 * Builds autoreleased skins, bare or with a picture, so a caller that keeps one must retain it.
 */
#include "platform/armature/Skin.h"

namespace engine {
namespace armature {

Skin* Skin::create() { return createAutoreleased<Skin>(); }

Skin* Skin::create(const std::string& file) {
    Skin* skin = create();
    if (skin) skin->setTexture(file);
    return skin;
}

}  // namespace armature
}  // namespace engine
