// One point reward of an activity, one data row of
// "config/activity_reward_cfg.csv". Reward k of an activity (in reward-id
// order, from 1) needs the sum of the steps of rewards 1 to k.
#pragma once

#include <cstdint>

#include "Activities/Activity.h"
#include "TessoFramework/ConfigBase.h"

class ActivityReward : public ConfigBase {
public:
    ActivityReward() = default;
    ~ActivityReward() override = default;

    void initFromParser(tessoFramework::CSVParse* parser, int row) override;

    int getId() const { return _id; }
    ActivityID getActivityId() const { return _activityId; }
    // Points this reward's step adds to the thresholds.
    int getConvertNum() const { return _convertNumber; }
    // The prop the reward grants.
    int getConvertPropId() const { return _convertPropId; }

private:
    int32_t _id = 0;
    ActivityID _activityId = 0;
    int32_t _convertNumber = 0;
    int32_t _convertPropId = -1;
};
