// The day's daily missions: those of the level bracket the player's current
// level falls into. The mission centre makes one when it opens or refreshes
// and asks it for the list; the records stay the manager's.
#pragma once

#include <vector>

#include "Missions/Mission.h"

class DailyMission : public Mission {
public:
    DailyMission() = default;
    ~DailyMission() override = default;

    // Rebuilds and answers the day's missions, in table order.
    std::vector<Mission*> getDailyMission();
    // The distinct brackets of the daily missions, in order of first appearance.
    std::vector<int> getAllLevelKind() const;
    // How many missions of the current list are completed.
    int getCompleteMission() const;

private:
    std::vector<Mission*> _missions;
};
