// What the reward and obtained popups share besides their layout and clips
// (PopupLayout.h, PopupClips.h): the background that closes on its first
// touch, the panel that swallows, and the looping effect skeleton.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
namespace skeleton {
class SkeletonAnimation;
}
}  // namespace engine

namespace popups {

// The widget of that name under root runs `close` on the first touch event
// of any kind and ignores the rest of that touch and every later one.
void closeOnFirstTouch(engine::Node* root, const std::string& name, const std::function<void()>& close,
                       const char* owner);
// The widget of that name under root takes the touches on it and does nothing.
void swallowTouches(engine::Node* root, const std::string& name, const char* owner);

// The skeleton as a child of holder at z -1, centred in it and raised by
// `raise` points, in its setup pose, playing the animation looping; null
// (logged) without a holder or skeleton.
engine::skeleton::SkeletonAnimation* addLoopingEffect(engine::Node* holder, const char* skeleton, const char* atlas,
                                                      const std::string& animation, float raise);

}  // namespace popups
