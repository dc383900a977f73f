#include "Welfare/AdsRewardDataManager.h"

#include "platform/storage/UserDefault.h"

std::string AdsRewardDataManager::itemKey(const std::string& name) { return "ADS_REWARD_ITEM_PREFIX_" + name; }

void AdsRewardDataManager::clearCurrentRewardItemData(const std::string& name) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(itemKey(name) + "_COUNT_SUFIX", 0);
    // No item drawn from a prop pool is known yet, and every other item's
    // draw is the empty id.
    settings->setStringForKey(itemKey(name) + "_REWARD_ID_SUFIX", std::string());
    settings->flush();
}

void AdsRewardDataManager::setGetReward(const std::string& name, bool claimed) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey("get_reward_" + name, claimed);
    settings->flush();
}
