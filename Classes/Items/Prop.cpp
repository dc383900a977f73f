#include "Items/Prop.h"

#include <cstdint>
#include <limits>

#include "Items/SuitManager.h"
#include "Items/TableCells.h"
#include "Missions/MissionManager.h"
#include "TessoFramework/TableColumns.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "TessoFramework/Localization.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

std::string res_prefix = "";
std::string icon_prefix = "dress/icon/";

namespace {

// Mission condition of an obtained item.
constexpr Condition kConditionGetItem = 12;

// A list cell of one character or less (a lone id digit or a stray comma)
// holds no ids.
std::vector<int> collisionList(const std::string& cell) {
    if (cell.size() <= 1) return {};
    return tablecells::intPieces(cell);
}

}  // namespace

void Prop::initFromParser(tessoFramework::CSVParse* table, int row) {
    enum Column {
        kId, kName, kIntroduction, kSort, kRarity, kSubSort, kApproach, kActivity, kGold, kDiamond, kCoin, kSuitId,
        kStoreLimit, kSellGem, kSellGold, kChapters, kPaths, kIcon, kCollisionIds, kCollisionSorts, kColumnCount
    };
    static tessoFramework::TableColumns columns = {
        "id", "name", "introduction", "sort", "rarity", "sub_sort", "approach_way", "activity_kind", "gold",
        "diamond", "coin", "suit_id", "store_limit", "sellGem", "sellGold", "chaper_limit", "paths", "icon_path",
        "collision_id", "collision_sort"};
    columns.resolve(table);
    auto readInt = [&](Column c) { return columns.integer(table, row, c); };
    auto readText = [&](Column c) { return std::string(columns.text(table, row, c)); };
    _id = readInt(kId);
    _name = readInt(kName);
    _introduction = readInt(kIntroduction);
    _sort = readInt(kSort);
    _rarity = readInt(kRarity);
    _subSort = readInt(kSubSort);
    _approach = readInt(kApproach);
    _activityId = readInt(kActivity);
    _gold = readInt(kGold);
    _diamond = readInt(kDiamond);
    _coin = readInt(kCoin);
    _suitId = readInt(kSuitId);
    _storeLimit = readInt(kStoreLimit);
    _sellGem = readInt(kSellGem);
    _sellGold = readInt(kSellGold);
    if (_subSort == 0) _subSort = _sort;

    const std::string chapters = readText(kChapters);
    if (!chapters.empty()) _chapterLimits = tablecells::pieces(chapters);

    const std::string idText = std::to_string(_id);
    const std::string paths = readText(kPaths);
    if (paths.empty())
        _assetPaths.assign(1, res_prefix + idText + ".png");
    else
        _assetPaths = tablecells::pieces(paths);

    const std::string icon = readText(kIcon);
    _iconPath = icon.empty() ? icon_prefix + idText + ".png" : icon;

    _counts = engine::UserDefault::getInstance()->getIntegerForKey(idText, 0);

    for (int id : collisionList(readText(kCollisionIds))) _collisionIds.push_back(id);
    for (int sort : collisionList(readText(kCollisionSorts))) _collisionSorts.push_back(sort);
}

std::string Prop::getName() const { return SingleTon<tessoFramework::Localization>::getInstance()->getString(_name); }

bool Prop::updateCounts(int n) {
    const int64_t next = static_cast<int64_t>(_counts) + n;
    // Taking away copies the player does not have would leave a debt that
    // later rewards silently pay off; such a call is a caller's fault.
    if (next < 0 || next > std::numeric_limits<int32_t>::max()) {
        engine::log("Prop::updateCounts: refused to change the count %d of prop %d by %d", _counts, _id, n);
        return false;
    }
    // The count and the first-copy tally reach the file together.
    engine::UserDefault::Batch batch;
    // Only a gain from none to at least one is a first copy.
    if (_counts <= 0 && next >= 1) countFirstCopy();

    // The suit test sees the counts as they were before this change, the
    // report comes after the store so the mission check counts this copy.
    SuitManager* suits = _suitId != 0 ? SuitManager::getInstance() : nullptr;
    Suit* incomplete = suits ? suits->findIncompleteSuit(_suitId) : nullptr;

    _counts = static_cast<int>(next);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(std::to_string(_id), _counts);
    settings->flush();

    if (incomplete) suits->reportSuitCollect(incomplete);
    return true;
}

void Prop::countFirstCopy() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const int kinds = settings->getIntegerForKey(KEY_CLOTH_KIND, 0) + 1;
    settings->setIntegerForKey(KEY_CLOTH_KIND, kinds);
    settings->flush();
    RXAnalysis::getInstance()->sendEvent("Get_Clothe", std::to_string(kinds));
    MissionManager::getInstance()->finishMission(kConditionGetItem, 1);
}
