/*
 * Keeps the clothes rows in a map by id and answers each list query by scanning the whole map,
 * filtering and sorting into the caller's list. Results are not cached, so a query sees the owned
 * counts of that moment. Most queries pass a filter and an order to selectSorted; the two store
 * queries collect their rows by hand, since a row may have to appear more than once. Sorting by
 * attribute also depends on a field of the manager that the order function reads back through
 * getInstance.
 */
#include "Items/PropManager.h"

#include <algorithm>

#include "Activities/ActivityManager.h"
#include "Items/RecordTable.h"
#include "platform/core/Log.h"

namespace {

const char kClotheTable[] = "config/clothe.csv";

bool contains(const std::vector<SORT>& sorts, SORT sort) {
    return std::find(sorts.begin(), sorts.end(), sort) != sorts.end();
}

bool isOwned(const Prop* prop) { return prop->getCounts() >= 1; }

// Hidden until the activity it comes from has started.
bool isHiddenActivityItem(const Prop* prop) {
    // The activity is asked only for items whose approach is exactly 128; an item with 129, also
    // sold in the store, is never hidden here.
    return prop->isActivityOnly() &&
           !ActivityManager::getInstance()->isCurTimeReachActivityStartTime(prop->getActivityId());
}

// Owned items of one sort.
auto ownedOfSort(SORT sort) {
    // The kind is captured by value because the returned filter outlives this function's
    // parameter.
    return [sort](const Prop* prop) { return prop->getSort() == sort && isOwned(prop); };
}

}  // namespace

PropManager* PropManager::getInstance() {
    // The initialiser runs once and finishes loading before any caller gets the pointer. Nothing
    // reached from loadProps may call getInstance, as that would re-enter this initialisation.
    static PropManager* instance = [] {
        PropManager* manager = new PropManager();
        manager->loadProps();
        return manager;
    }();
    return instance;
}

PropManager::~PropManager() { releaseRecords(_props); }

void PropManager::loadProps() { loadRecords(kClotheTable, _props); }

Prop* PropManager::getPropConfig(int id) {
    DecorationProp* prop = getDecorationProp(id);
    if (!prop) engine::log("cannot find prop config with id = %d", id);
    return prop;
}

DecorationProp* PropManager::getDecorationProp(int id) const {
    const auto it = _props.find(id);
    return it != _props.end() ? it->second : nullptr;
}

bool PropManager::updatePropCount(int id, int n) {
    Prop* prop = getPropConfig(id);
    return prop && prop->updateCounts(n);
}

int PropManager::getOwnedPorpsCount() const {
    int count = 0;
    // Counts rows, not copies: an item owned five times adds one.
    for (const auto& entry : _props)
        if (entry.second->getSort() != SORT_SUIT && isOwned(entry.second)) ++count;
    return count;
}

void PropManager::getAllProps(PropList& out) const {
    selectSorted(_props, [](const Prop* p) { return p->getSort() != SORT_SUIT; }, sortByID, out);
}

void PropManager::getProps(PropList& out, SORT sort) const {
    selectSorted(_props, [sort](const Prop* p) { return p->getSort() == sort; }, sortByID, out);
}

void PropManager::getPropsByRarity(PropList& out, const std::vector<SORT>& sorts) const {
    selectSorted(
        _props, [&sorts](const Prop* p) { return contains(sorts, p->getSort()) && !isHiddenActivityItem(p); },
        sortByRarityDown, out);
}

void PropManager::getOwnedPropsByRarity(PropList& out, Rarity rarity) const {
    // With a single rarity let through, the order finds all rows equal, so they come out by
    // ascending id.
    selectSorted(
        _props, [rarity](const Prop* p) { return p->getRarity() == rarity && p->getCounts() >= 2; }, sortByRarityUp,
        out);
}

void PropManager::getClothStoreProps(PropList& out, int stage, const std::vector<SORT>& sorts) const {
    out.clear();
    std::vector<Prop*> rows;
    for (const auto& entry : _props) {
        Prop* prop = entry.second;
        const int limit = prop->getStoreChapterLimit();
        // A limit of 5 passes at stages 5 and 6 but not at 4. The test for -1 is separate because
        // -1 is not above any normal stage and would otherwise pass.
        if (!prop->isStoreItem() || limit == -1 || limit > stage) continue;
        // There is no break after a match, so listing a kind twice yields its items twice.
        for (SORT sort : sorts)
            if (sort == prop->getSort()) rows.push_back(prop);
    }
    emitSorted(
        rows,
        [](Prop* a, Prop* b) {
            // Ownership decides only when it differs; otherwise rarity does, which keeps the order
            // consistent for sorting.
            if (isOwned(a) != isOwned(b)) return !isOwned(a);
            return sortByRarityDown(a, b);
        },
        out);
}

void PropManager::getPropsBySubChapterId(PropList& out, int stage, const std::vector<SORT>& sorts) const {
    out.clear();
    std::vector<Prop*> rows;
    for (const auto& entry : _props) {
        Prop* prop = entry.second;
        // A limit of -1 means "never in the store", even when the stage asked for is -1.
        const int limit = prop->getStoreChapterLimit();
        if (!prop->isStoreItem() || limit == -1 || limit != stage) continue;
        for (SORT sort : sorts)
            if (sort == prop->getSort()) rows.push_back(prop);
    }
    emitSorted(rows, sortByRarityDown, out);
}

void PropManager::getOwnedProps(PropList& out, SORT sort) const {
    selectSorted(_props, ownedOfSort(sort), sortByID, out);
}

void PropManager::getOwnedPropsByAttribute(PropList& out, SORT sort, StyleFeature feature) {
    // Must come before the sort, because sortByAttribute takes no feature and reads this setting
    // instead. The value stays set after the call.
    setAttributeToSort(feature);
    selectSorted(_props, ownedOfSort(sort), sortByAttribute, out);
}

void PropManager::getOwnedSortPropsByRarity(PropList& out, SORT sort) const {
    selectSorted(_props, ownedOfSort(sort), sortByRarityDown, out);
}
