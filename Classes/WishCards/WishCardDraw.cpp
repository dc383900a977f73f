/*
 * Runs a draw in three stages: draw() rolls the rarities of all its cards, pickByRoll() turns each
 * rarity into a prop, and grantAndReport() books the outcome. The first two stages take no tickets
 * and grant nothing, so draw() can still refuse after them. The face supplies the weights, the
 * ticket count and the choice of pool throughout.
 */
#include "WishCards/WishCardDraw.h"

#include <cstdlib>
#include <map>
#include <string>

#include "Activities/ActivityManager.h"
#include "Missions/MissionManager.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

namespace {

// Uniform in 1..n (n > 0).
int rollUpTo(int n) { return static_cast<int>(lrand48() % n) + 1; }

constexpr int kWishActivity = 1;
constexpr int kWishTask = 4;

}  // namespace

// Adds up the weights from the highest rarity down and stops at the first bound the roll does not
// pass. With weights 600, 300, 90 and 10 for rarities 1 to 4 the bounds are 10, 100 and 400: a
// roll of 10 gives 4, 11 gives 3, 101 gives 2, and 401 falls through to 1.
Rarity WishCardDraw::rarityForRoll(const CardFace& face, int roll) {
    int bound = 0;
    for (int rarity = RARITY_STAR; rarity > RARITY_COMMON; --rarity) {
        bound += face.weights[rarity - 1];
        if (roll <= bound) return static_cast<Rarity>(rarity);
    }
    return RARITY_COMMON;
}

Rarity WishCardDraw::getRarityByChance() const { return rarityForRoll(_face, rollUpTo(CardFace::kRollSize)); }

Prop* WishCardDraw::getPropByRarity(Rarity rarity) const {
    CardPool pool;
    buildCardPool(_face.diamond, pool);
    const PropList* list = pool.list(rarity);
    if (!list || list->empty()) return nullptr;
    return list->items()[lrand48() % list->size()];
}

Prop* WishCardDraw::pickByRoll(Rarity rolled) const {
    CardPool pool;
    buildCardPool(_face.diamond, pool);
    const PropList* list = pool.list(rolled);
    if (!list) return nullptr;
    if (list->empty()) {
        int filledWeight = 0;
        for (int rarity = RARITY_COMMON; rarity <= RARITY_STAR; ++rarity)
            if (!pool.list(rarity)->empty()) filledWeight += _face.weights[rarity - 1];
        if (filledWeight == 0) return nullptr;
        // With only rarities 1 and 3 filled, at weights 600 and 90, the roll is 1 to 690: up to 90
        // gives rarity 3, the rest rarity 1. A filled rarity of weight 0 cannot be hit, as the
        // roll is still above 0 there.
        int roll = rollUpTo(filledWeight);
        for (int rarity = RARITY_STAR; rarity >= RARITY_COMMON; --rarity) {
            const PropList* filled = pool.list(rarity);
            if (filled->empty()) continue;
            roll -= _face.weights[rarity - 1];
            if (roll <= 0) {
                list = filled;
                break;
            }
        }
    }
    return list->items()[lrand48() % list->size()];
}

WishCardDraw::Result WishCardDraw::draw(int count) {
    Result result;
    std::vector<Rarity> rolls;
    for (int i = 0; i < count; ++i) rolls.push_back(getRarityByChance());
    for (Rarity rolled : rolls) {
        Prop* prop = pickByRoll(rolled);
        if (!prop) {
            engine::log("WishCardDraw: the %s face has no prop to give, draw refused",
                        _face.diamond ? "diamond" : "gold");
            return Result{};
        }
        result.props.pushBack(prop);
    }
    const int tickets = _face.tickets();
    if (tickets < count) {
        // Ten cards with 7 tickets report 3 missing.
        result.missingTickets = count - tickets;
        result.props.clear();
        return result;
    }
    grantAndReport(result, count);
    return result;
}

void WishCardDraw::grantAndReport(Result& result, int count) const {
    std::map<Prop*, bool> ownedBefore;
    // Ownership is noted before any grant, because updateCounts() below changes what getCounts()
    // tells.
    for (Prop* prop : result.props) ownedBefore.emplace(prop, prop->getCounts() > 0);

    engine::UserDefault::Batch batch;
    _face.updateTickets(-count);
    int notStar = 0;
    for (Prop* prop : result.props) {
        const bool isNew = !ownedBefore[prop];
        // The ten draw grants a new prop on its first card only; the single
        // draw grants whatever it gives.
        if (count == 1 || isNew) prop->updateCounts(1);
        result.firstNew.push_back(isNew);
        // Marks later copies in this draw as not new: an unowned prop drawn twice gives true, then
        // false.
        ownedBefore[prop] = true;
        if (prop->getRarity() != RARITY_STAR) ++notStar;
    }
    result.drawn = true;

    MissionManager* missions = MissionManager::getInstance();
    missions->finishMission(4, count);
    missions->finishMission(23, count);
    ActivityManager::getInstance()->finishActivity(kWishActivity, kWishTask, count);
    // A single draw of a star prop makes no report here, while a ten draw reports even 0; with two
    // stars it reports 8.
    if (count > 1 || notStar > 0) missions->finishMission(5, notStar);
    RXAnalysis::getInstance()->sendEvent("Wish_Click", std::to_string(count));
}
