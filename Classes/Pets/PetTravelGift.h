// What a pet brings back from a travel, handed to the reward popup when the
// player collects it. All zero when no gift waits.
#pragma once

struct PetTravelGift {
    int gold = 0;
    int diamond = 0;
    int coin = 0;

    bool empty() const { return gold == 0 && diamond == 0 && coin == 0; }
};
