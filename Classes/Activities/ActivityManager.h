// The activity manager as the item lists reach it: whether a limited-time
// activity has begun, so that its items and suits stay hidden until then.
// For now it reads only the time windows of "config/activity_cfg.csv" and
// zeroes the daily task counters at the daily reset; points, counting and
// rewards come with the activities.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class ActivityManager {
public:
    // Created and loaded on first use, kept for the life of the process.
    static ActivityManager* getInstance();

    // (Re)reads the activity table.
    void loadActivity();

    // False for 0 (no activity); otherwise whether the current second is at or
    // after the start second of the activity's first row (lowest row id). An
    // id with no row is logged and answers false, so its items stay hidden.
    bool isCurTimeReachActivityStartTime(int activityId) const;

    // The distinct activity ids, in the order of their first rows' ids.
    std::vector<int> getActivityKinds() const;
    // The six daily task counters back to 0, one flush (the daily reset).
    void replaceActivity();

private:
    ActivityManager() = default;

    struct Window {
        int rowId;
        int64_t startSecond;
    };
    // Activity id -> the window of its first row.
    std::map<int, Window> _firstRows;
};
