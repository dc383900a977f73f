// The clothes table and every question the screens ask about items: the row
// of an id, the filtered and ordered item lists (illustration book, clothes
// store, decomposition, dress-up, free rewards), the number of distinct owned
// items and the display names of kinds, rarities and features. Created and
// loaded on first use, kept for the life of the process.
#pragma once

#include <unordered_map>
#include <vector>

#include "Items/DecorationProp.h"
#include "Items/DiyProp.h"
#include "platform/core/Ref.h"
#include "platform/core/RefVector.h"

using PropList = engine::RefVector<Prop>;

class PropManager : public engine::Ref {
public:
    static PropManager* getInstance();

    // (Re)reads "config/clothe.csv"; a later row with the same id replaces an earlier one.
    void loadProps();

    // The row of an id, or null with a log line.
    Prop* getPropConfig(int id);
    // The row of an id, or null without a log line.
    DecorationProp* getDecorationProp(int id) const;
    // Changes the owned count of an item; false (and a log line) when there is
    // no such item or the change is refused.
    bool updatePropCount(int id, int n);

    void setAttributeToSort(StyleFeature feature) { _attributeToSort = feature; }
    int getAttributeToSort() const { return _attributeToSort; }

    // Distinct owned items, whole-suit rows left out.
    int getOwnedPorpsCount() const;

    // Lists: each clears `out`, keeps the rows that pass its filter and sorts
    // them. Rows the order treats as equal come out by ascending id.
    // Every item but the whole-suit rows, by id.
    void getAllProps(PropList& out) const;
    // Items of one kind, by id.
    void getProps(PropList& out, SORT sort) const;
    // Items of the listed kinds, rarest first; activity-only items stay hidden
    // until their activity has started.
    void getPropsByRarity(PropList& out, const std::vector<SORT>& sorts) const;
    // Items of one rarity with a spare copy (two or more owned).
    void getOwnedPropsByRarity(PropList& out, Rarity rarity) const;
    // Store items of the listed kinds open at `stage` (limit set and not above
    // it): items not owned first, then rarest first. An item appears once for
    // each entry of `sorts` equal to its kind.
    void getClothStoreProps(PropList& out, int stage, const std::vector<SORT>& sorts) const;
    // Store items of the listed kinds that `stage` adds to the store, rarest first.
    void getPropsBySubChapterId(PropList& out, int stage, const std::vector<SORT>& sorts) const;
    // Owned items of one kind: by id; by weight in `feature` (rarity when 0),
    // which also becomes the attribute to sort; rarest first.
    void getOwnedProps(PropList& out, SORT sort) const;
    void getOwnedPropsByAttribute(PropList& out, SORT sort, StyleFeature feature);
    void getOwnedSortPropsByRarity(PropList& out, SORT sort) const;

    // Display names; null for a value outside the table.
    static const char* getPropNameBySort(SORT sort);
    // Chinese when the language is Chinese, else English.
    static const char* getSortNameDesc(SORT sort);
    static const char* getRarityCHNameBySort(Rarity rarity);
    static const char* getFeaturePorpertyName(int feature);
    static const char* getFeatureName(int feature);

private:
    PropManager() = default;
    ~PropManager() override;

    std::unordered_map<int, DecorationProp*> _props;
    // Design recipes of the item kind; nothing fills it yet.
    std::unordered_map<int, DiyProp*> _diyProps;
    int _attributeToSort = FEATURE_NONE;
};

// List orders: true when a goes before b.
bool sortByID(Prop* a, Prop* b);
bool sortByRarityDown(Prop* a, Prop* b);
bool sortByRarityUp(Prop* a, Prop* b);
// Items not owned before owned ones; two owned items are equal.
bool sortByOwn(Prop* a, Prop* b);
// By weight in the manager's attribute to sort, highest first; by rarity,
// rarest first, while the attribute is 0.
bool sortByAttribute(Prop* a, Prop* b);
