// The rows of the mission centre's two lists: texts, progress and buttons.
#include <algorithm>
#include <string>

#include "Missions/AchieveMissionCenter.h"
#include "Missions/MissionManager.h"
#include "Missions/MissionOrder.h"
#include "Popups/PopupLayout.h"
#include "platform/core/Log.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Widget.h"

namespace {

constexpr const char* kOwner = "AchieveMissionCenter";

// Takes a ratio, not a percentage: 0.4 fills 40, and anything from 1 up fills 100. A row without
// the bar is left as it is.
void setPercent(engine::Node* row, double ratio) {
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(row->findByName("LoadingBar_1"));
    if (bar) bar->setPercent(static_cast<float>(std::min(ratio, 1.0) * 100.0));
}

// Only the bar is capped here, not the text: progress 12 of 10 reads "12/10" beside a full bar,
// unless the caller has limited the number first, as showDailyRow does.
void setProgress(engine::Node* row, int progress, int target) {
    popuplayout::setText(row, "txt_loadingbar", engine::formatString("%d/%d", progress, target), kOwner);
    setPercent(row, missionorder::progressRatio(progress, target));
}

// Log-in and sharing: nothing to go to.
bool hasNoGo(Condition condition, bool daily) {
    // The two families use separate codes for the same two events, hence the switch on `daily`.
    // All four codes are ones that missiondestinations::destinationOf maps to None; a condition
    // given a destination there has to leave this test to get its go button.
    return daily ? condition == 21 || condition == 25 : condition == 2 || condition == 13;
}

}  // namespace

// The key is built from the progress and claim flag stored at the time of the call, so a later
// report or claim does not move a mission until the list is sorted again. Rows and their buttons
// refer to missions by position in this list, so they have to be filled again after a sort.
void AchieveMissionCenter::sortDailyMission(std::vector<Mission*>& list) {
    MissionManager* manager = MissionManager::getInstance();
    missionorder::order(list, [manager](const Mission* mission) {
        return missionorder::sortKey(manager->getDailyMissionP1(mission), mission->getConditionP1(),
                                     isGetMissionReward(mission->getId()));
    });
}

// Same scheme as the daily sort, but with the achievement progress and the achievement claim
// flags, which are stored under other keys.
void AchieveMissionCenter::sortAchievementMission(std::vector<Mission*>& list) {
    MissionManager* manager = MissionManager::getInstance();
    missionorder::order(list, [manager](const Mission* mission) {
        return missionorder::sortKey(manager->getAchieveMissionP1(mission), mission->getConditionP1(),
                                     isGetAchieveReward(mission->getId()));
    });
}

// Positions count from 1 and index the list of the open tab, so the same position means another
// mission once the tab changes. With any other tab value the cell is left untouched.
void AchieveMissionCenter::showItemInfo(engine::Node* cell, int position) {
    if (!cell) return;
    if (_tab == DAILY_TYPE) showDailyRow(cell, position);
    else if (_tab == ACHIEVE_TYPE) showAchieveRow(cell, position);
}

void AchieveMissionCenter::showDailyRow(engine::Node* cell, int position) {
    // Position 1 is element 0 and position size() is the last. A position outside that range
    // leaves the cell with whatever it showed before.
    if (position < 1 || position > static_cast<int>(_dailyList.size())) return;
    const Mission* mission = _dailyList[position - 1];
    popuplayout::setText(cell, "txt_content", mission->getContentIntro(), kOwner);
    popuplayout::setText(cell, "txt_reward", std::to_string(mission->getPower()), kOwner);
    // The inner maximum covers a negative target such as the -1 of an unfilled record: progress 3
    // is then shown as 0 instead of -1. With target 5, progress 7 is shown as 5 and progress 2
    // stays 2.
    const int target = mission->getConditionP1();
    // A daily row never reads past its target.
    const int progress = std::min(MissionManager::getInstance()->getDailyMissionP1(mission), std::max(target, 0));
    setProgress(cell, progress, target);
    showDailyMissionBtnState(cell, position, mission->getCondition());
}

void AchieveMissionCenter::showAchieveRow(engine::Node* cell, int position) {
    if (position < 1 || position > static_cast<int>(_achieveList.size())) return;
    const Mission* mission = _achieveList[position - 1];
    popuplayout::setText(cell, "txt_name", mission->getTypeName(), kOwner);
    popuplayout::setText(cell, "txt_content", mission->getContentIntro(), kOwner);
    const std::string stagePicture = mission->getAchieveStagePic();
    if (engine::Node* phase = cell->findByName("phase")) {
        // Visibility is set in both directions because rows are reused: a row that last showed a
        // stage without a picture has to get its "phase" node back.
        phase->setVisible(!stagePicture.empty());
        if (!stagePicture.empty()) popuplayout::setPicture(cell, "phase", stagePicture, kOwner);
    }
    // Progress goes in uncapped, so a stage passed long ago shows the real total, such as "12/10".
    setProgress(cell, MissionManager::getInstance()->getAchieveMissionP1(mission), mission->getConditionP1());
    popuplayout::setText(cell, "txt_reward", std::to_string(mission->getRewardNum()), kOwner);
    const std::string icon = mission->getMissionIcon();
    if (!icon.empty()) popuplayout::setPicture(cell, "icon", icon, kOwner);
    showAchieveMissionBtnState(cell, position, mission->getCondition());
}

namespace {

// The row's go and claim buttons, named for the position and bound to the
// handler, and its claimed mark; each null when the row lacks it.
struct RowButtons {
    engine::ui::Widget* go = nullptr;
    engine::ui::Widget* get = nullptr;
    engine::Node* got = nullptr;
};

// Finds a row's buttons whether the row is new or reused. On a new row "btn_go" is renamed
// "btn_go_3" for position 3; later the plain name is gone and the numbered one finds the button
// directly. The lookup uses the number of this call, so a row once named for position 3 has to be
// shown at position 3 again for its buttons to be found.
RowButtons bindRowButtons(engine::Node* row, int position, const char* gotName,
                          const engine::ui::Widget::TouchCallback& onTouch) {
    RowButtons buttons;
    // Both arrays share the index k: slot 0 takes "btn_go", slot 1 "btn_get". They have to be kept
    // in the same order.
    engine::ui::Widget** slots[] = {&buttons.go, &buttons.get};
    const char* bases[] = {"btn_go", "btn_get"};
    for (int k = 0; k < 2; ++k) {
        const std::string named = engine::formatString("%s_%d", bases[k], position);
        // A reused row keeps the names it was given.
        if (engine::Node* fresh = row->findByName(bases[k])) fresh->setName(named);
        *slots[k] = GXHelper::getInstance()->findViewByName<engine::ui::Widget>(row, named, onTouch);
    }
    buttons.got = row->findByName(gotName);
    return buttons;
}

// Not complete: go (unless the condition has none). Complete: the claim
// button with its mark. Claimed: the mark picture alone.
void showRowState(const RowButtons& buttons, bool complete, bool claimed, bool noGo) {
    // The two buttons are never visible together, because go needs the mission incomplete and get
    // needs it complete.
    if (buttons.go) buttons.go->setVisible(!complete && !noGo);
    if (buttons.get) {
        const bool claimable = complete && !claimed;
        buttons.get->setVisible(claimable);
        // The guidance is removed as well as added, since a claimed mission's row is shown again
        // and would otherwise keep pointing at a hidden button.
        if (claimable) GXHelper::getInstance()->addGuidanceToNode(buttons.get, false, engine::Vec2(0, 0));
        else GXHelper::getInstance()->removeGuidance(buttons.get);
    }
    if (buttons.got) buttons.got->setVisible(claimed);
}

}  // namespace

// The buttons follow the stored completion flag, not the progress shown in the row. That flag is
// set by MissionManager::finishMission, so a count that reaches its target without a report does
// not bring up the claim button.
void AchieveMissionCenter::showDailyMissionBtnState(engine::Node* row, int position, Condition condition) {
    if (!row || position < 1 || position > static_cast<int>(_dailyList.size())) return;
    const RowButtons buttons = bindRowButtons(row, position, "btn_got", [this](engine::Ref* sender, TouchEventType type) {
        onButtonClick(sender, type);
    });
    // The id comes from the list at the moment of the call, so the position has to belong to the
    // current order of the list.
    const int id = _dailyList[position - 1]->getId();
    showRowState(buttons, MissionManager::getInstance()->isCompleteMission(id), isGetMissionReward(id),
                 hasNoGo(condition, true));
}

// Works like the daily version with the achievement flags; the claimed mark of these rows is named
// "best_got" instead of "btn_got".
void AchieveMissionCenter::showAchieveMissionBtnState(engine::Node* row, int position, Condition condition) {
    if (!row || position < 1 || position > static_cast<int>(_achieveList.size())) return;
    const RowButtons buttons = bindRowButtons(row, position, "best_got", [this](engine::Ref* sender, TouchEventType type) {
        onButtonClick(sender, type);
    });
    const int id = _achieveList[position - 1]->getId();
    showRowState(buttons, isFinishAchieveMission(id), isGetAchieveReward(id), hasNoGo(condition, false));
}
