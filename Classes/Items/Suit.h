// A suit: a named set of clothing items the player collects, one row of
// "config/suit_config.csv". Owning a copy of every part completes it (the
// suit manager computes that from the owned counts). Parts marked with a
// recipe are made in the design centre.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Items/PropTypes.h"
#include "TessoFramework/ConfigBase.h"

// How a suit is obtained ("suit_get").
enum SuitGetWay : int32_t {
    SUIT_GET_PK = 1,
    SUIT_GET_DESIGN = 2,
    SUIT_GET_ACTIVITY = 6,
};

class Suit : public ConfigBase {
public:
    // The thirteen part columns in the order a row is read (not the SORT order).
    static constexpr int kPartCount = 13;
    static const char* const kPartNames[kPartCount];

    Suit() = default;
    ~Suit() override = default;

    void initFromParser(tessoFramework::CSVParse* table, int row) override;

    int getId() const { return _id; }
    std::string getName() const;
    std::string getKindName() const;
    // The collection group; kinds 3, 4 and 6 have missions.
    int getSuitBelongKind() const { return _kind; }
    int getGold() const { return _gold; }
    int getDiamond() const { return _diamond; }
    std::vector<int> getSuitPartsID() const { return _partIds; }
    // Designable part item id -> recipe id of the make-suit table.
    std::map<int, int> getSuitPartsMap() const { return _designPairs; }
    std::string getSuitNameRes() const { return _nameRes; }
    std::string getSuitFullRes() const { return _fullRes; }
    std::string getSuitHalfRes() const { return _halfRes; }
    std::string getSuitKindRes() const { return _kindRes; }
    // Designable kinds in the order the design screen shows them.
    std::vector<int> getSuitOrder() const { return _order; }
    int getSuitGet() const { return _getWay; }
    int getDesignSuitUnlockChapterId() const { return _unlockChapter; }

    // The designable item of a part column; 0 when the column holds no
    // designable part, -1 for a text that names no part.
    int getSuitPartId(const std::string& partName);

    // Sum of the parts' total scores, or of their weights in one feature;
    // parts without an item row add nothing.
    int getSuitScore();
    int getSuitScore(StyleFeature feature);

private:
    int _id = -1;
    int _name = 0;
    std::string _nameRes;
    int _kindName = 0;
    int _kind = 0;
    int _gold = 0;
    int _diamond = 0;
    std::map<int, int> _designPairs;
    std::vector<int> _partIds;
    std::string _fullRes;
    std::string _halfRes;
    std::string _kindRes;
    std::vector<int> _order;
    std::vector<int> _partSlots;
    int _getWay = 0;
    int _unlockChapter = 1;
};
