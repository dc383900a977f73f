// The order of the mission centre's lists and the progress ratio its bars
// show. A mission's key is its progress over its target; from 1 on it becomes
// +1 while unclaimed and -1 once claimed, so complete missions lead, claimed
// ones trail even those at zero progress. A target of 0 or less counts as
// complete (ratio 1) rather than dividing by it.
#pragma once

#include <functional>
#include <vector>

class Mission;

namespace missionorder {

// Progress over target; 1 for a target of 0 or less.
double progressRatio(int progress, int target);
// The ordering key of a mission with that progress, target and claim flag.
double sortKey(int progress, int target, bool claimed);
// Reorders the list by descending key with the centre's exchange procedure
// (every pair i, j in turn, exchanged while the key at i exceeds the key at
// j): not stable, so equal keys keep whatever order it leaves. Each mission's
// key is asked once.
void order(std::vector<Mission*>& list, const std::function<double(const Mission*)>& keyOf);

}  // namespace missionorder
