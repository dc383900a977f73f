// One row of the mission table "config/achieve_mission_config.csv": a daily
// mission (type 2) or an achievement stage (type 1), what it counts, its
// target, its level bracket, its reward and its texts. MissionManager loads
// and owns the rows; the day's missions, the achievement stages and the
// mission centre read them through the getters.
#pragma once

#include <string>

#include "TessoFramework/ConfigBase.h"

// A mission condition code, 1 to 27 (MissionKeys.h lists them).
using Condition = int;

class Mission : public ConfigBase {
public:
    static constexpr int kTypeAchievement = 1;
    static constexpr int kTypeDaily = 2;

    // Rewards and id -1, type and condition 1, target -1, level 1, no texts.
    Mission() = default;
    ~Mission() override = default;

    // Replaces every field from data row `row` (1 is the first row below the
    // header); a missing or non-numeric number cell reads 0.
    void initFromParser(tessoFramework::CSVParse* parser, int row) override;

    int getId() const { return _id; }
    int getCoin() const { return _coin; }
    int getGold() const { return _gold; }
    int getDiamond() const { return _diamond; }
    int getPower() const { return _power; }
    int getGoldCard() const { return _goldCard; }
    int getDiamondCard() const { return _diamondCard; }
    int getMissionType() const { return _type; }
    Condition getCondition() const { return _condition; }
    int getConditionP1() const { return _target; }
    int getRequirePlayerLevel() const { return _playerLevel; }
    std::string getTypeName() const { return _typeName; }
    std::string getAchieveStageIntro() const { return _stageIntro; }
    std::string getAchieveStagePic() const { return _stagePic; }
    std::string getContentIntro() const { return _contentIntro; }

    // The amount of the first positive reward in the order coin, gold,
    // diamond, energy, gold tickets, diamond tickets; 0 for none.
    int getRewardNum() const;
    // The icon of the first positive reward in the order gold, diamond, coin,
    // energy, gold tickets, diamond tickets; "" for none. The two orders differ
    // on purpose: a row with coin and gold shows the coin amount by the gold icon.
    std::string getMissionIcon() const;

private:
    int _id = -1;
    int _coin = -1;
    int _diamond = -1;
    int _gold = -1;
    int _power = -1;
    int _goldCard = -1;
    int _diamondCard = -1;
    int _type = 1;
    Condition _condition = 1;
    int _target = -1;
    int _playerLevel = 1;
    std::string _typeName;
    std::string _stageIntro;
    std::string _stagePic;
    std::string _contentIntro;
};
