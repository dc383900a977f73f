// The shared description of a skeleton as its file gives it: bones, slots,
// skins of attachments and the named animations. A skeleton node owns its own
// copy, so dressing one node never changes another.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Types.h"
#include "platform/skeleton/Attachment.h"

namespace engine {
namespace skeleton {

struct BoneData {
    std::string name;
    int parent = -1;  // index of the parent bone, -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachmentName;  // shown in the setup pose; empty for none
    Color4F color;
};

// A named set of attachments, each kept under a slot index and a name.
class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}
    const std::string& getName() const { return _name; }
    // Replaces any attachment of that slot and name.
    void addAttachment(int slotIndex, std::unique_ptr<Attachment> attachment);
    Attachment* getAttachment(int slotIndex, const std::string& name) const;
    const std::map<std::pair<int, std::string>, std::unique_ptr<Attachment>>& getAttachments() const {
        return _attachments;
    }

private:
    std::string _name;
    std::map<std::pair<int, std::string>, std::unique_ptr<Attachment>> _attachments;
};

// A key of an animation that listeners hear when the animation passes it.
struct Event {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct AnimationData {
    std::string name;
    float duration = 0;         // seconds
    std::vector<Event> events;  // sorted by time, within [0, duration]
};

class SkeletonData {
public:
    std::vector<BoneData> bones;  // a parent always before its children
    std::vector<SlotData> slots;  // in draw order
    std::vector<std::unique_ptr<Skin>> skins;
    Skin* defaultSkin = nullptr;  // the skin named "default", when there is one
    std::vector<AnimationData> animations;
    float width = 0, height = 0;

    int findBoneIndex(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;
    Skin* findSkin(const std::string& name) const;
    const AnimationData* findAnimation(const std::string& name) const;
};

}  // namespace skeleton
}  // namespace engine
