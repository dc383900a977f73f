// The achievements of the mission table reduced to one current stage per
// condition, for the mission centre's achievement tab: the first stage not yet
// completed or not yet claimed, or the last stage once every one is claimed.
// The records stay the manager's.
#pragma once

#include <map>
#include <vector>

#include "Missions/Mission.h"

class AchievementMission : public Mission {
public:
    // Gathers the achievements once.
    AchievementMission();
    ~AchievementMission() override = default;

    // Rebuilds the list from the table (type 1, table order) and answers it.
    std::vector<Mission*> getAchievementMission();
    // The list as last built, without rebuilding it.
    const std::vector<Mission*>& getMissions() const { return _missions; }
    // Every condition of the list mapped to itself, ascending.
    std::map<Condition, Condition> getAchievementMissionType() const;
    // The stages of one condition, in list order.
    std::vector<Mission*> getMissionByType(Condition condition) const;
    // The current stage of each condition, by ascending condition.
    std::vector<Mission*> getEachTypeMission() const;

private:
    std::vector<Mission*> _missions;
};
