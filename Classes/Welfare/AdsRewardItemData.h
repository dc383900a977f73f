// One offer of the free store, a row of "config/AdsRewardConfig.csv": the
// videos to watch (target), what a claim pays and whether it can be claimed
// only once. Read once by AdsRewardDataManager.
#pragma once

#include <string>

#include "TessoFramework/ConfigBase.h"

class AdsRewardItemData : public ConfigBase {
public:
    AdsRewardItemData() = default;
    ~AdsRewardItemData() override = default;

    void initFromParser(tessoFramework::CSVParse* parser, int row) override;
    // The prefix of every stored key of the item: "ADS_REWARD_ITEM_PREFIX_" + name.
    virtual std::string getKey() const;

    std::string getName() const { return _name; }
    std::string getNameCN() const { return _nameCN; }
    std::string getDescription() const { return _description; }
    int getTarget() const { return _target; }
    // The number shown on the card; claims pay the currency columns.
    int getRewardCount() const { return _rewardCount; }
    int getRewardGold() const { return _gold; }
    int getRewardDiamond() const { return _diamond; }
    int getRewardCoin() const { return _coin; }
    int getRewardFood() const { return _food; }
    int getRewardPower() const { return _power; }
    // Non-zero: claimed once, then gone.
    int getLimit() const { return _limit; }

private:
    std::string _name;
    std::string _nameCN;
    std::string _description;
    int _target = 0;
    int _rewardCount = 0;
    int _gold = 0;
    int _diamond = 0;
    int _coin = 0;
    int _food = 0;
    int _power = 0;
    int _limit = 0;
};
