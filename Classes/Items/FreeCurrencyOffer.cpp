/*
 * Keeps the offers in a constant table and finds one by currency; callers get a pointer into that
 * table, valid for the whole run and not theirs to delete.
 */
#include "Items/FreeCurrencyOffer.h"

const char* const KEY_FREE_GOLD_TIME = "key_free_gold_time";
const char* const KEY_FREE_POWER_TIME = "key_free_power_time";

namespace {

// An empty counterKey goes with limit 0, which is not read for such an offer.
const FreeCurrencyOffer kOffers[] = {
    {kCurrencyDiamond, "ui_public/free_diamond/diamond.png", 10, "免费钻石", "钻石", "", "Get_Map_FreeDiamond", "",
     0},
    {kCurrencyGold, "ui_public/free_diamond/gold.png", 600, "免费金币", "金币", "FreeCoin_Popup", "FreeCoin_Get",
     KEY_FREE_GOLD_TIME, 1},
    {kCurrencyEnergy, "ui_public/free_diamond/power.png", 20, "免费体力", "体力", "FreePower_Popup", "FreePower_Get",
     KEY_FREE_POWER_TIME, 2},
};

}  // namespace

const FreeCurrencyOffer* freeCurrencyOfferOf(int kind) {
    for (const FreeCurrencyOffer& offer : kOffers)
        if (offer.kind == kind) return &offer;
    return nullptr;
}
