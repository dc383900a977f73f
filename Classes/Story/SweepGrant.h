// The grant of a whole sweep, before its screen shows anything: every run's
// items, pet food, experience and gold in run order, in one commit with
// whatever the caller changed in its own batch. The sweep screen only
// replays it, so closing it early, a guide step removing it or a layout that
// fails can lose nothing, and showing it again grants nothing twice.
#pragma once

#include <vector>

#include "Story/SublevelDropsCfg.h"
#include "platform/core/Types.h"

// The player's level and experience, and the experience the next level asks
// for (0 at the top level), at one moment of the grant.
struct SweepLevelState {
    int level = 1;
    int exp = 0;
    int need = 0;

    bool operator==(const SweepLevelState& o) const { return level == o.level && exp == o.exp && need == o.need; }
};

namespace SweepGrant {

// The number of runs the four lists describe: the shortest of them, with a
// log line when they differ (the runs past it are neither granted nor shown).
size_t runCount(const std::vector<DropList>& itemLists, const std::vector<int>& golds, const std::vector<int>& exps,
                const std::vector<engine::Vec2>& foods);

// Grants the first runCount runs: one copy of every item won (a prop id naming
// no prop is skipped with a log line), the food amount when above 0, then the
// experience and the gold. Answers the level state before each run's
// experience was added, one per run, and the state after the last run.
std::vector<SweepLevelState> grant(const std::vector<DropList>& itemLists, const std::vector<int>& golds,
                                   const std::vector<int>& exps, const std::vector<engine::Vec2>& foods);

}  // namespace SweepGrant
