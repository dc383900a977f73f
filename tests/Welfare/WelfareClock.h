// The device zones the welfare tabs are checked under, and the virtual clock
// set to a moment of 2026-01-01 on universal time or on the UTC+8 calendar.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Clock.h"

namespace welfaretest {

struct Zone {
    std::string name;  // a tz database name, or "" for the fixed offset
    int offset;
};

inline std::vector<Zone> deviceZones() {
    return {{"", 0}, {"", 8 * 3600}, {"", -10 * 3600}, {"America/New_York", 0}};
}

inline void useZone(const Zone& zone) {
    engine::wallclock::setTimeZoneOffsetSeconds(zone.offset);
    if (!zone.name.empty()) engine::wallclock::setTimeZone(zone.name);
}

inline std::string describe(const Zone& zone) {
    return zone.name.empty() ? "UTC" + std::to_string(zone.offset / 3600) : zone.name;
}

constexpr int64_t kNewYear = 1767225600;  // 2026-01-01 00:00:00 UTC

// Seconds since the epoch of day `day` (0: 2026-01-01) at that universal time.
inline int64_t utc(int day, int hour, int minute = 0, int second = 0) {
    return kNewYear + day * 86400LL + hour * 3600 + minute * 60 + second;
}
// The same on the UTC+8 calendar.
inline int64_t utc8(int day, int hour, int minute = 0, int second = 0) {
    return utc(day, hour, minute, second) - 8 * 3600;
}

inline void setClock(int64_t seconds) { engine::wallclock::setVirtualMillis(seconds * 1000); }

}  // namespace welfaretest
