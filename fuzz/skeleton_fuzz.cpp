// The skeleton and atlas readers: any bytes give data or null with a log
// line, never a crash; data that loads can be posed, drawn and played.
//
// Input: the atlas text, a line "----", then the skeleton text.
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonJson.h"

using namespace engine::skeleton;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    const std::string input(reinterpret_cast<const char*>(data), size);
    // The separator is six characters long, hence the + 6: in "a\n----\nb" it is found at 1, the
    // atlas text is "a" and the skeleton text starts at 7. An input without it is all skeleton,
    // read against an empty atlas text.
    const size_t split = input.find("\n----\n");
    const std::string atlasText = split == std::string::npos ? "" : input.substr(0, split);
    const std::string skeletonText = split == std::string::npos ? input : input.substr(split + 6);

    std::unique_ptr<Atlas> atlas = Atlas::createFromText(atlasText, "", "fuzz atlas", false);
    std::unique_ptr<SkeletonData> skeletonData = SkeletonJson::readText(skeletonText, atlas.get(), 1.5f, "fuzz");
    if (!skeletonData) return 0;

    // Built on a bare pointer into skeletonData, so it is declared later and destroyed first.
    Skeleton skeleton(skeletonData.get());
    for (const auto& skin : skeletonData->skins) {
        skeleton.setSkin(skin.get());
        for (const auto& entry : skin->getAttachments()) {
            // The first half of the key is a slot index, so a loaded skin may only name slots the
            // skeleton has.
            Slot& slot = skeleton.getSlots()[entry.first.first];
            skeleton.updateWorldTransform();
            entry.second->updateWorldVertices(slot, skeleton);
        }
    }
    skeleton.setFlipX(true);
    skeleton.setToSetupPose();

    AnimationState state;
    int heard = 0;
    state.setCompleteListener([&](TrackEntry*) { ++heard; });
    state.setEventListener([&](TrackEntry*, const Event&) { ++heard; });
    int track = 0;
    // Animations 0 to 3 go to tracks 0, 1, 2 and 0 again, so a fourth one meets a track already in
    // use.
    for (const AnimationData& animation : skeletonData->animations) {
        state.setAnimation(track % 3, &animation, track % 2 == 0);
        state.addAnimation(track % 3, &animation, false, 0.1f);
        ++track;
    }
    // The steps grow from 0 to 0.95, 9.5 in total, so both an empty step and long ones are taken.
    for (int i = 0; i < 20; ++i) state.update(0.05f * i);
    state.clearTracks();
    state.update(0.1f);
    return 0;
}
