// The diamond exchanges a player has left today, one stored counter per kind
// (into gold, into energy): three a day, refilled at the daily reset, never
// below zero. Gold and Energy keep theirs through it; no notice is posted.
#pragma once

namespace dailyexchanges {

constexpr int kPerDay = 3;

// Exchanges left under `key` (kPerDay for a key never written).
int left(const char* key);
// Adds a signed amount, stopping at 0.
void add(const char* key, int delta);
// Back to kPerDay.
void refill(const char* key);

}  // namespace dailyexchanges
