/*
 * Holds the reward items read from a CSV table in memory and the player's progress on them in
 * UserDefault. The constructor loads the table; the progress methods never look at it and build
 * their keys from the item name. The setters flush after writing, so a caller that needs several
 * changes stored together opens a UserDefault::Batch around them, as AdsRewardLayer::claim does.
 * The prop of the next claim is drawn in advance and stored, so asking again returns the same one
 * until the item is cleared.
 */
#include "Welfare/AdsRewardDataManager.h"

#include <cstdlib>
#include <utility>

#include "TessoFramework/CSVParse.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

namespace {

// Joined to itemKey, giving for example "ADS_REWARD_ITEM_PREFIX_FreePower_COUNT_SUFIX". The
// spelling is part of the saved data: changing it would leave stored progress unread.
constexpr const char* kCountSuffix = "_COUNT_SUFIX";
constexpr const char* kRewardIdSuffix = "_REWARD_ID_SUFIX";
constexpr const char* kClaimedPrefix = "get_reward_";

PropList propsOfRarity(int rarity) {
    PropList all;
    PropManager::getInstance()->getAllProps(all);
    PropList pool;
    for (Prop* prop : all)
        if (static_cast<int>(prop->getRarity()) == rarity) pool.pushBack(prop);
    return pool;
}

engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

}  // namespace

std::string AdsRewardDataManager::itemKey(const std::string& name) { return "ADS_REWARD_ITEM_PREFIX_" + name; }

AdsRewardDataManager::AdsRewardDataManager() { loadTable(); }

void AdsRewardDataManager::loadTable() {
    _items.clear();
    tessoFramework::CSVParse* table = tessoFramework::CSVParse::create(kTable, false);
    if (!table) {
        engine::log("AdsRewardDataManager: no items loaded from %s", kTable);
        return;
    }
    // Row 0 is skipped, so a table of 5 rows gives 4 items.
    for (unsigned row = 1; row < table->getRows(); ++row) {
        auto* item = new AdsRewardItemData();
        item->initFromParser(table, static_cast<int>(row));
        _items.pushBack(item);
        // Drops the reference from new; the vector keeps its own, and without this the item would
        // outlive a reload.
        item->release();
    }
}

// The loop runs on after a match, which is how a later row wins. The pointer belongs to _items, so
// it must not be kept across loadTable, which clears them.
AdsRewardItemData* AdsRewardDataManager::getRewardItem(const std::string& name) const {
    AdsRewardItemData* found = nullptr;
    for (AdsRewardItemData* item : _items)
        if (item->getName() == name) found = item;
    return found;
}

std::vector<std::string> AdsRewardDataManager::getRewardItemName() const {
    std::vector<std::string> names;
    for (AdsRewardItemData* item : _items) names.push_back(item->getName());
    return names;
}

// Names not listed, such as "FreeThreeStar", give an empty path, on which AdsRewardLayer leaves
// the card's picture as it is.
std::string AdsRewardDataManager::getRewardItemIcon(const std::string& name) {
    if (name == "FreeLuckyPack" || name == "FreePower") return "ui_public/icon/power.png";
    if (name == "FreeGold1" || name == "FreeGold2") return "ui_public/icon/gold.png";
    if (name == "FreeDiamond1" || name == "FreeDiamond2") return "ui_public/icon/diamond.png";
    if (name == "FreePetFood1" || name == "FreePetFood2") return "ui_public/icon/pet_food.png";
    if (name == "FreeClotheCoin") return "ui_public/icon/currency.png";
    return "";
}

// The stored keys derive from the name alone, so a name missing from the
// table (the daily reset names "FreeLuckyPack" whatever the table holds)
// still keeps its progress.
int AdsRewardDataManager::getItemCurrentCount(const std::string& name) const {
    return settings()->getIntegerForKey(itemKey(name) + kCountSuffix, 0);
}

void AdsRewardDataManager::increaseItemSuccessCount(const std::string& name, int n) {
    settings()->setIntegerForKey(itemKey(name) + kCountSuffix, getItemCurrentCount(name) + n);
    settings()->flush();
}

// A stored empty id looks the same as none, so an item without a pool goes through the draw on
// each call and gets "" again.
std::string AdsRewardDataManager::getRewardProductID(const std::string& name) {
    const std::string stored = settings()->getStringForKey(itemKey(name) + kRewardIdSuffix, "");
    return stored.empty() ? randomNextRewardProductID(name) : stored;
}

std::string AdsRewardDataManager::randomNextRewardProductID(const std::string& name) {
    if (name == "FreeGold" || name == "FreeDiamond") return "";
    std::string result;
    if (name == "FreeThreeStar" || name == "FreeFiveStar") {
        PropList pool = name == "FreeThreeStar" ? FreeThreeStarProp() : FreeFiveStarProp();
        if (pool.empty()) {
            engine::log("AdsRewardDataManager: no prop to draw for %s; its claims pay currencies only",
                        name.c_str());
        } else {
            // Fisher-Yates from the game's one random source: every prop equally likely.
            std::vector<Prop*> order(pool.begin(), pool.end());
            // size() - 1 would wrap round on an empty vector; the pool test above rules that out.
            // With 4 props i runs 3, 2, 1 and the partner comes from 0..3, 0..2 and 0..1.
            for (size_t i = order.size() - 1; i > 0; --i)
                std::swap(order[i], order[static_cast<size_t>(lrand48()) % (i + 1)]);
            result = std::to_string(order.front()->getId());
        }
    }
    // An empty result is written too, replacing an id left from an earlier draw.
    settings()->setStringForKey(itemKey(name) + kRewardIdSuffix, result);
    settings()->flush();
    return result;
}

PropList AdsRewardDataManager::FreeThreeStarProp() const { return propsOfRarity(3); }

PropList AdsRewardDataManager::FreeFiveStarProp() const { return propsOfRarity(5); }

// Overwrites the stored prop id, so a claim must read getRewardProductID before calling this.
void AdsRewardDataManager::clearCurrentRewardItemData(const std::string& name) {
    settings()->setIntegerForKey(itemKey(name) + kCountSuffix, 0);
    settings()->flush();
    randomNextRewardProductID(name);
}

void AdsRewardDataManager::setGetReward(const std::string& name, bool claimed) {
    settings()->setBoolForKey(kClaimedPrefix + name, claimed);
    settings()->flush();
}

bool AdsRewardDataManager::getGetReward(const std::string& name) const {
    return settings()->getBoolForKey((kClaimedPrefix + name).c_str(), false);
}
