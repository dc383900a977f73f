// The vocabulary of clothing items shared by every subsystem: the clothing
// kinds (which are also the model's clothing slots), rarities, the eight style
// features that items score in and stages demand, and the ways an item is
// obtained.
#pragma once

#include <cstdint>

// Clothing kind of an item and number of its clothing slot. 201 is a whole
// suit offered as an item row (the row's id is the suit's id).
enum SORT : int32_t {
    SORT_HAIR = 101,
    SORT_DRESS = 102,
    SORT_COAT = 103,
    SORT_TOP = 104,
    SORT_BOTTOMS = 105,
    SORT_SOCKS = 106,
    SORT_SHOES = 107,
    SORT_HEADWEAR = 108,
    SORT_EARRINGS = 109,
    SORT_NECKLACE = 110,
    SORT_BRACELET = 111,
    SORT_BAG = 112,
    SORT_MAKEUP = 113,
    SORT_SUIT = 201,
};

// Higher is rarer.
enum Rarity : int32_t {
    RARITY_COMMON = 1,
    RARITY_RARE = 2,
    RARITY_VERY_RARE = 3,
    RARITY_STAR = 4,
};

enum StyleFeature : int32_t {
    FEATURE_NONE = 0,
    FEATURE_GRACE = 1001,
    FEATURE_GORGEOUS = 1002,
    FEATURE_PURE = 1003,
    FEATURE_SWEET = 1004,
    FEATURE_SEXY = 1005,
    FEATURE_SMART = 1006,
    FEATURE_COOL = 1007,
    FEATURE_WARM = 1008,
};

// Bits of the "approach_way" column; an item may carry several.
enum ApproachType : int32_t {
    APPROACH_STORE = 1,
    APPROACH_STORE_2 = 2,
    APPROACH_STAGE_DROP = 4,
    APPROACH_PK_COIN = 8,
    APPROACH_DESIGN = 16,
    APPROACH_WISH = 32,
    APPROACH_SIGN_IN = 64,
    APPROACH_ACTIVITY = 128,
};

// A style feature and an item's score in it.
struct FeatureData {
    StyleFeature feature;
    int32_t weight;
};

// Orders by weight, highest first.
inline bool sortByWeight(FeatureData a, FeatureData b) { return a.weight > b.weight; }
