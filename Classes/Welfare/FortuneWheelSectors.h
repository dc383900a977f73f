// The fortune wheel's twelve sectors and three gift bags, fixed in the
// program. Sector k is the index the weighted draw returns; it is drawn on
// panel ((12 - k) mod 12) + 1, so a spin landing on it leaves the wheel
// turned by 30 k degrees.
#pragma once

#include <string>
#include <vector>

namespace wheel {

constexpr int kSectors = 12;

enum class Reward { Gold, Diamond, SpecialBag, SecondBag, FirstBag };

struct Sector {
    int weight;
    Reward reward;
    int amount;  // 1 for a bag
    const char* label;
    const char* picture;
};

// Contents in the reward popups' order: diamonds, gold, coins, pet food,
// energy, gold tickets, diamond tickets; the fallback when no video is ready.
struct GiftBag {
    int diamond, gold, coin, food, energy, goldCard, diamondCard;
    int fallbackDiamond, fallbackGold;
    const char* title;
    const char* picture;
};

const Sector& sector(int k);
// Every sector's weight, k = 0 first (they add up to 1006).
std::vector<int> weights();
// The panel number (1..12) that shows sector k, and the sector a panel shows.
int panelOf(int k);
int sectorOfPanel(int panel);
// Null for a sector that is no bag.
const GiftBag* bagOf(int k);

}  // namespace wheel
