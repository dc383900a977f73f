// One row of the sign-in table "config/daily_config.csv": the day and what it
// gives. A list cell ("prop", "gold_card", "diamond_card") holds one entry per
// cycle; a cell of one character or less gives an empty list.
#pragma once

#include <vector>

#include "TessoFramework/ConfigBase.h"

class Daily : public ConfigBase {
public:
    void initFromParser(tessoFramework::CSVParse* parser, int row) override;

    int getId() const { return _id; }
    int getGold() const { return _gold; }
    int getDiamond() const { return _diamond; }
    int getPower() const { return _power; }
    std::vector<int> getPropId() const { return _propIds; }
    std::vector<int> getGoldWishCard() const { return _goldCards; }
    std::vector<int> getDiamondWishCard() const { return _diamondCards; }

private:
    int _id = -1;
    int _gold = 0;
    int _diamond = 0;
    int _power = 0;
    std::vector<int> _propIds;
    std::vector<int> _goldCards;
    std::vector<int> _diamondCards;
};
