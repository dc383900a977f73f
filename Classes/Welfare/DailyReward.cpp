/*
 * Computes a reward from row, day and cycle alone, reading no stored state.
 */
#include "Welfare/DailyReward.h"

#include "Welfare/Daily.h"

namespace {

// The cycle's entry of a list, or 0 once the list is exhausted.
int entryOf(const std::vector<int>& list, int cycle) {
    // For the list 11, 12, cycle 2 gives 12 and cycle 3 gives 0.
    return cycle >= 1 && cycle <= static_cast<int>(list.size()) ? list[cycle - 1] : 0;
}

}  // namespace

bool isTicketDay(int day) { return day >= 4 && day <= 28 && day % 4 == 0; }

DailyReward dailyRewardOf(const Daily* row, int day, int cycle) {
    DailyReward reward;
    if (!row) return reward;
    reward.diamond = row->getDiamond();
    // The diamonds are already set, so a ticket day keeps them and skips gold, energy, prop and
    // list tickets.
    if (cycle >= 3 && isTicketDay(day)) {
        (day % 8 == 0 ? reward.diamondCard : reward.goldCard) = 3;
        return reward;
    }
    reward.gold = row->getGold();
    reward.energy = row->getPower();
    // An entry of 0 means no prop.
    if (int prop = entryOf(row->getPropId(), cycle)) reward.propIds.push_back(prop);
    reward.goldCard = entryOf(row->getGoldWishCard(), cycle);
    reward.diamondCard = entryOf(row->getDiamondWishCard(), cycle);
    return reward;
}
