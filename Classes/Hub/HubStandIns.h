// What the hub opens of features that have not landed yet, in one place so
// each lands by changing one body: scenes are recording placeholders (a
// PlaceholderScreen named for the scene, showing its arguments) and popups
// are stand-in screens (StandInScreen) named for the popup. Engine thread only.
#pragma once

#include <functional>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace hubstandins {

using Callback = std::function<void()>;

// Scenes the hub's buttons replace the running one with; the versus lobby has landed.
engine::Scene* pkScene();
engine::Scene* designCenterScene();


}  // namespace hubstandins
