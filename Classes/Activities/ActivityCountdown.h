// The time left of an activity as its page shows it: the window test on the
// calendar eight hours ahead of universal time (the table's display dates are
// written on that clock), and the text of the seconds to the end.
#pragma once

#include <cstdint>
#include <string>

#include "Activities/Activity.h"
#include "TessoFramework/Util/GXHelper.h"

namespace activitycountdown {

// The date as the 14-digit number "%d%02d%02d%02d%02d%02d" reads (year first),
// so calendar records compare as numbers.
int64_t calendarNumber(const GXHelper::kDate& date);
// Whether `now` (a UTC+8 calendar record) lies between the row's display
// start and end, both included.
bool isInCalendarWindow(const Activity& row, const GXHelper::kDate& now);
// "%d天%d小时%d分" with days, else "%d小时%d分钟" with hours, else "%d分钟";
// "0分钟" for no time left or less (the two clocks may disagree at the edge).
std::string leftTimeText(int64_t seconds);

}  // namespace activitycountdown
