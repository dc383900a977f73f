// One task row of a limited-time activity, one data row of
// "config/activity_cfg.csv". Each row carries its activity's columns (name,
// layouts, texts, window) beside its task's (type, daily limit, points); the
// screens read the activity columns from any one row, counting reads the
// window of each task row itself.
#pragma once

#include <cstdint>
#include <string>

#include "TessoFramework/ConfigBase.h"
#include "TessoFramework/Util/GXHelper.h"

// The `activity_id` of the tables; every reporter passes 1.
using ActivityID = int32_t;

// The task of a row and of a report. Each type has one daily counter.
using ActivityType = int32_t;
enum : ActivityType {
    ACTIVITY_PASS_STAGE = 1,
    ACTIVITY_VERSUS = 2,
    ACTIVITY_FEED_PET = 3,
    ACTIVITY_WISH_CARD = 4,
    ACTIVITY_PET_TRAVEL = 5,
    ACTIVITY_CLOTH_STORE_BUY = 6,
};

class Activity : public ConfigBase {
public:
    Activity() = default;
    ~Activity() override = default;

    void initFromParser(tessoFramework::CSVParse* parser, int row) override;

    int getId() const { return _id; }
    ActivityID getActivityId() const { return _activityId; }
    ActivityType getActivityType() const { return _type; }
    // Completions of the task that count each day.
    int getActivityTodayMaxTime() const { return _todayMaxTime; }
    // Points for each counted completion.
    int getRewardNumber() const { return _rewardNumber; }
    // The window in seconds since the epoch, both bounds included; every
    // window test of the manager reads these.
    int64_t getActivityStartTimeSec() const { return _startSecond; }
    int64_t getActivityEndTimeSec() const { return _endSecond; }
    // Whether the second lies in the window, both bounds included.
    bool isOpenAt(int64_t second) const { return _startSecond <= second && second <= _endSecond; }
    // The window as written for display (calendar fields only; millis 0).
    GXHelper::kDate getActivityStartTime() const { return _start; }
    GXHelper::kDate getActivityEndTime() const { return _end; }
    std::string getActivityCSBFile() const { return _csbFile; }
    std::string getActivityPopCSBFile() const { return _popCsbFile; }
    std::string getActivityName() const { return _name; }
    std::string getActivityNameSpace() const { return _nameSpace; }
    std::string getActivityDes() const { return _description; }
    std::string getActivityTimeDesc() const { return _timeDescription; }

private:
    // A display date-time cell into `date`, logging a cell it cannot read whole.
    void readDateTime(tessoFramework::CSVParse* parser, int row, const char* column, GXHelper::kDate* date);

    int32_t _id = -1;
    ActivityID _activityId = 1;
    std::string _csbFile;
    std::string _popCsbFile;
    std::string _name;
    std::string _nameSpace;
    ActivityType _type = ACTIVITY_PASS_STAGE;
    std::string _description;
    std::string _timeDescription;
    int32_t _todayMaxTime = 0;
    int32_t _rewardNumber = 0;
    GXHelper::kDate _start;
    GXHelper::kDate _end;
    int64_t _startSecond = 0;
    int64_t _endSecond = 0;
};
