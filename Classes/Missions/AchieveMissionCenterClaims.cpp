// The mission centre's claims, claim flags and go buttons.
#include <string>

#include "Items/ItemView.h"
#include "Missions/AchieveMissionCenter.h"
#include "Missions/AchievementMission.h"
#include "Missions/MissionDestinations.h"
#include "Missions/MissionKeys.h"
#include "Missions/MissionManager.h"
#include "Popups/CongratulationLayer.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "Wardrobe/ClothStoreLayer.h"
#include "platform/storage/UserDefault.h"

namespace {

constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";

engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

// A flag that was never stored reads as false, which means not claimed.
bool readFlag(const char* prefix, int id) { return settings()->getBoolForKey(missionKey(prefix, id), false); }

// Flags are only ever set here, not cleared. Both claim methods call this inside a
// UserDefault::Batch, so the flush has to stay part of that batch for flag and reward to be
// written together.
void storeFlag(const char* prefix, int id) {
    settings()->setBoolForKey(missionKey(prefix, id), true);
    settings()->flush();
}

// The entry at a 1-based position, or null outside the list.
Mission* entryAt(const std::vector<Mission*>& list, int position) {
    // In a list of three, position 3 returns index 2, while 0 and 4 return null. Position 0 is
    // what a button name without a number yields.
    if (position < 1 || position > static_cast<int>(list.size())) return nullptr;
    return list[position - 1];
}

}  // namespace

bool AchieveMissionCenter::isGetMissionReward(int id) { return readFlag(KEY_DAILY_MISSION_GET_REWARD, id); }
void AchieveMissionCenter::getMissionReward(int id) { storeFlag(KEY_DAILY_MISSION_GET_REWARD, id); }
bool AchieveMissionCenter::isGetAchieveReward(int id) { return readFlag(KEY_ACHIEVEMENT_MISSION_GET_REWARD, id); }
void AchieveMissionCenter::setGetAchieveReward(int id) { storeFlag(KEY_ACHIEVEMENT_MISSION_GET_REWARD, id); }
// Completion is asked from the manager each time, while the claimed state is a stored flag. A
// mission is payable when the first is true and the second false.
bool AchieveMissionCenter::isFinishAchieveMission(int id) { return MissionManager::getInstance()->isCompleteMission(id); }

void AchieveMissionCenter::showDailyMissionReward(int position) {
    Mission* mission = entryAt(_dailyList, position);
    if (!mission) return;
    const int id = mission->getId();
    // The stored flag makes a second tap on the same row a no-op, even while the row still stands
    // in its old place.
    if (!MissionManager::getInstance()->isCompleteMission(id) || isGetMissionReward(id)) return;
    {
        // The flag and the energy the popup grants reach the file together.
        engine::UserDefault::Batch batch;
        // Stored before the row is redrawn and the gift strip rebuilt below, both of which follow
        // from the mission being claimed.
        getMissionReward(id);
        // A daily mission pays its energy only, whatever else its row lists.
        CongratulationLayer* popup =
            CongratulationLayer::showInNode(this, {}, 0, 0, 0, 0, mission->getPower(), 0, 0, nullptr);
        if (popup) popup->setWatchVideoReward(WATCH_VIDEO_REWARD_GOLD, kVideoBonusGold);
    }
    // The row turns claimed in place; it moves to the end at the next rebuild.
    engine::Node* content = _dailyView ? _dailyView->getContent() : nullptr;
    // Cells are tagged with the base plus their 1-based position. A row with no cell at the moment
    // is skipped.
    if (engine::Node* row = content ? content->getChildByTag(ItemView::kCellTagBase + position) : nullptr)
        showDailyMissionBtnState(row, position, mission->getCondition());
    RXAnalysis::getInstance()->sendEvent("Mission_Get", std::to_string(id));
    // This claim may earn a box: going from 1 claim to 2 makes the first one ready.
    refreshDailyMissionGiftBox();
}

void AchieveMissionCenter::showAchieveReward(int position) {
    Mission* mission = entryAt(_achieveList, position);
    if (!mission) return;
    const int id = mission->getId();
    if (!isFinishAchieveMission(id) || isGetAchieveReward(id)) return;
    {
        engine::UserDefault::Batch batch;
        // The list is left as it is until the popup closes, so in the meantime this flag is what
        // blocks another claim of the same stage.
        setGetAchieveReward(id);
        // The next stage of the condition shows once the popup is closed.
        CongratulationLayer* popup = CongratulationLayer::showInNode(
            this, {}, mission->getDiamond(), mission->getGold(), mission->getCoin(), 0, mission->getPower(),
            mission->getGoldCard(), mission->getDiamondCard(), [this] { refreshAchieveMission(); });
        if (popup) popup->setWatchVideoReward(WATCH_VIDEO_REWARD_GOLD, kVideoBonusGold);
    }
    RXAnalysis::getInstance()->sendEvent("Get_Achieve", std::to_string(id));
}

void AchieveMissionCenter::refreshAchieveMission() {
    // Refetches because a claimed stage can give way to the next one, then sorts before the view
    // is filled so that positions match the list. Tabs and their animation are left alone.
    _achieveList = _achievePicker->getEachTypeMission();
    sortAchievementMission(_achieveList);
    if (_achieveView) _achieveView->setDatas(static_cast<int>(_achieveList.size()), "achieve");
    refreshHeadRedNode();
}

void AchieveMissionCenter::clickBtnGo(int position) {
    const bool daily = _tab != ACHIEVE_TYPE;
    Mission* mission = entryAt(daily ? _dailyList : _achieveList, position);
    if (!mission) return;
    // Sent before the destination is looked up, so a go tap is counted even when the condition
    // leads nowhere.
    RXAnalysis::getInstance()->sendEvent(daily ? "Mission_IntoMode" : "Achievement_IntoMode", "");
    using missiondestinations::Destination;
    const Destination destination = missiondestinations::destinationOf(mission->getCondition());
    if (destination == Destination::None) return;
    // The store opens on top of the centre, which stays and refreshes through the callback. Other
    // destinations replace the whole scene.
    if (destination == Destination::Store) {
        // A purchase may complete a mission: its claim button shows on return.
        ClothStoreLayer::show(this, -1, 0, [this] { refreshAchieveMissionCenterHead(); });
        return;
    }
    // The scene change can release the centre, which onButtonClick holds for the length of the
    // tap. Nothing after this line uses a member.
    SceneManager::getInstance()->replaceLoaing(missiondestinations::sceneFor(destination));
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}
