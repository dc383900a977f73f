/*
 * Keeps the worn record, a map from clothing kind to item id, and sets the manager's starting
 * state: empty record, empty outfit cache and the count from the stored settings. The cache fills
 * later, in readAllDIYs.
 */
#include "DressUp/RoleClothingManager.h"

#include "Items/PropManager.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

const char* const DIY_SAVED_KEY = "diy_key_";
const char* const DIY_NAME_KEY = "diy_key_name_";
const char* const DIY_DIRTY_KEY = "diy_key_dirty_";
const char* const DIY_COUNTS_KEY = "diy_counts";

RoleClothingManager::RoleClothingManager() { resetForTesting(); }

RoleClothingManager::~RoleClothingManager() { clearCachedDIYs(); }

void RoleClothingManager::resetForTesting() {
    clearAllData();
    clearCachedDIYs();
    _diyCount = engine::UserDefault::getInstance()->getIntegerForKey(DIY_COUNTS_KEY, 0);
    // Only the member is corrected; the stored number stays until updateDIYCountsUD next runs.
    if (_diyCount < 0) {
        engine::log("RoleClothingManager: stored %s is %d; reading it as 0", DIY_COUNTS_KEY, _diyCount);
        _diyCount = 0;
    }
}

void RoleClothingManager::holdClothing(SORT kind, int propId) { _record[kind] = propId; }

void RoleClothingManager::eraseClothing(SORT kind) { _record.erase(kind); }

// Uses find because operator[] would insert the asked kind, and saveDIYLocalization tests whether
// the record is empty.
int RoleClothingManager::getClothingPropId(SORT kind) const {
    const auto it = _record.find(kind);
    return it != _record.end() ? it->second : 0;
}

void RoleClothingManager::clearAllData() { _record.clear(); }

bool RoleClothingManager::isKnownPropId(int id, const char* store) {
    if (PropManager::getInstance()->getDecorationProp(id)) return true;
    engine::log("RoleClothingManager: %s names item %d, which the clothes table lacks; skipped", store, id);
    return false;
}
