// The free store's offers and the player's progress on each: the table
// "config/AdsRewardConfig.csv" in its order, and per item name the videos
// watched since the last claim, the claimed flag of a once-only item and the
// prop the next claim pays ("FreeThreeStar" and "FreeFiveStar" draw one).
// The ad-reward list reads and changes it; the hub's daily reset starts
// "FreeLuckyPack" afresh every day.
#pragma once

#include <string>
#include <vector>

#include "Items/PropManager.h"
#include "TessoFramework/SingleTon.h"
#include "Welfare/AdsRewardItemData.h"
#include "platform/core/RefVector.h"

class AdsRewardDataManager : public SingleTon<AdsRewardDataManager> {
public:
    static constexpr const char* kTable = "config/AdsRewardConfig.csv";

    // The item key: "ADS_REWARD_ITEM_PREFIX_" + name.
    static std::string itemKey(const std::string& name);

    // (Re)reads the table; a missing table leaves no items (logged).
    void loadTable();

    // The last row of that name, or null.
    AdsRewardItemData* getRewardItem(const std::string& name) const;
    // Every row's name, in table order (a name given twice is listed twice).
    std::vector<std::string> getRewardItemName() const;
    // The card picture by name; "" for a name without one.
    static std::string getRewardItemIcon(const std::string& name);

    int getItemCurrentCount(const std::string& name) const;
    void increaseItemSuccessCount(const std::string& name, int n);
    // The stored prop id of the next claim, drawn and stored when there is none.
    std::string getRewardProductID(const std::string& name);
    // Draws and stores the next prop id: a prop of the item's pool, equally
    // likely each; "" for an item without a pool or with an empty one.
    // "FreeGold" and "FreeDiamond" store nothing.
    std::string randomNextRewardProductID(const std::string& name);
    // Every clothing prop of rarity 3 (5), by id, owned or not.
    PropList FreeThreeStarProp() const;
    PropList FreeFiveStarProp() const;

    // The watched count back to 0 and the next prop drawn again.
    void clearCurrentRewardItemData(const std::string& name);
    // The claimed flag under "get_reward_" + the bare name.
    void setGetReward(const std::string& name, bool claimed);
    bool getGetReward(const std::string& name) const;

private:
    friend class SingleTon<AdsRewardDataManager>;
    AdsRewardDataManager();

    engine::RefVector<AdsRewardItemData> _items;
};
