// The activity start popup as the hub's daily reset reaches it: whether each
// activity's popup is still due today ("key_today_need_show_activity_<id>").
// The popup itself comes with the activity screens; the hub opens a stand-in.
#pragma once

class ShowActivityStartPop {
public:
    // Every activity's popup due again today, flushed after each.
    static void replaceActivityShow();
    // Some activity is in its time window and its popup is still due today.
    static bool hasTodayPopActivity();
};
