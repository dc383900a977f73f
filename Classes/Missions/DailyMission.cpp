#include "Missions/DailyMission.h"

#include <algorithm>

#include "Items/LevelManager.h"
#include "Missions/MissionManager.h"

std::vector<Mission*> DailyMission::getDailyMission() {
    _missions.clear();
    const int level = LevelManager::getInstance()->getCurrentLevel();
    const std::vector<int> kinds = getAllLevelKind();
    // Each bracket reaches up to the next one listed; the last one has no top.
    // Neighbours are taken in table order, so brackets out of ascending order
    // can miss a level, which then keeps bracket 1.
    int bracket = 1;
    const size_t n = kinds.size();
    for (size_t i = 0; i < n; ++i) {
        const bool last = i + 1 == n;
        if (kinds[i] <= level && (last || level < kinds[i + 1])) bracket = kinds[i];
    }
    for (Mission* mission : MissionManager::getInstance()->getAllMissions())
        if (mission->getMissionType() == kTypeDaily && mission->getRequirePlayerLevel() == bracket)
            _missions.push_back(mission);
    return _missions;
}

std::vector<int> DailyMission::getAllLevelKind() const {
    std::vector<int> kinds;
    for (const Mission* mission : MissionManager::getInstance()->getAllMissions()) {
        if (mission->getMissionType() != kTypeDaily) continue;
        const int level = mission->getRequirePlayerLevel();
        if (std::find(kinds.begin(), kinds.end(), level) == kinds.end()) kinds.push_back(level);
    }
    return kinds;
}

int DailyMission::getCompleteMission() const {
    MissionManager* manager = MissionManager::getInstance();
    return static_cast<int>(std::count_if(_missions.begin(), _missions.end(), [manager](const Mission* mission) {
        return manager->isCompleteMission(mission->getId());
    }));
}
