/*
 * Turns calendar records into comparable numbers for the window test, and seconds into the
 * time-left text with its largest non-zero unit first.
 */
#include "Activities/ActivityCountdown.h"

#include <cstdlib>

#include "platform/core/Log.h"

namespace activitycountdown {

int64_t calendarNumber(const GXHelper::kDate& date) {
    // Zero padding keeps the order: 2019-02-01 00:00:00 gives 20190201000000, which needs 64 bits.
    const std::string digits = GXHelper::getInstance()->convertToDateFormat(date, "%d%02d%02d%02d%02d%02d");
    return std::strtoll(digits.c_str(), nullptr, 10);
}

bool isInCalendarWindow(const Activity& row, const GXHelper::kDate& now) {
    const int64_t at = calendarNumber(now);
    return calendarNumber(row.getActivityStartTime()) <= at && at <= calendarNumber(row.getActivityEndTime());
}

std::string leftTimeText(int64_t seconds) {
    if (seconds <= 0) return "0分钟";
    // 90061 seconds give 1 day, 1 hour and 1 minute; odd seconds are dropped, so 59 reads "0分钟".
    const int days = static_cast<int>(seconds / 86400);
    const int hours = static_cast<int>(seconds % 86400 / 3600);
    const int minutes = static_cast<int>(seconds % 3600 / 60);
    if (days != 0) return engine::formatString("%d天%d小时%d分", days, hours, minutes);
    if (hours != 0) return engine::formatString("%d小时%d分钟", hours, minutes);
    return engine::formatString("%d分钟", minutes);
}

}  // namespace activitycountdown
