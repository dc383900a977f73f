// The protagonist skeleton's slot names by clothing kind, and the rules the
// model applies when an item goes on: which kinds clash, which slots to hide,
// which kinds pair (top and bottoms) and where the default top and bottoms
// sit. One instance belongs to each Protagonist.
//
// WARNING: the list answers share buffers. collisionSlots uses one; getHideSlots,
// getRelySlots and getRelyOffSlots share another; getCollisionType a third.
// Each call empties and refills its buffer, so copy an answer before the next
// call that uses the same buffer.
#pragma once

#include <map>
#include <string>
#include <vector>

using SlotNames = std::vector<std::string>;

class ModelSlots {
public:
    ModelSlots();

    // Kinds a kind takes off: a dress takes off top and bottoms, a top or
    // bottoms the dress. Others clash with nothing.
    std::vector<int>& getCollisionType(int kind);
    // Slots to hide when the kind goes on (a dress's own slots among them:
    // the wearing shows them again). 1041..1044 are the single bottom pieces.
    SlotNames& collisionSlots(int kind);
    // The partner kind of top (105) and bottoms (104), else 0.
    int getRelyType(int kind);
    // Slots of the partner's default look, non-empty for top and bottoms.
    SlotNames& getRelySlots(int kind);
    // Slots that carry a kind's default look: top_1 for the top; bottoms_1,
    // bottoms_2, bottoms_4 for the bottoms; bottoms_1 and top_1 for a dress.
    SlotNames& getRelyOffSlots(int kind);
    // Every clothing slot a reset hides: all but hair, makeup and the bottom pieces.
    SlotNames& getHideSlots();
    // The slot table of a kind, or null (with a log line) for a kind without one.
    const SlotNames* getSlotsBySubType(int subKind) const;

private:
    void initSlotsData();

    std::map<int, const SlotNames*> _slotsBySort;
    SlotNames _collisionSlots;
    SlotNames _slots;
    std::vector<int> _kinds;
};
