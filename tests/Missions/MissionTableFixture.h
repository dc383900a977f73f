// The item fixture's tables (for suit progress) with a mission table written
// by each test: rows under the mission table's header, loaded into the manager.
#pragma once

#include <string>

#include "Items/ItemTablesFixture.h"
#include "Missions/MissionKeys.h"
#include "Missions/MissionManager.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"

namespace testsupport {

inline constexpr char kMissionHeader[] =
    "id,coin,gold,diamond,power,gold_card,diamond_card,player_level,type,condition_type,condition_num,"
    "type_name,achieve_stage_intro,achieve_stage_pic,content_intro\n";

// A row with no reward but 10 energy: "id,level,type,condition,target".
inline std::string missionRow(int id, int level, int type, int condition, int target) {
    return std::to_string(id) + ",0,0,0,10,0,0," + std::to_string(level) + "," + std::to_string(type) + "," +
           std::to_string(condition) + "," + std::to_string(target) + ",名称,,,说明\n";
}
inline std::string daily(int id, int level, int condition, int target) {
    return missionRow(id, level, 2, condition, target);
}
inline std::string achievement(int id, int condition, int target) { return missionRow(id, 1, 1, condition, target); }

class MissionTableTest : public ItemTablesTest {
protected:
    // Writes the table text (header included) as the mission table and loads it.
    void useMissionTable(const std::string& text) {
        const std::string root = tempDir() + "missions/";
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->createDirectory(root + "config");
        files->writeStringToFile(text, root + "config/achieve_mission_config.csv");
        const std::string items = files->getResourceRoot();
        files->setResourceRoot(root);
        MissionManager::getInstance()->loadMission();
        files->setResourceRoot(items);
    }
    void useMissions(const std::string& rows) { useMissionTable(kMissionHeader + rows); }

    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    static bool flag(const char* prefix, int id) { return settings()->getBoolForKey(missionKey(prefix, id), false); }
    static void setFlag(const char* prefix, int id, bool value) {
        settings()->setBoolForKey(missionKey(prefix, id), value);
        settings()->flush();
    }
};

}  // namespace testsupport
