// The wall clock as the game reads it (gettimeofday, time, localtime, mktime).
// Real by default; tests and the runner switch it to a virtual clock that only
// moves when told to. The local time zone is a fixed offset from universal
// time, taken from the system at start and settable, or a named zone of the
// system's tz database with its daylight-saving changes.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace engine::wallclock {

// Microseconds since the epoch.
int64_t nowMicros();
// Milliseconds since the epoch (gettimeofday: seconds * 1000 + micros / 1000).
int64_t nowMillis();
// Whole seconds since the epoch (time()).
int64_t nowSeconds();

// Broken-down local time of an instant in seconds (localtime).
std::tm localTime(int64_t seconds);
// Broken-down universal time (gmtime).
std::tm universalTime(int64_t seconds);
// Seconds of a broken-down local time, normalising out-of-range fields (mktime).
int64_t makeLocalTime(std::tm local);

// Switches to a virtual clock standing at the given instant.
void useVirtualClock(int64_t startMillis);
void useRealClock();
bool isVirtual();
void setVirtualMillis(int64_t millis);
void advanceMicros(int64_t micros);
void advanceMillis(int64_t millis);
void advanceSeconds(double seconds);

// Offset of local time from universal time, in seconds (east positive).
// Offset of local time from universal time, in seconds (east positive); a
// fixed offset replaces a named zone.
void setTimeZoneOffsetSeconds(int offset);
// Under a named zone: its offset when the zone was set.
int timeZoneOffsetSeconds();
// Makes localTime and makeLocalTime follow a zone such as "America/New_York"
// (mktime keeps the given daylight flag and normalises a skipped local time).
// False, logged, and the zone unchanged for a name the database lacks.
bool setTimeZone(const std::string& name);
// The named zone in use; "" under a fixed offset.
std::string timeZoneName();

}  // namespace engine::wallclock
