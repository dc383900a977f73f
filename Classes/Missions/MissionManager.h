// The keeper of the mission table and of the player's mission progress.
// Features report a finished action with finishMission(condition, n) right
// after they stored it; the manager adds |n| to the condition's stored
// counters and marks every mission of the condition whose target is reached.
// The hub's daily reset calls refreshMission() on a new day. The mission
// centre reads progress and completion here and writes the claim flags itself.
//
// Progress of conditions 1, 9 to 11 and 14 to 17 is read from the player
// level, the collected suits and the pet levels; every other condition has a
// counter per family (MissionKeys.h). Counters add in 64 bits and stop at the
// int maximum. A report only ever sets completion flags; the refresh alone
// clears the daily ones. A report, and the refresh, reach the file in one
// commit.
#pragma once

#include <functional>
#include <vector>

#include "Missions/Mission.h"
#include "TessoFramework/SingleTon.h"

class MissionManager : public SingleTon<MissionManager> {
public:
    ~MissionManager() override;

    // (Re)reads the table; an unreadable one leaves no missions (logged).
    void loadMission();

    void finishMission(Condition condition, int n);
    // The first two steps of a report: |n| onto the condition's achievement
    // (2-8, 12, 13, 18) or daily (19-27) counter; other codes change nothing.
    void saveAchieveMissionP1(Condition condition, int n);
    void saveDailyMissionP1(Condition condition, int n);
    // Current progress, not clamped to the target.
    int getAchieveMissionP1(const Mission* mission) const;
    int getDailyMissionP1(const Mission* mission) const;

    // The completion flag of the family of that mission; false for an unknown id.
    bool isCompleteMission(int id) const;
    // The first mission with that id, or null.
    Mission* getMission(int id) const;
    // Both families, in table order.
    std::vector<Mission*> getAllMissions() const { return _missions; }

    // Every daily counter to 0, one flush.
    void replaceDailyMission();
    // The new day: daily counters, completion and claim flags and gift boxes
    // cleared, the new-day flags set, then one log-in counted in both families.
    void refreshMission();

    // Called with every report as it arrives, before anything is stored; empty for none.
    void setReportWatcherForTesting(std::function<void(Condition, int)> watcher) { _watcher = std::move(watcher); }

private:
    friend class SingleTon<MissionManager>;
    MissionManager();
    void releaseMissions();

    std::vector<Mission*> _missions;  // owned, one reference each
    std::function<void(Condition, int)> _watcher;
};
