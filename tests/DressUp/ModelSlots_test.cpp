// The slot tables and clash rules the model applies, and the shared answer buffers.
#include <gtest/gtest.h>

#include "DressUp/ModelSlots.h"
#include "Items/PropTypes.h"
#include "platform/core/Log.h"

namespace {

// Checks the answers of ModelSlots against slot lists written out by the two helpers: numbered
// turns ("top", 7) into "top_1" up to "top_7", and join chains such lists in the order given. The
// lists are compared as ordered vectors, so a changed order fails just as a missing slot does.
// Some queries answer by reference into storage that a later query refills, so the tests look at
// the addresses of answers as well as at their contents.
SlotNames numbered(const std::string& part, int count) {
    SlotNames names;
    for (int n = 1; n <= count; ++n) names.push_back(part + "_" + std::to_string(n));
    return names;
}

SlotNames join(std::initializer_list<SlotNames> lists) {
    SlotNames out;
    for (const SlotNames& list : lists) out.insert(out.end(), list.begin(), list.end());
    return out;
}

const SlotNames kDress = numbered("dress", 9);

TEST(ModelSlotsTest, ClashingKinds) {
    ModelSlots slots;
    const std::vector<std::pair<int, std::vector<int>>> table = {
        {SORT_DRESS, {SORT_TOP, SORT_BOTTOMS}}, {SORT_TOP, {SORT_DRESS}}, {SORT_BOTTOMS, {SORT_DRESS}},
        {SORT_COAT, {}}, {SORT_HAIR, {}}, {SORT_MAKEUP, {}}};
    // EXPECT lets the remaining rows run after a mismatch, and the streamed kind tells which row
    // failed.
    for (const auto& [kind, expected] : table) EXPECT_EQ(slots.getCollisionType(kind), expected) << kind;
}

TEST(ModelSlotsTest, ClashingSlots) {
    ModelSlots slots;
    // The kinds 1041 to 1044 each leave out one "bottom_" piece, and its number does not follow
    // the last digit: 1041 omits bottom_3, 1042 omits bottom_1, 1043 omits bottom_2 and 1044 omits
    // bottom_4. These names differ from the "bottoms_" slots by one letter.
    const std::vector<std::pair<int, SlotNames>> table = {
        {SORT_DRESS, join({numbered("top", 7), numbered("bottoms", 6), kDress})},
        {SORT_TOP, kDress},
        {SORT_BOTTOMS, kDress},
        {1041, join({{"bottom_1", "bottom_2", "bottom_4"}, kDress, {"bottoms_1"}})},
        {1042, join({{"bottom_2", "bottom_3", "bottom_4"}, kDress, {"bottoms_1"}})},
        {1043, join({{"bottom_1", "bottom_3", "bottom_4"}, kDress, {"bottoms_1"}})},
        {1044, join({{"bottom_1", "bottom_2", "bottom_3"}, kDress, {"bottoms_1"}})},
        {SORT_COAT, {}},
        {SORT_SHOES, {}}};
    for (const auto& [kind, expected] : table) EXPECT_EQ(slots.collisionSlots(kind), expected) << kind;
}

TEST(ModelSlotsTest, PairingAndDefaultSlots) {
    ModelSlots slots;
    EXPECT_EQ(slots.getRelyType(SORT_TOP), SORT_BOTTOMS);
    EXPECT_EQ(slots.getRelyType(SORT_BOTTOMS), SORT_TOP);
    EXPECT_EQ(slots.getRelyType(SORT_DRESS), 0);
    // Number 3 is left out on purpose of the comparison's run: the paired list goes 1, 2, 4.
    EXPECT_EQ(slots.getRelySlots(SORT_TOP), (SlotNames{"bottoms_1", "bottoms_2", "bottoms_4"}));
    EXPECT_EQ(slots.getRelySlots(SORT_BOTTOMS), (SlotNames{"top_1"}));
    EXPECT_TRUE(slots.getRelySlots(SORT_DRESS).empty());
    EXPECT_EQ(slots.getRelyOffSlots(SORT_DRESS), (SlotNames{"bottoms_1", "top_1"}));
    EXPECT_TRUE(slots.getRelyOffSlots(SORT_HAIR).empty());
}

TEST(ModelSlotsTest, AnswersShareABufferSoTheFirstMustBeCopied) {
    ModelSlots slots;
    const SlotNames& first = slots.getRelyOffSlots(SORT_TOP);
    // Copied by value before the next query; read through the reference afterwards, the answer
    // would be the bottoms list.
    const SlotNames copy = first;
    const SlotNames& second = slots.getRelyOffSlots(SORT_BOTTOMS);
    EXPECT_EQ(copy, (SlotNames{"top_1"}));
    EXPECT_EQ(second, (SlotNames{"bottoms_1", "bottoms_2", "bottoms_4"}));
    EXPECT_EQ(&first, &second);  // the first answer now reads as the second
    EXPECT_EQ(&slots.getHideSlots(), &second);
    // Clash lists live in another buffer, so asking for them leaves a rely or hide answer intact.
    EXPECT_NE(&slots.collisionSlots(SORT_DRESS), &second);
}

TEST(ModelSlotsTest, ResetHidesEveryClothingSlotButHairMakeupAndBottomPieces) {
    ModelSlots slots;
    EXPECT_EQ(slots.getHideSlots(),
              join({numbered("top", 7), kDress, numbered("bottoms", 6), numbered("coat", 10), numbered("socks", 4),
                    {"bag_1", "bag_2", "shoes_1", "shoes_2", "earrings_1", "necklace_1", "bracelet_1", "headwear_1",
                     "headwear_2"}}));
}

TEST(ModelSlotsTest, SlotTablesByKind) {
    ModelSlots slots;
    // ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(slots.getSlotsBySubType(SORT_HAIR), nullptr);
    EXPECT_EQ(*slots.getSlotsBySubType(SORT_HAIR), numbered("hair", 4));
    EXPECT_EQ(*slots.getSlotsBySubType(SORT_EARRINGS), (SlotNames{"earrings_1"}));
    engine::LogCapture capture;
    // A kind without a table answers null, so callers have to test the pointer before they use it.
    EXPECT_EQ(slots.getSlotsBySubType(SORT_COAT), nullptr);
    EXPECT_TRUE(capture.contains("can't find slots data by sub sort  103 "));
}

}  // namespace
