// The draws of one face of the card screen: a rarity roll by the face's
// weights, a uniform pick in that rarity's list of the pool (rebuilt for
// every pick), and the single and ten draws with their ticket check.
//
// All random numbers come from lrand48(), seeded at launch (tests seed it
// with srand48). Every pick is made before the tickets are counted. A roll
// that falls on a rarity without props is made again among the rarities
// that have props, in proportion to their weights; a face that has nothing
// it can give refuses the draw before anything is taken.
//
// A draw that goes ahead takes the tickets, grants the props and makes its
// reports (missions 4, 23 and 5, activity task 4, "Wish_Click") in one
// UserDefault::Batch, before any reveal shows them, so a closed screen or a
// killed process never loses what was paid for. The single draw grants its
// prop, owned or not; the ten draw grants each prop not owned before the
// draw once, however often it comes.
#pragma once

#include <vector>

#include "Items/PropManager.h"
#include "WishCards/CardFace.h"
#include "WishCards/CardPool.h"

class WishCardDraw {
public:
    struct Result {
        // False when refused: too few tickets, or nothing to give.
        bool drawn = false;
        // Tickets short of the draw's price (0 when drawn or nothing to give).
        int missingTickets = 0;
        // The drawn props in draw order.
        PropList props;
        // Per card: the first card of a prop the player did not own before the draw.
        std::vector<bool> firstNew;
    };

    explicit WishCardDraw(bool diamondFace) : _face(CardFace::of(diamondFace)) {}

    // The rarity a roll of 1 to 1000 gives on a face, highest rarity first.
    static Rarity rarityForRoll(const CardFace& face, int roll);

    // One roll with the face's weights.
    Rarity getRarityByChance() const;
    // Rebuilds the pool and picks uniformly in the rarity's list; null for a
    // rarity outside 1 to 4 or an empty list.
    Prop* getPropByRarity(Rarity rarity) const;

    // The prop for a rolled rarity, rolling again among the filled rarities
    // when its list is empty; null when the face gives nothing.
    Prop* pickByRoll(Rarity rolled) const;

    Result wishCardOne() { return draw(1); }
    Result wishCardTen() { return draw(10); }

    const CardFace& face() const { return _face; }

private:
    Result draw(int count);
    void grantAndReport(Result& result, int count) const;

    const CardFace& _face;
};
