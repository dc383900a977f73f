// The skeleton node: a scene-graph node that shows a skeleton made from a
// skeleton file and an atlas, and plays its named animations on tracks as the
// virtual clock runs. Effects, the protagonist and the pets are drawn by it.
//
// Each node reads its own copy of the files, so changing one node's
// attachments (dressing) never shows on another. Animation listeners are
// called during the node's update, which runs while the node is on a running
// scene (see AnimationState for the timing rules).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Texture2D.h"
#include "platform/scene/Node.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/Skeleton.h"

namespace engine {
namespace skeleton {

class SkeletonAnimation : public Node {
public:
    // Null (with a log line) when either file is missing or malformed.
    static SkeletonAnimation* createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                             float scale = 1.0f);
    // From data made elsewhere (tests, tools); the node takes both.
    static SkeletonAnimation* createWithData(std::unique_ptr<SkeletonData> data, std::unique_ptr<Atlas> atlas);
    ~SkeletonAnimation() override;

    bool initWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    bool initWithData(std::unique_ptr<SkeletonData> data, std::unique_ptr<Atlas> atlas);

    // --- animations (unknown names log a line and answer null)
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    TrackEntry* getCurrent(int track = 0) const { return _state.getCurrent(track); }
    void setMix(const std::string& from, const std::string& to, float duration) { _state.setMix(from, to, duration); }
    void clearTrack(int track = 0) { _state.clearTrack(track); }
    void clearTracks() { _state.clearTracks(); }
    // Multiplies the time the tracks advance by (negative counts as 0).
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }
    void setStartListener(AnimationState::EntryListener listener) { _state.setStartListener(std::move(listener)); }
    void setEndListener(AnimationState::EntryListener listener) { _state.setEndListener(std::move(listener)); }
    void setCompleteListener(AnimationState::EntryListener listener) {
        _state.setCompleteListener(std::move(listener));
    }
    void setEventListener(AnimationState::EventListener listener) { _state.setEventListener(std::move(listener)); }
    AnimationState* getState() { return &_state; }
    // Advances the tracks by dt times the time scale.
    void update(float dt) override;

    // --- pose, slots and skins
    void setToSetupPose() { _skeleton->setToSetupPose(); }
    void setBonesToSetupPose() { _skeleton->setBonesToSetupPose(); }
    void setSlotsToSetupPose() { _skeleton->setSlotsToSetupPose(); }
    Skeleton* getSkeleton() const { return _skeleton.get(); }
    SkeletonData* getSkeletonData() const { return _data.get(); }
    Atlas* getAtlas() const { return _atlas.get(); }
    Bone* findBone(const std::string& name) const { return _skeleton->findBone(name); }
    Slot* findSlot(const std::string& name) const { return _skeleton->findSlot(name); }
    Skin* findSkin(const std::string& name) const { return _data->findSkin(name); }
    bool setSkin(const std::string& name) { return _skeleton->setSkin(name); }
    // From the current or default skin; an empty name clears the slot.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName) {
        return _skeleton->setAttachment(slotName, attachmentName);
    }
    Attachment* getAttachment(const std::string& slotName, const std::string& attachmentName) const;
    // Shows the whole picture in the slot as a region of the slot's current
    // attachment's size (the picture's own size when the slot shows none).
    // False (and a log line) for an unknown slot or a null texture.
    bool setSlotPicture(const std::string& slotName, Texture2D* texture);
    // Mirrors the skeleton about its origin.
    void setFlipX(bool flip) { _skeleton->setFlipX(flip); }
    bool getFlipX() const { return _skeleton->getFlipX(); }

    // Slots in draw order, each attachment tinted by the skeleton, slot and
    // attachment colours and the node's colour and opacity. Attachments
    // whose picture is missing draw as outlined boxes.
    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override { return "SkeletonAnimation"; }

private:
    std::unique_ptr<SkeletonData> _data;
    std::unique_ptr<Atlas> _atlas;
    std::unique_ptr<Skeleton> _skeleton;
    AnimationState _state;
    float _timeScale = 1;
    // Attachments made from pictures; slots may point at them.
    std::vector<std::unique_ptr<Attachment>> _pictureAttachments;
    std::string _source;
};

}  // namespace skeleton
}  // namespace engine
