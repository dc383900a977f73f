// The item cell of the collection screens ("csb/clothes_map_icon.csb"): the
// cell size of its "Panel", and a cell filled with an item's rarity, main
// style feature, icon and name. The owned marks differ by screen: the book
// greys an item not owned ("lock"), the showcase ticks an owned part ("had").
#pragma once

#include "platform/core/Types.h"

namespace engine { class Node; }
class Prop;

namespace clothesmapcell {

constexpr const char* kLayout = "csb/clothes_map_icon.csb";

// The size of the layout's "Panel"; zero (and a log line naming the owner)
// when the layout or the panel is missing.
engine::Size cellSize(const char* owner);

// Shows the item in the cell; "lock" and "had" take the given visibility.
void fill(engine::Node* cell, const Prop& item, bool lockShown, bool hadShown);

// owned ÷ total × 100 in single precision; 0 for an empty list.
float collectedPercent(int owned, int total);

}  // namespace clothesmapcell
