/*
 * Builds an armature node from text and keeps its bones findable by name. createFromFile() loads
 * the text for createFromText(), whose call to fillArmature() comes back into addBone() and
 * setMovements(). The node tree holds the bones, and the map is an index into it. Time reaches the
 * movements through update(), which passes it on to the animation object.
 */
#include "platform/armature/Armature.h"

#include "platform/armature/ArmatureFile.h"
#include "platform/core/Log.h"

namespace engine {
namespace armature {

Armature* Armature::create() { return createAutoreleased<Armature>(); }

Armature* Armature::createFromFile(const std::string& path) {
    std::string text;
    if (!readArmatureFile(path, &text)) return nullptr;
    return createFromText(text, path);
}

Armature* Armature::createFromText(const std::string& text, const std::string& what) {
    auto* armature = new Armature();
    if (!armature->init() || !fillArmature(armature, text, what)) {
        // Plain delete is right here because autorelease() has not been called yet; it also
        // discards an armature that was only partly filled.
        delete armature;
        return nullptr;
    }
    armature->autorelease();
    return armature;
}

Armature::~Armature() = default;

bool Armature::init() {
    if (!Node::init()) return false;
    // update() uses _animation without a null check, so an animation with no movements is in place
    // before updates are scheduled.
    _animation = std::make_unique<ArmatureAnimation>(this, std::vector<MovementData>());
    scheduleUpdate();
    return true;
}

// All checks come before addChild(), so a refused bone leaves both the tree and the map unchanged.
// A parent has to be added before its children.
bool Armature::addBone(Bone* bone, const std::string& parentName) {
    if (!bone || _bones.count(bone->getName())) {
        log("armature: bone '%s' refused (missing or already present)", bone ? bone->getName().c_str() : "");
        return false;
    }
    Node* parent = this;
    if (!parentName.empty()) {
        parent = getBone(parentName);
        if (!parent) {
            log("armature: bone '%s' has an unknown parent '%s'", bone->getName().c_str(), parentName.c_str());
            return false;
        }
    }
    // Passing on the bone's own z-order keeps the value Bone::init() took from its data.
    parent->addChild(bone, bone->getLocalZOrder());
    _bones[bone->getName()] = bone;
    return true;
}

Bone* Armature::getBone(const std::string& name) const {
    auto it = _bones.find(name);
    return it == _bones.end() ? nullptr : it->second;
}

// Replaces the whole animation object: the callback, the playing movement and undelivered notices
// go with the old one, and a pointer from getAnimation() has to be fetched again.
void Armature::setMovements(std::vector<MovementData> movements) {
    _animation = std::make_unique<ArmatureAnimation>(this, std::move(movements));
}

void Armature::update(float dt) { _animation->update(dt); }

}  // namespace armature
}  // namespace engine
