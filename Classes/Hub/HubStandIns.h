// What the hub opens of features that have not landed yet, in one place so
// each lands by changing one body: scenes are recording placeholders (a
// PlaceholderScreen named for the scene, showing its arguments), popups are
// stand-in screens (StandInScreen) named for the popup, and their red-dot
// tests answer "nothing to claim". Engine thread only.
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
engine::Scene* activityCenterScene();

// Popups the hub's buttons open; each runs the callback when it closes.
void showMissionCentre(engine::Node* hub, int tab, const Callback& onClose);
// The activity start popup; null parent shows nothing.
void showActivityStartPop(engine::Node* uiLayer, const Callback& onClose);

// Red-dot test of the mission centre: false until it lands.
bool missionCentreHasBonus();

}  // namespace hubstandins
