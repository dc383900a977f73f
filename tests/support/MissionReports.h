// Records the mission reports that reach MissionManager, through its test
// watcher, for tests of the features that report. Installed while it lives.
#pragma once

#include <functional>
#include <vector>

#include "Missions/MissionManager.h"

namespace testsupport {

class MissionReports {
public:
    struct Report {
        Condition condition;
        int amount;
    };

    MissionReports() {
        MissionManager::getInstance()->setReportWatcherForTesting([this](Condition condition, int amount) {
            all.push_back({condition, amount});
            if (onReport) onReport(all.back());
        });
    }
    ~MissionReports() { MissionManager::getInstance()->setReportWatcherForTesting(nullptr); }
    MissionReports(const MissionReports&) = delete;
    MissionReports& operator=(const MissionReports&) = delete;

    void clear() { all.clear(); }
    std::vector<int> conditions() const {
        std::vector<int> out;
        for (const Report& report : all) out.push_back(report.condition);
        return out;
    }
    std::vector<int> amountsOf(Condition condition) const {
        std::vector<int> out;
        for (const Report& report : all)
            if (report.condition == condition) out.push_back(report.amount);
        return out;
    }

    // Every report since the start or the last clear, in order.
    std::vector<Report> all;
    // Also called with each report as it arrives (before the manager stores
    // anything), so a test can look at what the reporter had stored by then.
    std::function<void(const Report&)> onReport;
};

}  // namespace testsupport
