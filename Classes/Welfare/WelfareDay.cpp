/*
 * Turns the clock into a whole day number and compares it with a claim's stored day.
 */
#include "Welfare/WelfareDay.h"

#include "platform/core/Clock.h"

namespace welfareday {

int today() {
    namespace wc = engine::wallclock;
    return static_cast<int>(wc::makeLocalTime(wc::localTime(wc::nowSeconds())) / 86400);
}

// After a claim on day 20000, today() at 20000 is closed and 20001 is open.
bool isOpenAfter(int lastClaimDay) { return lastClaimDay == 0 || today() > lastClaimDay; }

}  // namespace welfareday
