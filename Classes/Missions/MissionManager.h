// The mission manager as the item layer reaches it: features report finished
// actions by mission condition code. For now it only keeps the reports in
// memory; the mission table, counters and completion come with the missions.
#pragma once

#include <functional>
#include <vector>

// A mission condition code (1 is the player level).
using Condition = int;

class MissionManager {
public:
    struct Report {
        Condition condition;
        int amount;
    };

    static MissionManager* getInstance();
    virtual ~MissionManager() = default;

    // Reports n units of a condition (counted by absolute value).
    void finishMission(Condition condition, int n);

    // Every report since the start or the last clear, in order.
    const std::vector<Report>& reportsForTesting() const { return _reports; }
    void clearReportsForTesting() { _reports.clear(); }
    // Called with each report as it is made, so a test can see what the
    // reporter had stored by then; empty for none.
    void setReportWatcherForTesting(std::function<void(const Report&)> watcher) { _watcher = std::move(watcher); }

private:
    MissionManager() = default;
    std::vector<Report> _reports;
    std::function<void(const Report&)> _watcher;
};
