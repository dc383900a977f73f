/*
 * Holds one constant record per face and sends each ticket or currency call to the store that the
 * diamond flag picks.
 */
#include "WishCards/CardFace.h"

#include <climits>

#include "Items/CurrencyStores.h"

namespace {

// The four weights must add up to kRollSize: 600 + 300 + 90 + 10 = 1000.
const CardFace kGoldFace{false, CARD_WAY_GOLD, {600, 300, 90, 10}, 3000, "星光券"};
// Rarity 1 has weight 0 here; the other three still fill the 1000.
const CardFace kDiamondFace{true, CARD_WAY_DIAMOND, {0, 680, 270, 50}, 80, "浮光券"};

}  // namespace

const CardFace& CardFace::of(bool diamondFace) { return diamondFace ? kDiamondFace : kGoldFace; }

int CardFace::tickets() const {
    return diamond ? DiamondReel::getInstance()->getDiamondReel() : GoldReel::getInstance()->getGoldReel();
}

bool CardFace::updateTickets(int delta) const {
    return diamond ? DiamondReel::getInstance()->updateDiamondReel(delta)
                   : GoldReel::getInstance()->updateGoldReel(delta);
}

int CardFace::balance() const { return diamond ? Diamond::getInstance()->getDiamond() : Gold::getInstance()->getGold(); }

bool CardFace::pay(int64_t amount) const {
    // Checked in 64 bits before the cast, so a large total cannot wrap; up to INT_MAX the negated
    // value fits an int too.
    if (amount < 0 || amount > INT_MAX || amount > balance()) return false;
    const int delta = -static_cast<int>(amount);
    return diamond ? Diamond::getInstance()->updateDiamond(delta) : Gold::getInstance()->updateGold(delta);
}
