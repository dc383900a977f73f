// The limited-time activities: the rows and rewards of the activity tables,
// whether an activity is in its window, and the player's progress in it.
// Features across the game report finished tasks (finishActivity); counted
// completions become points under the reported activity, points passing a
// milestone send a one-time analytics event, and point totals unlock rewards
// that are claimed once and never cost points. Daily counters belong to the
// task type and are zeroed by the hub's new-day reset (replaceActivity).
//
// Windows compare the current second since the epoch with a row's bounds,
// both included, whatever the device's time zone. Every write is flushed; one
// report reaches the file in one commit.
#pragma once

#include <cstdint>
#include <vector>

#include "Activities/Activity.h"
#include "Activities/ActivityReward.h"
#include "Activities/TableOrderStore.h"
#include "platform/core/Ref.h"

class ActivityManager : public engine::Ref {
public:
    // Created on first use, loading the activity table and then the rewards.
    static ActivityManager* getInstance();
    static ActivityManager* p_sInstance;

    // (Re)read "config/activity_cfg.csv" and "config/activity_reward_cfg.csv";
    // a later row with an id already read replaces the earlier one.
    void loadActivity();
    void loadActivityReward();

    // Null (with a log line) for a row id not in the table.
    Activity* getActivityData(int id) const;
    // Lists of plain pointers into the stores, by ascending id
    // (ActivityOrders.h); callers neither keep nor release them.
    std::vector<Activity*> getActivity(ActivityID id) const;
    std::vector<ActivityReward*> getActivityRewad(ActivityID id) const;
    // One row of each activity (the first in the table), by ascending row id.
    std::vector<Activity*> getActivityKinds() const;

    // Counts a report of `n` completions of a task (ActivityProgress.cpp).
    // Rows of every activity with that type are considered: a row counts when
    // the day's counter is not above its limit and now is in its window, and
    // gives its points for the completions left under its limit to `id`. The
    // counter then rises by |n| once, even past the limit. A report that meets
    // no such row, or a type without a counter, changes nothing.
    void finishActivity(ActivityID id, ActivityType type, int n);
    // Adds |n| to today's counter of the type.
    void saveActivityNum(ActivityType type, int n);
    // Today's counter of the row's task type; 0 for a type without a counter.
    int getActivityNum(const Activity* row) const;
    // The new-day reset: the six counters to 0. Points, claims and milestone
    // flags stay.
    void replaceActivity();

    // Whether now is in the window of the activity's first row (lowest row
    // id). An id without rows is logged and answers false.
    bool isActivityTime(ActivityID id) const;
    // False for 0 (no activity); otherwise whether now is at or after the
    // start of the activity's first row. An id without rows is logged and
    // answers false, so its items stay hidden.
    bool isCurTimeReachActivityStartTime(ActivityID id) const;

    // The activity's points; only ever raised.
    int getActivityInteger(ActivityID id) const;
    // Whether the reward has been claimed.
    bool getActivityReward(const ActivityReward* reward) const;
    void setActivityRewardGot(const ActivityReward* reward, bool got);
    // Whether the reward at position k (from 1, by reward id) can be claimed:
    // not claimed yet, and the points reach the sum of the steps of rewards 1
    // to k. False for a position outside the list. Windows are not looked at.
    bool haveRewardCanConvert(ActivityID id, int k) const;

private:
    ActivityManager() = default;
    // Seconds since the epoch now.
    static int64_t currentSecond();

    TableOrderStore<Activity> _rows;
    TableOrderStore<ActivityReward> _rewards;
};
