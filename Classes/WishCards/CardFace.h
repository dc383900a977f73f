// What sets the two faces of the card screen apart: the tickets a draw takes,
// the currency that buys them and its price, the pool way and the rarity
// weights of a roll. The diamond face (flag true) is the one the screen opens on.
#pragma once

#include <cstdint>

#include "WishCards/WishCard.h"

struct CardFace {
    bool diamond;
    CardWay way;
    // Weights of rarity 1 to 4 out of a roll of kRollSize.
    int weights[4];
    // Price of one ticket, in diamonds or gold.
    int price;
    const char* ticketName;

    static constexpr int kRollSize = 1000;
    static const CardFace& of(bool diamondFace);

    int tickets() const;
    // A signed change of the face's ticket store; false when refused.
    bool updateTickets(int delta) const;
    // Diamonds on the diamond face, gold on the gold face.
    int balance() const;
    // Takes `amount` of the face's currency; false (nothing taken) when the
    // balance is short or the amount does not fit an int.
    bool pay(int64_t amount) const;
};
