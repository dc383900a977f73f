/*
 * Holds the wheel's odds and prizes as constant tables and converts between a sector's index, its
 * panel on the wheel and its gift bag. A draw over weights() gives an index, and sector() and
 * bagOf() turn that index into the reward.
 */
#include "Welfare/FortuneWheelSectors.h"

namespace wheel {

namespace {

constexpr const char* kGold = "ui_public/icon/gold.png";
constexpr const char* kDiamond = "ui_public/icon/diamond.png";

// A row's position is its sector index, so moving a row changes its panel and what a stored
// pending sector pays. Chances are weight over 1006: the last row comes up 288 times in 1006.
const Sector kTable[kSectors] = {
    {16, Reward::SpecialBag, 1, "特等礼包", "ui_public/lucky_wheel/gift3.png"},
    {64, Reward::Gold, 100, "x100", kGold},
    {143, Reward::Diamond, 5, "x5", kDiamond},
    {64, Reward::Gold, 888, "x888", kGold},
    {27, Reward::SecondBag, 1, "二等礼包", "ui_public/lucky_wheel/gift2.png"},
    {95, Reward::Gold, 666, "x666", kGold},
    {42, Reward::Diamond, 15, "x15", kDiamond},
    {42, Reward::Gold, 300, "x300", kGold},
    {58, Reward::FirstBag, 1, "一等礼包", "ui_public/lucky_wheel/gift1.png"},
    {37, Reward::Diamond, 10, "x10", kDiamond},
    {130, Reward::Gold, 200, "x200", kGold},
    {288, Reward::Diamond, 10, "x10", kDiamond},
};

// The bag popups' pictures are the wheel's own, the first and second prize
// trading places as the wheel's art has them.
const GiftBag kFirst = {20, 0, 30, 0, 0, 0, 0, 15, 0, "一等礼包", "ui_public/lucky_wheel/gift2.png"};
const GiftBag kSecond = {10, 888, 0, 0, 0, 0, 0, 0, 500, "二等礼包", "ui_public/lucky_wheel/gift1.png"};
const GiftBag kSpecial = {30, 0, 0, 0, 0, 5, 0, 20, 0, "特等礼包", "ui_public/lucky_wheel/gift3.png"};

}  // namespace

// Wraps an index outside 0 to 11 instead of reading past the table: -1 gives 11 and 13 gives 1.
const Sector& sector(int k) { return kTable[((k % kSectors) + kSectors) % kSectors]; }

std::vector<int> weights() {
    std::vector<int> out;
    for (const Sector& s : kTable) out.push_back(s.weight);
    return out;
}

// Panels count against the sectors: sector 0 is panel 1, sector 1 is panel 12, sector 3 is panel
// 10.
int panelOf(int k) { return ((kSectors - k) % kSectors + kSectors) % kSectors + 1; }

// Inverse of panelOf: panel 10 gives 12 - 9 = 3.
int sectorOfPanel(int panel) { return ((kSectors - (panel - 1)) % kSectors + kSectors) % kSectors; }

const GiftBag* bagOf(int k) {
    switch (sector(k).reward) {
        case Reward::FirstBag: return &kFirst;
        case Reward::SecondBag: return &kSecond;
        case Reward::SpecialBag: return &kSpecial;
        default: return nullptr;
    }
}

}  // namespace wheel
