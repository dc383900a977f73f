// What the reward and obtained popups share: filling named texts and
// pictures of a layout, the background that closes on its first touch, the
// panel that swallows, the looping effect skeleton, and the exit clip that
// removes the popup at its last frame.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
class Scene;
namespace skeleton {
class SkeletonAnimation;
}
}  // namespace engine
class StudioLayer;

namespace popups {

// The running scene, or null.
engine::Scene* runningScene();

// The text label (Text or Label) of that name under root gets the text; a
// missing one is logged with the owner's name.
void setText(engine::Node* root, const std::string& name, const std::string& text, const char* owner);
// The picture (ImageView or Sprite) of that name under root shows the file.
void setPicture(engine::Node* root, const std::string& name, const std::string& file, const char* owner);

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

// Plays "in" once; nothing without a timeline.
void playIn(StudioLayer* popup);
// Plays "out" once and removes the popup at its last frame; removes it at
// once without a timeline.
void playOutThenRemove(StudioLayer* popup);

}  // namespace popups
