// The day number the seven-day bonus and the sign-in count claims by: the
// local wall-clock reading as seconds since the epoch (mktime of localtime)
// divided by 86400, so it turns at midnight universal time in every zone.
#pragma once

namespace welfareday {

// Today's day number.
int today();
// A claim stored on day `lastClaimDay` (0: none yet) leaves a claim open
// today only once the day number has moved past it: a clock set back opens
// nothing.
bool isOpenAfter(int lastClaimDay);

}  // namespace welfareday
