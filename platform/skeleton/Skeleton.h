// One posed skeleton made from its data: bones with their world transforms,
// slots with colour and the attachment they show, the current skin and the
// mirror flags.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/skeleton/SkeletonData.h"

namespace engine {
namespace skeleton {

class Bone {
public:
    explicit Bone(const BoneData* data) : _data(data) { setToSetupPose(); }
    const BoneData& getData() const { return *_data; }
    void setToSetupPose();

    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // Bone space to skeleton space, set by Skeleton::updateWorldTransform.
    AffineTransform world;
    int parent = -1;

private:
    const BoneData* _data;
};

class Slot {
public:
    Slot(const SlotData* data, int index) : _data(data), _index(index), _color(data->color) {}
    const SlotData& getData() const { return *_data; }
    int getIndex() const { return _index; }
    int getBoneIndex() const { return _data->bone; }
    Attachment* getAttachment() const { return _attachment; }
    // Null shows nothing.
    void setAttachment(Attachment* attachment) { _attachment = attachment; }
    // RGBA in 0..1; callers may change it in place.
    Color4F& getColor() { return _color; }
    const Color4F& getColor() const { return _color; }
    void setColor(const Color4F& color) { _color = color; }

private:
    const SlotData* _data;
    int _index;
    Attachment* _attachment = nullptr;
    Color4F _color;
};

class Skeleton {
public:
    explicit Skeleton(const SkeletonData* data);
    const SkeletonData& getData() const { return *_data; }

    std::vector<Bone>& getBones() { return _bones; }
    const std::vector<Bone>& getBones() const { return _bones; }
    std::vector<Slot>& getSlots() { return _slots; }
    const std::vector<Slot>& getSlots() const { return _slots; }
    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);
    int findSlotIndex(const std::string& name) const { return _data->findSlotIndex(name); }

    // The current skin (null until one is set: the default skin serves alone).
    Skin* getSkin() const { return _skin; }
    // Switches skins; slots showing an attachment of the old skin take the
    // new skin's attachment of the same name, and with no skin before, slots
    // take their setup attachments. False (and a log line) for an unknown name.
    bool setSkin(const std::string& name);
    void setSkin(Skin* skin);
    // From the current skin, else the default skin; null when neither has it.
    Attachment* getAttachment(int slotIndex, const std::string& name) const;
    // Empty name clears the slot. False when the slot or attachment is unknown.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);

    void setToSetupPose();
    void setBonesToSetupPose();
    // Colours and attachments back to the file's.
    void setSlotsToSetupPose();
    void updateWorldTransform();

    bool getFlipX() const { return _flipX; }
    void setFlipX(bool flip) { _flipX = flip; }
    bool getFlipY() const { return _flipY; }
    void setFlipY(bool flip) { _flipY = flip; }
    Color4F color;  // tints every slot

private:
    const SkeletonData* _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    Skin* _skin = nullptr;
    bool _flipX = false, _flipY = false;
};

}  // namespace skeleton
}  // namespace engine
