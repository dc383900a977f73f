// The orders of the activity lists: true when a's id is smaller than b's.
// Kept apart from the manager's header, which the item lists include beside
// their own sortByID.
#pragma once

#include "Activities/Activity.h"
#include "Activities/ActivityReward.h"

bool sortByID(const Activity* a, const Activity* b);
bool sortByRewrdID(const ActivityReward* a, const ActivityReward* b);
