/*
 * Turns a mission's progress and claim flag into one number and sorts a list in place by it,
 * fetching the keys before the quadratic exchange starts.
 */
#include "Missions/MissionOrder.h"

#include <utility>

namespace missionorder {

double progressRatio(int progress, int target) {
    if (target <= 0) return 1.0;
    return static_cast<double>(progress) / static_cast<double>(target);
}

double sortKey(int progress, int target, bool claimed) {
    const double ratio = progressRatio(progress, target);
    if (ratio < 1.0) return ratio;
    return claimed ? -1.0 : 1.0;
}

void order(std::vector<Mission*>& list, const std::function<double(const Mission*)>& keyOf) {
    // The keys read stored settings; they travel with their missions.
    std::vector<std::pair<double, Mission*>> keyed;
    keyed.reserve(list.size());
    for (Mission* mission : list) keyed.emplace_back(keyOf(mission), mission);
    const size_t n = keyed.size();
    // The inner loop must start at 0, since starting at i + 1 would sort ascending: keys 0.5, 1,
    // -1 become -1, 1, 0.5, then 1, -1, 0.5, then 1, 0.5, -1.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            if (keyed[i].first > keyed[j].first) std::swap(keyed[i], keyed[j]);
    for (size_t i = 0; i < n; ++i) list[i] = keyed[i].second;
}

}  // namespace missionorder
