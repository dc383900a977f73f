/*
 * Keeps the suit and recipe tables in two id maps, loaded on first use, and answers list, count
 * and completion questions from them. The list methods hand a filter and an order to selectSorted,
 * so visibility and completion are worked out at each call from ActivityManager and PropManager.
 * Mission reports come in two steps: findIncompleteSuit yields a suit only while a part is
 * missing, and reportSuitCollect passes its kind on. Besides the maps the only state is the
 * ranking feature, which getOwnedSuit sets and sortBySuitFeature reads back through the singleton.
 */
#include "Items/SuitManager.h"

#include <algorithm>
#include <set>

#include "Activities/ActivityManager.h"
#include "Items/PropManager.h"
#include "Items/RecordTable.h"
#include "Missions/MissionManager.h"

namespace {

const char kSuitTable[] = "config/suit_config.csv";
const char kMakeSuitTable[] = "config/make_suit_config.csv";

// Mission condition of a collected suit of each suit kind that has one.
Condition collectCondition(int kind) {
    switch (kind) {
        case 3: return 9;
        case 4: return 10;
        case 6: return 11;
        // 0 stands for no condition; reportSuitCollect tests for it and then reports nothing.
        default: return 0;
    }
}

}  // namespace

SuitManager* SuitManager::getInstance() {
    // Both tables are loaded inside the initializer of the static, so nothing the loading runs may
    // call getInstance(): entering the initialization again is undefined behaviour.
    static SuitManager* instance = [] {
        SuitManager* manager = new SuitManager();
        manager->loadSuitConfig();
        manager->loadMakeSuitConfig();
        return manager;
    }();
    return instance;
}

SuitManager::~SuitManager() {
    releaseRecords(_suits);
    releaseRecords(_recipes);
}

// A reload releases the old records first, so a Suit pointer taken from getSuit earlier and not
// retained must not be used after it.
void SuitManager::loadSuitConfig() { loadRecords(kSuitTable, _suits); }

void SuitManager::loadMakeSuitConfig() { loadRecords(kMakeSuitTable, _recipes); }

Suit* SuitManager::getSuit(int suitId) const {
    const auto it = _suits.find(suitId);
    return it != _suits.end() ? it->second : nullptr;
}

MakeSuit* SuitManager::getMakeSuitPartData(int recipeId) const {
    const auto it = _recipes.find(recipeId);
    return it != _recipes.end() ? it->second : nullptr;
}

bool SuitManager::isVisible(const Suit* suit) const {
    if (suit->getSuitGet() != SUIT_GET_ACTIVITY) return true;
    // The activity of a suit is that of its whole-suit item row; without the
    // row the suit stays hidden.
    const Prop* row = PropManager::getInstance()->getPropConfig(suit->getId());
    return row && ActivityManager::getInstance()->isCurTimeReachActivityStartTime(row->getActivityId());
}

void SuitManager::getSuits(SuitList& out) const {
    selectSorted(_suits, [this](const Suit* s) { return isVisible(s); }, sortBySuitID, out);
}

void SuitManager::getSuits(SuitList& out, int kind) const {
    selectSorted(
        _suits, [this, kind](const Suit* s) { return s->getSuitBelongKind() == kind && isVisible(s); }, sortBySuitID,
        out);
}

void SuitManager::getSuits(SuitList& out, SuitGetWay way) const {
    // Ties keep ascending ids because emitSorted sorts by id first and then stably by the order
    // given: suits 7 and 3 of chapter 2 and suit 5 of chapter 1 come out as 5, 3, 7.
    selectSorted(
        _suits, [this, way](const Suit* s) { return s->getSuitGet() == way && isVisible(s); },
        way == SUIT_GET_DESIGN ? sortByDesignSuitUnlockChapter : sortBySuitID, out);
}

void SuitManager::getSuitsCollect(SuitList& out, int kind) const {
    SuitList all;
    // Filtering the finished kind list keeps its id order and its visibility rule, which
    // getOwnedSuit does not apply.
    getSuits(all, kind);
    out.clear();
    for (Suit* suit : all)
        if (isFinishClollect(suit)) out.pushBack(suit);
}

void SuitManager::getOwnedSuit(SuitList& out, bool byFeature, StyleFeature feature, bool byTotal) {
    // Has to be stored before the sort, since the comparison function takes no feature and asks
    // the manager for it. The value stays set after the call; without byFeature the earlier one is
    // kept.
    if (byFeature) _ownedSuitFeature = feature;
    // byFeature wins when both flags are true.
    const auto order = byFeature ? sortBySuitFeature : byTotal ? sortBySuitTotalScore : sortBySuitID;
    selectSorted(_suits, [this](const Suit* s) { return isFinishClollect(s); }, order, out);
}

void SuitManager::getSuitParts(engine::RefVector<Prop>& out, int suitId) const {
    out.clear();
    const Suit* suit = getSuit(suitId);
    if (!suit) return;
    PropManager* props = PropManager::getInstance();
    for (int id : suit->getSuitPartsID())
        if (Prop* prop = props->getPropConfig(id)) out.pushBack(prop);
}

int SuitManager::getSuitPartsNum(int suitId) const {
    engine::RefVector<Prop> parts;
    getSuitParts(parts, suitId);
    return static_cast<int>(parts.size());
}

// Counts within the list from getSuitParts, so a part without an item row is neither in this
// number nor in getSuitPartsNum, while isFinishClollect treats it as missing.
int SuitManager::getSuitCollectPartsNum(int suitId) const {
    engine::RefVector<Prop> parts;
    getSuitParts(parts, suitId);
    return static_cast<int>(std::count_if(parts.begin(), parts.end(), [](Prop* p) { return p->getCounts() >= 1; }));
}

std::vector<SORT> SuitManager::getSuitPartsSorts(int suitId) const {
    std::vector<SORT> sorts;
    const Suit* suit = getSuit(suitId);
    if (!suit) return sorts;
    PropManager* props = PropManager::getInstance();
    // One entry per designable part: two parts of the same kind give that kind twice.
    for (const auto& pair : suit->getSuitPartsMap())
        if (const Prop* prop = props->getPropConfig(pair.first)) sorts.push_back(prop->getSort());
    return sorts;
}

int SuitManager::getSuitKindNum() const {
    std::set<int> kinds;
    // The set drops repeats, so kinds 1, 3, 3 and 6 give 3. Activity suits that are still hidden
    // count too.
    for (const auto& entry : _suits) kinds.insert(entry.second->getSuitBelongKind());
    return static_cast<int>(kinds.size());
}

bool SuitManager::isFinishClollect(const Suit* suit) const {
    if (!suit) return false;
    PropManager* props = PropManager::getInstance();
    for (int id : suit->getSuitPartsID()) {
        const Prop* prop = props->getDecorationProp(id);
        if (!prop || prop->getCounts() < 1) return false;
    }
    return true;
}

Suit* SuitManager::findIncompleteSuit(int suitId) const {
    // Id 0 is answered as no suit without asking the table.
    if (suitId == 0) return nullptr;
    Suit* suit = getSuit(suitId);
    return suit && !isFinishClollect(suit) ? suit : nullptr;
}

void SuitManager::reportSuitCollect(const Suit* suit) const {
    if (!suit) return;
    const Condition condition = collectCondition(suit->getSuitBelongKind());
    if (condition != 0) MissionManager::getInstance()->finishMission(condition, 1);
}

// Has to run before the owned count goes up: the test reads the counts at the moment of the call,
// and once the last missing part is counted the suit is complete and nothing is reported. An
// unknown suit id passes through as null, which reportSuitCollect ignores.
void SuitManager::countSuitCollectMission(int itemId) {
    const Prop* prop = PropManager::getInstance()->getPropConfig(itemId);
    if (!prop) return;
    reportSuitCollect(findIncompleteSuit(prop->getSuitId()));
}

// This and the orders below must return false for equal values: the standard sorts require a
// strict order, and the id order of ties rests on it.
bool sortBySuitID(Suit* a, Suit* b) { return a->getId() < b->getId(); }

bool sortByDesignSuitUnlockChapter(Suit* a, Suit* b) {
    return a->getDesignSuitUnlockChapterId() < b->getDesignSuitUnlockChapterId();
}

bool sortBySuitFeature(Suit* a, Suit* b) {
    const StyleFeature feature = static_cast<StyleFeature>(SuitManager::getInstance()->getOwnedSuitByStyleFeature());
    // Both scores are summed anew from the part items at each comparison.
    return a->getSuitScore(feature) > b->getSuitScore(feature);
}

bool sortBySuitTotalScore(Suit* a, Suit* b) { return a->getSuitScore() > b->getSuitScore(); }
