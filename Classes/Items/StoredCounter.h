// Stored integers as the currency, energy and level stores keep them: read
// through to the stored settings every time (no copy in memory), written and
// flushed at once.
//
// Sums are taken in 64 bits. A result above the int range is refused, never
// wrapped or saturated: the store logs one line and leaves the value, the
// stored settings and the observers as they were, exactly as for a result
// below zero. Every store and energy follow this one rule.
#pragma once

#include <cstdint>

namespace storedcounter {

// The stored value, or `fallback` for a key never written (not written by the read).
int read(const char* key, int fallback);
// Stores the value and flushes.
void write(const char* key, int value);
// True when a 64-bit result fits an int; otherwise logs "<what>: <sum> is beyond the int range".
bool fitsInt(int64_t sum, const char* what);
// Stores max(0, stored + delta) and flushes; a sum beyond the int range is
// refused as above. The daily exchange counters (DailyExchanges.h) use it.
void addClampedAtZero(const char* key, int fallback, int delta);

}  // namespace storedcounter
