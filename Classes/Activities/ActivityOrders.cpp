/*
 * Strict comparisons by id: equal ids give false both ways, which std::sort requires.
 */
#include "Activities/ActivityOrders.h"

bool sortByID(const Activity* a, const Activity* b) { return a->getId() < b->getId(); }

bool sortByRewrdID(const ActivityReward* a, const ActivityReward* b) { return a->getId() < b->getId(); }
