/*
 * Pays out a sweep run by run and records the player's level along the way. The four lists are
 * first cut to a common length, then each run adds its items, food, experience and gold inside one
 * batch. The caller gets one state more than there are runs, so run i can be replayed from state i
 * to state i + 1.
 */
#include "Story/SweepGrant.h"

#include <algorithm>

#include "Items/CurrencyStores.h"
#include "Items/LevelManager.h"
#include "Items/PropManager.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

namespace {

SweepLevelState levelNow() {
    LevelManager* level = LevelManager::getInstance();
    return {level->getCurrentLevel(), level->getCurrentExp(), level->getExpLevelUp()};
}

}  // namespace

namespace SweepGrant {

size_t runCount(const std::vector<DropList>& itemLists, const std::vector<int>& golds, const std::vector<int>& exps,
                const std::vector<engine::Vec2>& foods) {
    // Lists of 3, 3, 2 and 3 entries give 2 runs, so an index below the result is valid in all
    // four.
    const size_t runs = std::min({itemLists.size(), golds.size(), exps.size(), foods.size()});
    if (runs != itemLists.size() || runs != golds.size() || runs != exps.size() || runs != foods.size())
        engine::log("SweepGrant: run lists of %zu, %zu, %zu and %zu entries; %zu runs kept", itemLists.size(),
                    golds.size(), exps.size(), foods.size(), runs);
    return runs;
}

std::vector<SweepLevelState> grant(const std::vector<DropList>& itemLists, const std::vector<int>& golds,
                                   const std::vector<int>& exps, const std::vector<engine::Vec2>& foods) {
    const size_t runs = runCount(itemLists, golds, exps, foods);
    PropManager* props = PropManager::getInstance();
    std::vector<SweepLevelState> states;
    engine::UserDefault::Batch batch;
    for (size_t run = 0; run < runs; ++run) {
        for (const DropItem& item : itemLists[run]) {
            // Each entry adds one copy and its count field is not read; a prop won in three runs
            // has three entries.
            if (Prop* prop = props->getPropConfig(item.propId)) prop->updateCounts(1);
            else engine::log("SweepGrant: run %zu won prop %d, which is no prop; skipped", run + 1, item.propId);
        }
        // Only the amount matters here, since reqDropsFood() has already drawn against the chance
        // and fills the pair only on a win.
        const int food = static_cast<int>(foods[run].x);
        if (food > 0) Food::getInstance()->updateFood(food);
        // The screen replays each run's bar from the state before its experience.
        states.push_back(levelNow());
        LevelManager::getInstance()->updateExp(exps[run]);
        Gold::getInstance()->updateGold(golds[run]);
    }
    // Closes the last run's bar; with no runs at all it is the only state returned.
    states.push_back(levelNow());
    return states;
}

}  // namespace SweepGrant
