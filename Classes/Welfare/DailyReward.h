// What a sign-in day gives in a cycle. The cell draws it and the claim grants
// it, so the player always gets what the cell showed. Cycles 1 and 2 give the
// row's amounts and the cycle's list entries; from cycle 3 days 4, 12, 20 and
// 28 give three gold tickets, days 8, 16 and 24 three diamond tickets, each
// with the row's diamonds; the other days keep giving the row's amounts and
// the list entries the cycle still reaches.
#pragma once

#include <vector>

class Daily;

struct DailyReward {
    std::vector<int> propIds;
    int gold = 0;
    int diamond = 0;
    int energy = 0;
    int goldCard = 0;
    int diamondCard = 0;
};

// Nothing for a missing row.
DailyReward dailyRewardOf(const Daily* row, int day, int cycle);

// True for the days 4, 8, … 28 whose reward is tickets from cycle 3 on.
bool isTicketDay(int day);
