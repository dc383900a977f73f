// The looping glow behind the level-up popups' central picture: the
// acquisition skeleton playing "animation", behind the holder's own picture
// (z −1) at its centre raised by 50 points.
#pragma once

namespace engine {
class Node;
}

namespace popupglow {

inline constexpr const char* kSkeleton = "spine_par/got_effect/eff_acquisition2.json";
inline constexpr const char* kAtlas = "spine_par/got_effect/eff_acquisition.atlas";

// Adds the glow to the holder; a missing holder is logged with the owner's name.
void addGlow(engine::Node* holder, const char* owner);

}  // namespace popupglow
