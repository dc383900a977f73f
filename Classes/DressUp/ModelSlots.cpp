/*
 * Answers the questions the model asks while dressing from fixed tables of slot names: what to
 * hide, which kinds come off the record and where default clothes sit. Protagonist::dressUp asks
 * for clashing kinds and slots first, then for the partner whose default look may be needed. A
 * reset takes the full hide list and then the default slots. The list methods fill member buffers,
 * while the tables themselves stay unchanged.
 */
#include "DressUp/ModelSlots.h"

#include "Items/PropTypes.h"
#include "platform/core/Log.h"

namespace {

// "<part>_1" .. "<part>_<count>".
SlotNames numbered(const char* part, int count) {
    SlotNames names;
    for (int n = 1; n <= count; ++n) names.push_back(std::string(part) + "_" + std::to_string(n));
    return names;
}

const SlotNames kDefaultTop = {"top_1"};
const SlotNames kDefaultBottoms = {"bottoms_1", "bottoms_2", "bottoms_4"};
// The counts must reach the last slot of each part in the skeleton. Hiding goes by these names, so
// a slot numbered above the count would stay drawn after a clash or a reset.
const SlotNames kHair = numbered("hair", 4);
const SlotNames kDress = numbered("dress", 9);
const SlotNames kTop = numbered("top", 7);
const SlotNames kBottoms = numbered("bottoms", 6);
const SlotNames kBottom1 = {"bottom_1"};
const SlotNames kBottom2 = {"bottom_2"};
const SlotNames kBottom3 = {"bottom_3"};
const SlotNames kBottom4 = {"bottom_4"};
const SlotNames kCoat = numbered("coat", 10);
const SlotNames kSocks = numbered("socks", 4);
const SlotNames kShoes = numbered("shoes", 2);
const SlotNames kBag = numbered("bag", 2);
const SlotNames kHeadwear = numbered("headwear", 2);
const SlotNames kEarrings = {"earrings_1"};
const SlotNames kNecklace = {"necklace_1"};
const SlotNames kBracelet = {"bracelet_1"};

// Sub-kinds that show one bottom piece and hide the other three.
constexpr int kBottomPiece1 = 1041;
constexpr int kBottomPiece2 = 1042;
constexpr int kBottomPiece3 = 1043;
constexpr int kBottomPiece4 = 1044;

void append(SlotNames& out, const SlotNames& names) { out.insert(out.end(), names.begin(), names.end()); }

// Besides the given pieces, hides the dress slots and bottoms_1, where the default bottoms begin.
// The pieces come as pointers, so the tables are not copied into the list.
void appendBottomPieces(SlotNames& out, std::initializer_list<const SlotNames*> pieces) {
    for (const SlotNames* piece : pieces) append(out, *piece);
    append(out, kDress);
    out.push_back("bottoms_1");
}

}  // namespace

ModelSlots::ModelSlots() { initSlotsData(); }

void ModelSlots::initSlotsData() {
    // The map holds addresses of the constant tables above, shared by all instances and not owned
    // by them. Coat, socks and makeup have no row, so getSlotsBySubType returns null for them.
    _slotsBySort = {{SORT_HAIR, &kHair},         {SORT_DRESS, &kDress},       {SORT_TOP, &kTop},
                    {SORT_BOTTOMS, &kBottoms},   {SORT_SHOES, &kShoes},       {SORT_BAG, &kBag},
                    {SORT_HEADWEAR, &kHeadwear}, {SORT_EARRINGS, &kEarrings}, {SORT_NECKLACE, &kNecklace},
                    {SORT_BRACELET, &kBracelet}};
}

std::vector<int>& ModelSlots::getCollisionType(int kind) {
    _kinds.clear();
    if (kind == SORT_DRESS) _kinds = {SORT_TOP, SORT_BOTTOMS};
    else if (kind == SORT_TOP || kind == SORT_BOTTOMS) _kinds = {SORT_DRESS};
    return _kinds;
}

SlotNames& ModelSlots::collisionSlots(int kind) {
    _collisionSlots.clear();
    switch (kind) {
        case SORT_DRESS:
            // Seven top, six bottoms and nine dress slots make 22 names.
            append(_collisionSlots, kTop);
            append(_collisionSlots, kBottoms);
            append(_collisionSlots, kDress);
            break;
        case SORT_TOP:
        case SORT_BOTTOMS: append(_collisionSlots, kDress); break;
        // Gives 13 names: bottom_1, bottom_2, bottom_4, the nine dress slots and bottoms_1. The
        // piece not listed, here bottom_3, is left as it is.
        case kBottomPiece1: appendBottomPieces(_collisionSlots, {&kBottom1, &kBottom2, &kBottom4}); break;
        case kBottomPiece2: appendBottomPieces(_collisionSlots, {&kBottom2, &kBottom3, &kBottom4}); break;
        case kBottomPiece3: appendBottomPieces(_collisionSlots, {&kBottom1, &kBottom3, &kBottom4}); break;
        case kBottomPiece4: appendBottomPieces(_collisionSlots, {&kBottom1, &kBottom2, &kBottom3}); break;
        default: break;
    }
    return _collisionSlots;
}

int ModelSlots::getRelyType(int kind) {
    if (kind == SORT_TOP) return SORT_BOTTOMS;
    if (kind == SORT_BOTTOMS) return SORT_TOP;
    return 0;
}

SlotNames& ModelSlots::getRelySlots(int kind) {
    _slots.clear();
    // Copies the table into the buffer, so clearing it later cannot damage the defaults. Other
    // kinds leave it empty, which dressUp reads as having no partner.
    if (kind == SORT_TOP) _slots = kDefaultBottoms;
    else if (kind == SORT_BOTTOMS) _slots = kDefaultTop;
    return _slots;
}

// The mirror of getRelySlots: a top gets its own default slots here, but those of the bottoms
// there.
SlotNames& ModelSlots::getRelyOffSlots(int kind) {
    _slots.clear();
    if (kind == SORT_TOP) _slots = kDefaultTop;
    else if (kind == SORT_BOTTOMS) _slots = kDefaultBottoms;
    else if (kind == SORT_DRESS) _slots = {"bottoms_1", "top_1"};
    return _slots;
}

// 45 names in all. Shoes, top and bottoms are among them, so a reset has to draw their defaults
// after hiding, not before.
SlotNames& ModelSlots::getHideSlots() {
    _slots.clear();
    for (const SlotNames* table : {&kTop, &kDress, &kBottoms, &kCoat, &kSocks, &kBag, &kShoes, &kEarrings,
                                   &kNecklace, &kBracelet, &kHeadwear})
        append(_slots, *table);
    return _slots;
}

const SlotNames* ModelSlots::getSlotsBySubType(int subKind) const {
    // Uses find because the method is const and an unknown kind must not add a row.
    const auto it = _slotsBySort.find(subKind);
    if (it != _slotsBySort.end()) return it->second;
    engine::log("can't find slots data by sub sort  %d ", subKind);
    return nullptr;
}
