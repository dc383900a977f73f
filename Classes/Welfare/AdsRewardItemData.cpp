/*
 * Fills one reward item from a table row, finding the columns by name, so their order in the table
 * does not matter.
 */
#include "Welfare/AdsRewardItemData.h"

#include "TessoFramework/CSVParse.h"

void AdsRewardItemData::initFromParser(tessoFramework::CSVParse* parser, int row) {
    const unsigned r = static_cast<unsigned>(row);
    auto number = [parser, r](const char* column) { return stringToInt(parser->getDatas(r, column)); };
    _name = parser->getDatas(r, "name");
    _nameCN = parser->getDatas(r, "namecn");
    _description = parser->getDatas(r, "description");
    _target = number("target");
    _rewardCount = number("rewardcount");
    _gold = number("gold");
    _diamond = number("diamond");
    _coin = number("coin");
    _food = number("food");
    _power = number("power");
    _limit = number("limit");
}

// Must stay equal to AdsRewardDataManager::itemKey, which spells the same prefix separately.
std::string AdsRewardItemData::getKey() const { return "ADS_REWARD_ITEM_PREFIX_" + _name; }
