// The energy supply's clock: the calendar eight hours ahead of universal time
// (GXHelper::currentTimeDate). A window from a to b hours holds the time when
// a * 3600 <= seconds of the day <= b * 3600, so both ends belong to it.
#pragma once

namespace energysupply {

// The time lies in the window.
bool inWindow(int fromHour, int toHour);
// The day of that calendar (days since 1 January of year 1): a claim stored
// on it counts as taken while it is today or later.
int today();

}  // namespace energysupply
