// The grid of reward cells in the "Panel_2" of both reward popups: one cell
// of "csb/congratulations_icon.csb" per prop, in the caller's order, then one
// per currency amount in the display map's key order. Props and plain
// currencies use the cell's "option" panel, tickets its "option_1".
#pragma once

#include <map>
#include <string>

#include "Items/Prop.h"
#include "platform/core/RefVector.h"

class ItemView;
namespace engine {
class Node;
}

namespace RewardGrid {

constexpr const char* kCellLayout = "csb/congratulations_icon.csb";
constexpr const char* kCellSizeNode = "option";
// The reward popups' celebration behind their content panel.
constexpr const char* kEffectSkeleton = "spine_par/got_effect/eff_acquisition2.json";
constexpr const char* kEffectAtlas = "spine_par/got_effect/eff_acquisition.atlas";
constexpr const char* kEnterSound = "sounds/ui/lv&vector.mp3";

// Builds and fills the grid in the panel: no scrolling, no show animation,
// the row gap given, centred. Null (logged) without a panel or a readable
// cell layout.
ItemView* create(engine::Node* panel, const engine::RefVector<Prop>& props, const std::map<std::string, int>& amounts,
                 int rowGap);

}  // namespace RewardGrid
