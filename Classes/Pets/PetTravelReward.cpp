/*
 * Parses a reward cell once into an amount and a chance, then makes a fresh draw against that
 * chance at each roll.
 */
#include "Pets/PetTravelReward.h"

#include <vector>

#include "Items/TableCells.h"
#include "TessoFramework/ConfigBase.h"
#include "TessoFramework/Util/GXHelper.h"

PetTravelReward PetTravelReward::fromCell(const std::string& cell) {
    PetTravelReward reward;
    const std::vector<std::string> items = tablecells::pieces(cell);
    if (items.size() < 2) return reward;
    reward._isPair = true;
    reward._amount = ConfigBase::stringToInt(items[0]);
    reward._chance = tablecells::toDecimal(items[1]);
    return reward;
}

int PetTravelReward::roll() const {
    if (!_isPair) return 0;
    const int r = GXHelper::getInstance()->randomI(0, 99);
    // A chance of 0.5 gives 50 >= r, which r from 0 to 50 meets: 51 draws of 100.
    return _chance * 100.0 >= r ? _amount : 0;
}
