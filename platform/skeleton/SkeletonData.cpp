/*
 * Stores a skin's attachments by slot index and name, and finds bones, slots, skins and animations
 * by name with a linear search that returns the first match, or -1 or null.
 */
#include "platform/skeleton/SkeletonData.h"

namespace engine {
namespace skeleton {

void Skin::addAttachment(int slotIndex, std::unique_ptr<Attachment> attachment) {
    if (!attachment) return;
    const std::string name = attachment->getName();
    // Replacing an entry destroys the old attachment, so no slot may still point at it.
    _attachments[{slotIndex, name}] = std::move(attachment);
}

Attachment* Skin::getAttachment(int slotIndex, const std::string& name) const {
    auto it = _attachments.find({slotIndex, name});
    return it == _attachments.end() ? nullptr : it->second.get();
}

int SkeletonData::findBoneIndex(const std::string& name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::findSlotIndex(const std::string& name) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return static_cast<int>(i);
    return -1;
}

Skin* SkeletonData::findSkin(const std::string& name) const {
    for (const auto& skin : skins)
        if (skin->getName() == name) return skin.get();
    return nullptr;
}

const AnimationData* SkeletonData::findAnimation(const std::string& name) const {
    // The pointer is into the vector itself and dies if animations grows; skins are held by
    // unique_ptr, so theirs survive.
    for (const auto& animation : animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

}  // namespace skeleton
}  // namespace engine
