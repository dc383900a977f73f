// The seven currency amounts of a reward popup, in the order its callers pass
// them, with what the reward popups do with them: the cells they show, ordered
// by display key, and the grant to the currency stores.
#pragma once

#include <map>
#include <string>

struct RewardAmounts {
    int diamond = 0;
    int gold = 0;
    int coin = 0;
    int food = 0;
    int energy = 0;
    int goldCard = 0;
    int diamondCard = 0;

    // A copy with every negative amount taken as 0 (a reward takes nothing
    // away), each with a log line naming the owner.
    RewardAmounts withoutNegatives(const char* owner) const;
    // Display key -> amount for every amount above 0; the map's byte order of
    // keys ("coin", "diamond", "diamond_card", "food", "gold", "gold_card",
    // "power") is the order of the cells.
    std::map<std::string, int> displayMap() const;
    // Adds the amounts above 0 to their stores in the grant order: gold,
    // diamonds, coins, gold tickets, diamond tickets, energy (over the cap),
    // pet food. The caller holds the batch that makes it one commit.
    void grant() const;
};
