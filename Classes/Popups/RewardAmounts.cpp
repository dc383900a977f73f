/*
 * Holds the checks and the hand-out for a set of reward amounts. withoutNegatives gives a copy
 * with negative amounts set to 0, displayMap lists what there is to show, and grant passes the
 * amounts to their stores. The last two skip anything not above 0 themselves, so they do not
 * depend on a cleaned copy.
 */
#include "Popups/RewardAmounts.h"

#include "Items/CurrencyStores.h"
#include "Items/Energy.h"
#include "platform/core/Log.h"

namespace {

int notNegative(int amount, const char* owner, const char* what) {
    if (amount >= 0) return amount;
    engine::log("%s: %s amount %d taken as 0", owner, what, amount);
    return 0;
}

}  // namespace

RewardAmounts RewardAmounts::withoutNegatives(const char* owner) const {
    RewardAmounts out;
    out.diamond = notNegative(diamond, owner, "diamond");
    out.gold = notNegative(gold, owner, "gold");
    out.coin = notNegative(coin, owner, "coin");
    out.food = notNegative(food, owner, "food");
    out.energy = notNegative(energy, owner, "energy");
    out.goldCard = notNegative(goldCard, owner, "gold ticket");
    out.diamondCard = notNegative(diamondCard, owner, "diamond ticket");
    return out;
}

// Gold 50 with energy 5 and the rest 0 gives "gold" 50 and "power" 5. The map orders its entries
// by key, not by the order of the table here.
std::map<std::string, int> RewardAmounts::displayMap() const {
    const std::pair<const char*, int> entries[] = {
        {"diamond", diamond}, {"gold", gold},          {"coin", coin},
        {"food", food},       {"power", energy},       {"gold_card", goldCard},
        {"diamond_card", diamondCard},
    };
    std::map<std::string, int> shown;
    for (const auto& [key, amount] : entries)
        if (amount > 0) shown[key] = amount;
    return shown;
}

// Leaves no mark that the reward was given, so a second call passes the same amounts to the stores
// again.
void RewardAmounts::grant() const {
    if (gold > 0) Gold::getInstance()->updateGold(gold);
    if (diamond > 0) Diamond::getInstance()->updateDiamond(diamond);
    if (coin > 0) Coin::getInstance()->updateCoin(coin);
    if (goldCard > 0) GoldReel::getInstance()->updateGoldReel(goldCard);
    if (diamondCard > 0) DiamondReel::getInstance()->updateDiamondReel(diamondCard);
    if (energy > 0) Energy::getInstance()->updateEnergy(energy, true);
    if (food > 0) Food::getInstance()->updateFood(food);
}
