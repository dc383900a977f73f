#include "Missions/MissionManager.h"

MissionManager* MissionManager::getInstance() {
    static MissionManager* instance = new MissionManager();
    return instance;
}

void MissionManager::finishMission(Condition condition, int n) {
    _reports.push_back({condition, n});
    if (_watcher) _watcher(_reports.back());
}
