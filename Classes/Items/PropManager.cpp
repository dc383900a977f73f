#include "Items/PropManager.h"

#include <algorithm>

#include "Activities/ActivityManager.h"
#include "Items/RecordTable.h"
#include "platform/core/Log.h"

namespace {

const char kClotheTable[] = "config/clothe.csv";

// Sorts by `order`, ties by ascending id, and fills `out`.
template <class Compare>
void emitSorted(std::vector<Prop*>& rows, Compare order, PropList& out) {
    std::sort(rows.begin(), rows.end(), sortByID);
    std::stable_sort(rows.begin(), rows.end(), order);
    for (Prop* prop : rows) out.pushBack(prop);
}

bool contains(const std::vector<SORT>& sorts, SORT sort) {
    return std::find(sorts.begin(), sorts.end(), sort) != sorts.end();
}

bool isOwned(const Prop* prop) { return prop->getCounts() >= 1; }

// Hidden until the activity it comes from has started.
bool isHiddenActivityItem(const Prop* prop) {
    return prop->isActivityOnly() &&
           !ActivityManager::getInstance()->isCurTimeReachActivityStartTime(prop->getActivityId());
}

}  // namespace

PropManager* PropManager::getInstance() {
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
    for (const auto& entry : _props)
        if (entry.second->getSort() != SORT_SUIT && isOwned(entry.second)) ++count;
    return count;
}

void PropManager::getAllProps(PropList& out) const {
    out.clear();
    std::vector<Prop*> rows;
    for (const auto& entry : _props)
        if (entry.second->getSort() != SORT_SUIT) rows.push_back(entry.second);
    emitSorted(rows, sortByID, out);
}

void PropManager::getProps(PropList& out, SORT sort) const {
    out.clear();
    std::vector<Prop*> rows;
    for (const auto& entry : _props)
        if (entry.second->getSort() == sort) rows.push_back(entry.second);
    emitSorted(rows, sortByID, out);
}

void PropManager::getPropsByRarity(PropList& out, const std::vector<SORT>& sorts) const {
    out.clear();
    std::vector<Prop*> rows;
    for (const auto& entry : _props) {
        Prop* prop = entry.second;
        if (contains(sorts, prop->getSort()) && !isHiddenActivityItem(prop)) rows.push_back(prop);
    }
    emitSorted(rows, sortByRarityDown, out);
}

void PropManager::getOwnedPropsByRarity(PropList& out, Rarity rarity) const {
    out.clear();
    std::vector<Prop*> rows;
    for (const auto& entry : _props)
        if (entry.second->getRarity() == rarity && entry.second->getCounts() >= 2) rows.push_back(entry.second);
    emitSorted(rows, sortByRarityUp, out);
}

void PropManager::getClothStoreProps(PropList& out, int stage, const std::vector<SORT>& sorts) const {
    out.clear();
    std::vector<Prop*> rows;
    for (const auto& entry : _props) {
        Prop* prop = entry.second;
        const int limit = prop->getStoreChapterLimit();
        if (!prop->isStoreItem() || limit == -1 || limit > stage) continue;
        for (SORT sort : sorts)
            if (sort == prop->getSort()) rows.push_back(prop);
    }
    emitSorted(
        rows,
        [](Prop* a, Prop* b) {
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
        if (!prop->isStoreItem() || prop->getStoreChapterLimit() != stage) continue;
        for (SORT sort : sorts)
            if (sort == prop->getSort()) rows.push_back(prop);
    }
    emitSorted(rows, sortByRarityDown, out);
}

void PropManager::getOwnedProps(PropList& out, SORT sort) const {
    out.clear();
    std::vector<Prop*> rows;
    for (const auto& entry : _props)
        if (entry.second->getSort() == sort && isOwned(entry.second)) rows.push_back(entry.second);
    emitSorted(rows, sortByID, out);
}

void PropManager::getOwnedPropsByAttribute(PropList& out, SORT sort, StyleFeature feature) {
    setAttributeToSort(feature);
    out.clear();
    std::vector<Prop*> rows;
    for (const auto& entry : _props)
        if (entry.second->getSort() == sort && isOwned(entry.second)) rows.push_back(entry.second);
    emitSorted(rows, sortByAttribute, out);
}

void PropManager::getOwnedSortPropsByRarity(PropList& out, SORT sort) const {
    out.clear();
    std::vector<Prop*> rows;
    for (const auto& entry : _props)
        if (entry.second->getSort() == sort && isOwned(entry.second)) rows.push_back(entry.second);
    emitSorted(rows, sortByRarityDown, out);
}
