// The travel of one pet at one level, a row of "config/pet_travel_config.csv":
// its length, the recall price, the gold every travel brings and the
// diamonds, coins and gold cards it may bring. Read by the pet manager's
// travel clock and gift, and by the travel tab and the pet house.
#pragma once

#include <cstdint>

#include "Pets/PetTravelReward.h"
#include "TessoFramework/ConfigBase.h"

class PetTravelCfg : public ConfigBase {
public:
    PetTravelCfg() = default;
    ~PetTravelCfg() override = default;

    void initFromParser(tessoFramework::CSVParse* parser, int row) override;

    // Pet id × 1000 + level; the key of the row.
    int getPetSkillId() const { return _skillId; }
    // Seconds: the cell's minutes × 60, cut toward zero.
    int64_t getTravelTimeTotal() const { return _travelSeconds; }
    // Diamonds that recall the pet at the start of a travel.
    int getQuickTravelDiamond() const { return _quickDiamond; }
    int getTravelGold() const { return _gold; }
    // Diamonds and coins a travel brings, drawn anew at every call (the gift
    // is drawn once, when it is collected).
    int getTravelDiamond() const { return _diamond.roll(); }
    int getTravelCoin() const { return _coin.roll(); }
    // The amounts shown, whatever a draw brings; a travel never brings gold cards.
    int getTravelDiamondMust() const { return _diamond.shown(); }
    int getTravelCoinMust() const { return _coin.shown(); }
    int getTravelGoldCardMust() const { return _goldCard.shown(); }

private:
    int _skillId = 0;
    int64_t _travelSeconds = 0;
    int _gold = 0;
    int _quickDiamond = 0;
    PetTravelReward _diamond;
    PetTravelReward _coin;
    PetTravelReward _goldCard;
};
