// One clothing item of the catalogue: a row of "config/clothe.csv". The rows
// are read once by PropManager and kept for the life of the process; the only
// thing that changes is how many copies the player owns, which lives in the
// stored settings under the item's decimal id and changes through updateCounts.
#pragma once

#include <string>
#include <vector>

#include "Items/PropTypes.h"
#include "TessoFramework/ConfigBase.h"

// Prefixes of the default picture paths of a row with empty path cells.
extern std::string res_prefix;
extern std::string icon_prefix;

// Stored count of first copies ever obtained.
inline constexpr char KEY_CLOTH_KIND[] = "key_cloth_kind";

class Prop : public ConfigBase {
public:
    Prop() = default;
    ~Prop() override = default;

    // Fills the record from a data row of the clothes table and reads the
    // owned count from the stored settings.
    void initFromParser(tessoFramework::CSVParse* table, int row) override;

    // Adds n copies (negative takes copies away) and stores the count. A
    // change that would leave fewer than zero copies is refused: it logs,
    // stores nothing and answers false. The first copy of an item raises
    // "key_cloth_kind", sends "Get_Clothe" and reports an obtained item; an
    // item of an incomplete suit reports the suit's collection progress once
    // the new count is stored. The count and the first-copy tally reach the
    // file in one commit.
    virtual bool updateCounts(int n);

    int getId() const { return _id; }
    // The localised name, as a new string.
    std::string getName() const;
    int getIntroductionId() const { return _introduction; }
    SORT getSort() const { return static_cast<SORT>(_sort); }
    int getSubSort() const { return _subSort; }
    Rarity getRarity() const { return static_cast<Rarity>(_rarity); }
    int getApproachType() const { return _approach; }
    int getActivityId() const { return _activityId; }
    int getGoldNeed() const { return _gold; }
    int getDiamondNeed() const { return _diamond; }
    int getCoinNeed() const { return _coin; }
    int getCounts() const { return _counts; }
    int getSuitId() const { return _suitId; }
    // Lowest stage from which the item is in the clothes store; -1 never.
    int getStoreChapterLimit() const { return _storeLimit; }
    int getResolveGold() const { return _sellGold; }
    int getResolveDiamond() const { return _sellGem; }
    std::vector<std::string> getChapterLimits() const { return _chapterLimits; }
    const std::vector<std::string>& getAssetPaths() const { return _assetPaths; }
    std::string getIconPath() const { return _iconPath; }
    std::vector<int> getCollisionIds() const { return _collisionIds; }
    std::vector<int> getCollisionSorts() const { return _collisionSorts; }

    // Sold in the clothes store (approach bit 1 or 2).
    bool isStoreItem() const { return (_approach & (APPROACH_STORE | APPROACH_STORE_2)) != 0; }
    // Obtained only in an activity (approach bits exactly 128).
    bool isActivityOnly() const { return _approach == APPROACH_ACTIVITY; }

private:
    // Sends the analytics event and the mission report of a first copy.
    void countFirstCopy();

    int _id = -1;
    int _name = -1;
    int _introduction = 0;
    int _sort = 1;
    int _subSort = 0;
    int _rarity = 1;
    int _approach = 1;
    int _activityId = 0;
    int _gold = 0;
    int _diamond = 0;
    int _coin = 0;
    int _counts = 0;
    int _suitId = 0;
    int _storeLimit = -1;
    int _sellGold = 0;
    int _sellGem = 0;
    std::vector<std::string> _chapterLimits;
    std::vector<std::string> _assetPaths;
    std::string _iconPath;
    std::vector<int> _collisionIds;
    std::vector<int> _collisionSorts;
};
