/*
 * Applies one daily allowance to any stored counter, using kPerDay as both the fallback and the
 * refill value.
 */
#include "Items/DailyExchanges.h"

#include "Items/StoredCounter.h"

namespace dailyexchanges {

int left(const char* key) { return storedcounter::read(key, kPerDay); }

void add(const char* key, int delta) { storedcounter::addClampedAtZero(key, kPerDay, delta); }

void refill(const char* key) { storedcounter::write(key, kPerDay); }

}  // namespace dailyexchanges
