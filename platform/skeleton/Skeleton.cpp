/*
 * Keeps the live pose of one skeleton over SkeletonData that it points into, so the data must
 * outlive it. Bones and slots stand in the same order as in the data, which lets an index found
 * there serve here. Changes to bones or flips reach the world transforms only through
 * updateWorldTransform. Attachments are looked up in the current skin first, then in the default
 * skin.
 */
#include "platform/skeleton/Skeleton.h"

#include <cmath>

#include "platform/core/Log.h"

namespace engine {
namespace skeleton {
namespace {

// Translate, then rotate counter-clockwise, then scale (applied right to left).
AffineTransform localTransform(const Bone& bone) {
    const float radians = bone.rotation * 3.14159265358979f / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    // Each axis carries its own scale: with rotation 90 and scaleX 2, the bone's point (1, 0)
    // lands at (x, y + 2).
    return {cs * bone.scaleX, sn * bone.scaleX, -sn * bone.scaleY, cs * bone.scaleY, bone.x, bone.y};
}

}  // namespace

// Restores the parent as well, undoing any reparenting. `world` stays stale until
// updateWorldTransform runs.
void Bone::setToSetupPose() {
    x = _data->x;
    y = _data->y;
    rotation = _data->rotation;
    scaleX = _data->scaleX;
    scaleY = _data->scaleY;
    parent = _data->parent;
}

Skeleton::Skeleton(const SkeletonData* data) : _data(data) {
    _bones.reserve(data->bones.size());
    for (const BoneData& bone : data->bones) _bones.emplace_back(&bone);
    _slots.reserve(data->slots.size());
    for (size_t i = 0; i < data->slots.size(); ++i) _slots.emplace_back(&data->slots[i], static_cast<int>(i));
    setSlotsToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(const std::string& name) {
    const int index = _data->findBoneIndex(name);
    return index < 0 ? nullptr : &_bones[index];
}

Slot* Skeleton::findSlot(const std::string& name) {
    const int index = _data->findSlotIndex(name);
    return index < 0 ? nullptr : &_slots[index];
}

bool Skeleton::setSkin(const std::string& name) {
    Skin* skin = _data->findSkin(name);
    if (!skin) {
        log("skeleton: no skin named '%s'", name.c_str());
        return false;
    }
    setSkin(skin);
    return true;
}

// The old _skin picks the rule, so it is replaced last. If one was set, shown attachments are
// swapped for the new skin's of the same name; if none was, slots get their setup attachments.
// Without a match a slot keeps what it shows, and a null skin changes no slot.
void Skeleton::setSkin(Skin* skin) {
    if (skin) {
        for (Slot& slot : _slots) {
            if (_skin) {
                Attachment* shown = slot.getAttachment();
                if (!shown) continue;
                Attachment* same = skin->getAttachment(slot.getIndex(), shown->getName());
                if (same) slot.setAttachment(same);
            } else if (!slot.getData().attachmentName.empty()) {
                Attachment* setup = skin->getAttachment(slot.getIndex(), slot.getData().attachmentName);
                if (setup) slot.setAttachment(setup);
            }
        }
    }
    _skin = skin;
}

Attachment* Skeleton::getAttachment(int slotIndex, const std::string& name) const {
    if (_skin) {
        if (Attachment* found = _skin->getAttachment(slotIndex, name)) return found;
    }
    return _data->defaultSkin ? _data->defaultSkin->getAttachment(slotIndex, name) : nullptr;
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    Slot* slot = findSlot(slotName);
    if (!slot) {
        log("skeleton: no slot named '%s'", slotName.c_str());
        return false;
    }
    // An empty name clears the slot and counts as success; an unknown name leaves the slot as it
    // was.
    if (attachmentName.empty()) {
        slot->setAttachment(nullptr);
        return true;
    }
    Attachment* attachment = getAttachment(slot->getIndex(), attachmentName);
    if (!attachment) {
        log("skeleton: no attachment '%s' for slot '%s'", attachmentName.c_str(), slotName.c_str());
        return false;
    }
    slot->setAttachment(attachment);
    return true;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : _bones) bone.setToSetupPose();
    updateWorldTransform();
}

// Names are resolved through the current skin, so the result depends on it; a name found in
// neither skin empties the slot.
void Skeleton::setSlotsToSetupPose() {
    for (Slot& slot : _slots) {
        slot.setColor(slot.getData().color);
        const std::string& name = slot.getData().attachmentName;
        slot.setAttachment(name.empty() ? nullptr : getAttachment(slot.getIndex(), name));
    }
}

void Skeleton::updateWorldTransform() {
    const AffineTransform mirror{_flipX ? -1.0f : 1.0f, 0, 0, _flipY ? -1.0f : 1.0f, 0, 0};
    // Parents come first in the file, so one pass suffices.
    for (Bone& bone : _bones) {
        // A parent counts only if its index is lower than the bone's own, as its world is then
        // already fresh; any other value makes the bone a root. Only roots take the mirror and
        // children inherit it: with flipX a root at x = 10 lands at -10.
        const AffineTransform& base =
            bone.parent >= 0 && bone.parent < static_cast<int>(&bone - _bones.data()) ? _bones[bone.parent].world
                                                                                       : mirror;
        bone.world = base * localTransform(bone);
    }
}

}  // namespace skeleton
}  // namespace engine
