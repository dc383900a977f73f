#include "Items/Prop.h"

#include <cstdint>
#include <limits>

#include "Items/SuitManager.h"
#include "Items/TableCells.h"
#include "Missions/MissionManager.h"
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
    using tablecells::readInt;
    using tablecells::readText;
    _id = readInt(table, row, "id");
    _name = readInt(table, row, "name");
    _introduction = readInt(table, row, "introduction");
    _sort = readInt(table, row, "sort");
    _rarity = readInt(table, row, "rarity");
    _subSort = readInt(table, row, "sub_sort");
    _approach = readInt(table, row, "approach_way");
    _activityId = readInt(table, row, "activity_kind");
    _gold = readInt(table, row, "gold");
    _diamond = readInt(table, row, "diamond");
    _coin = readInt(table, row, "coin");
    _suitId = readInt(table, row, "suit_id");
    _storeLimit = readInt(table, row, "store_limit");
    _sellGem = readInt(table, row, "sellGem");
    _sellGold = readInt(table, row, "sellGold");
    if (_subSort == 0) _subSort = _sort;

    const std::string chapters = readText(table, row, "chaper_limit");
    if (!chapters.empty()) _chapterLimits = tablecells::pieces(chapters);

    const std::string idText = std::to_string(_id);
    const std::string paths = readText(table, row, "paths");
    if (paths.empty())
        _assetPaths.assign(1, res_prefix + idText + ".png");
    else
        _assetPaths = tablecells::pieces(paths);

    const std::string icon = readText(table, row, "icon_path");
    _iconPath = icon.empty() ? icon_prefix + idText + ".png" : icon;

    _counts = engine::UserDefault::getInstance()->getIntegerForKey(idText, 0);

    for (int id : collisionList(readText(table, row, "collision_id"))) _collisionIds.push_back(id);
    for (int sort : collisionList(readText(table, row, "collision_sort"))) _collisionSorts.push_back(sort);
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
