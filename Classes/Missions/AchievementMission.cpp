/*
 * Picks the type 1 records out of the manager's table and chooses from them the stage to show for
 * each condition. The list is built by the constructor and holds plain pointers into the table, so
 * it must not outlive a reload. The completion and claim flags are read from the stored settings
 * at each call, so the chosen stages follow new claims without a rebuild.
 */
#include "Missions/AchievementMission.h"

#include "Missions/MissionKeys.h"
#include "Missions/MissionManager.h"
#include "platform/storage/UserDefault.h"

AchievementMission::AchievementMission() { getAchievementMission(); }

std::vector<Mission*> AchievementMission::getAchievementMission() {
    // Without this a second call would list every achievement twice.
    _missions.clear();
    for (Mission* mission : MissionManager::getInstance()->getAllMissions())
        if (mission->getMissionType() == kTypeAchievement) _missions.push_back(mission);
    return _missions;
}

std::map<Condition, Condition> AchievementMission::getAchievementMissionType() const {
    std::map<Condition, Condition> conditions;
    for (const Mission* mission : _missions) conditions[mission->getCondition()] = mission->getCondition();
    return conditions;
}

std::vector<Mission*> AchievementMission::getMissionByType(Condition condition) const {
    std::vector<Mission*> stages;
    for (Mission* mission : _missions)
        if (mission->getCondition() == condition) stages.push_back(mission);
    return stages;
}

std::vector<Mission*> AchievementMission::getEachTypeMission() const {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    std::vector<Mission*> current;
    for (const auto& entry : getAchievementMissionType()) {
        const std::vector<Mission*> stages = getMissionByType(entry.first);
        for (size_t i = 0; i < stages.size(); ++i) {
            const int id = stages[i]->getId();
            const bool done = settings->getBoolForKey(missionKey(KEY_ACHIEVEMENT_MISSION, id), false);
            const bool claimed = settings->getBoolForKey(missionKey(KEY_ACHIEVEMENT_MISSION_GET_REWARD, id), false);
            // With three stages of which the first is claimed and the second completed but
            // unclaimed, the second is chosen, so its reward can still be taken. When all three
            // are claimed, the last-index test picks the third, and no condition drops out. List
            // order decides which stage comes first, so the table has to list stages in ascending
            // order.
            if (!done || !claimed || i + 1 == stages.size()) {
                current.push_back(stages[i]);
                break;
            }
        }
    }
    return current;
}
