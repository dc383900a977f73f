// One reward cell of the travel table ("diamond", "coin", "ticket_coin"): an
// amount and the chance that a travel brings it, written "amount,chance". A
// cell with fewer than two items neither shows nor brings anything.
#pragma once

#include <string>

class PetTravelReward {
public:
    PetTravelReward() = default;
    // Reads a cell: the amount as a number, the chance as a decimal.
    static PetTravelReward fromCell(const std::string& cell);

    // The amount the travel tab shows, whether or not a travel brings it.
    int shown() const { return _amount; }
    // Draws r from 0 to 99 (lrand48 mod 100) and brings the amount when
    // chance × 100 >= r: a chance of 1 always, 0 on one draw in a hundred, a
    // negative one never. A cell without a chance draws nothing and brings 0.
    int roll() const;

private:
    int _amount = 0;
    double _chance = 0.0;
    bool _isPair = false;
};
