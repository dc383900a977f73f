// One wish card, a row of "config/wish_card_config.csv": the prop it names,
// the suit it belongs to (0 for none) and its draw way. Read once by
// WishCardManager.
#pragma once

#include "TessoFramework/ConfigBase.h"

// The pool a card feeds: the gold face's single props or the diamond face's suits.
enum CardWay : int {
    CARD_WAY_GOLD = 1,
    CARD_WAY_DIAMOND = 2,
};

class WishCard : public ConfigBase {
public:
    WishCard() = default;
    ~WishCard() override = default;

    void initFromParser(tessoFramework::CSVParse* parser, int row) override;

    int getId() const { return _id; }
    int getPropId() const { return _propId; }
    // Any value the cell held; only 1 and 2 name a pool.
    CardWay getCardWay() const { return _way; }
    int getSuitId() const { return _suitId; }

private:
    int _id = -1;
    int _propId = -1;
    CardWay _way = CARD_WAY_GOLD;
    int _suitId = 0;
};
