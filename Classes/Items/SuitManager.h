// The suit table and the design-recipe table, and every question about suits:
// which suits a screen lists (by kind, by way, complete ones ranked by a
// feature or total), how many parts the player owns, whether a suit is
// complete, and the suit-collection reports to the missions when an item of
// an incomplete suit is obtained. Completion is computed from the parts'
// owned counts on every call, never stored.
#pragma once

#include <unordered_map>
#include <vector>

#include "Items/MakeSuit.h"
#include "Items/Prop.h"
#include "Items/Suit.h"
#include "platform/core/Ref.h"
#include "platform/core/RefVector.h"

using SuitList = engine::RefVector<Suit>;

class SuitManager : public engine::Ref {
public:
    // Created on first use, loading the suit table and then the recipe table.
    static SuitManager* getInstance();

    // (Re)read "config/suit_config.csv" and "config/make_suit_config.csv"; a
    // later row with the same id replaces an earlier one.
    void loadSuitConfig();
    void loadMakeSuitConfig();

    // Null for an id not in the table.
    Suit* getSuit(int suitId) const;
    MakeSuit* getMakeSuitPartData(int recipeId) const;

    // Lists: each clears `out` and sorts; ties by ascending id. Activity suits
    // are listed only once their activity has started.
    void getSuits(SuitList& out) const;
    void getSuits(SuitList& out, int kind) const;
    // Way 2 (designed) by design unlock chapter, lowest first; others by id.
    void getSuits(SuitList& out, SuitGetWay way) const;
    // The complete suits among getSuits(out, kind).
    void getSuitsCollect(SuitList& out, int kind) const;
    // Every complete suit, visible or not: by weight in `feature` (stored as
    // the owned-suit sort feature), else by total score, else by id.
    void getOwnedSuit(SuitList& out, bool byFeature, StyleFeature feature, bool byTotal);

    // The item rows of a suit's parts in part order; parts without a row are
    // left out. Empty for an unknown suit.
    void getSuitParts(engine::RefVector<Prop>& out, int suitId) const;
    int getSuitPartsNum(int suitId) const;
    // Parts of which at least one copy is owned.
    int getSuitCollectPartsNum(int suitId) const;
    // The kinds of the designable parts, by ascending item id.
    std::vector<SORT> getSuitPartsSorts(int suitId) const;
    // Distinct suit kinds in the table.
    int getSuitKindNum() const;
    // Every part owned at least once; a part without an item row counts as
    // missing. A suit without parts is complete.
    bool isFinishClollect(const Suit* suit) const;
    int getOwnedSuitByStyleFeature() const { return _ownedSuitFeature; }

    // The collection report for an item: when its suit is incomplete, reports
    // the suit's kind to the missions (kind 3: condition 9, 4: 10, 6: 11).
    void countSuitCollectMission(int itemId);
    // The two halves the owned-count change uses around its store: the suit
    // of that id while it is incomplete (else null), and its report.
    Suit* findIncompleteSuit(int suitId) const;
    void reportSuitCollect(const Suit* suit) const;

private:
    SuitManager() = default;
    ~SuitManager() override;
    bool isVisible(const Suit* suit) const;

    std::unordered_map<int, Suit*> _suits;
    std::unordered_map<int, MakeSuit*> _recipes;
    int _ownedSuitFeature = FEATURE_NONE;
};

// List orders: true when a goes before b.
bool sortBySuitID(Suit* a, Suit* b);
bool sortByDesignSuitUnlockChapter(Suit* a, Suit* b);
// By the parts' weights in the owned-suit sort feature, highest first.
bool sortBySuitFeature(Suit* a, Suit* b);
// By the parts' total scores, highest first.
bool sortBySuitTotalScore(Suit* a, Suit* b);
