// The free store's per-item video progress as the hub's daily reset reaches
// it: an item's watched count, its next reward prop and its claimed flag,
// stored under the item's name. The table of items, the prop draws of the two
// prop-paying items and the claims come with the free store.
#pragma once

#include <string>

#include "TessoFramework/SingleTon.h"

class AdsRewardDataManager : public SingleTon<AdsRewardDataManager> {
public:
    // The item key: "ADS_REWARD_ITEM_PREFIX_" + name.
    static std::string itemKey(const std::string& name);

    // The watched count back to 0 and the next reward prop drawn again (for
    // an item that pays no prop, the empty id); one flush.
    void clearCurrentRewardItemData(const std::string& name);
    // The claimed flag under "get_reward_" + name, flushed.
    void setGetReward(const std::string& name, bool claimed);

private:
    friend class SingleTon<AdsRewardDataManager>;
    AdsRewardDataManager() = default;
};
