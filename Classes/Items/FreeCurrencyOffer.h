// What the free-currency popup offers for one watched reward video, by
// currency: 10 diamonds, 600 gold or 20 energy, with the texts, icon,
// analytics events and the stored count of rewarded videos that limits it.
#pragma once

#include "Items/CurrencyStores.h"

extern const char* const KEY_FREE_GOLD_TIME;
extern const char* const KEY_FREE_POWER_TIME;

struct FreeCurrencyOffer {
    CurrencyType kind;
    const char* icon;
    int amount;
    const char* title;
    const char* unit;
    const char* openEvent;    // "" for none
    const char* rewardEvent;
    const char* counterKey;   // "" for an offer without a limit
    int counterLimit;         // offered while the count is below it
};

// The offer of that kind, or null for a kind the popup does not offer.
const FreeCurrencyOffer* freeCurrencyOfferOf(int kind);
