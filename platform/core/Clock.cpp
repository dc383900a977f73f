/*
 * Serves the time from the system or from a stored microsecond count, and converts between
 * instants and local fields. Conversions take one of two paths: with a named zone the C library
 * does the work under gZoneMutex, otherwise a fixed offset is added or subtracted around the
 * universal-time functions. Setting a zone also stores its present offset in gOffset.
 */
#include "platform/core/Clock.h"

#include <sys/time.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "platform/core/Log.h"

namespace engine::wallclock {
namespace {

int systemOffset() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

std::atomic<bool> gVirtual{false};
std::atomic<int64_t> gVirtualMicros{0};
std::atomic<int> gOffset{systemOffset()};

// A named zone of the tz database, when one is set: the C library's own
// conversions then follow it (TZ and tzset are process-wide, hence the lock).
std::mutex gZoneMutex;
std::string gZone;
constexpr const char* kZoneDir = "/usr/share/zoneinfo/";

void applyZoneLocked() {
    // The leading colon makes the C library read the rest as the path of a zone file, not as a
    // zone rule.
    setenv("TZ", (":" + std::string(kZoneDir) + gZone).c_str(), 1);
    tzset();
}

// Keeps the joined path below kZoneDir: "Europe/Paris" passes, while "/etc/x" and "../x" do not.
bool zoneNameIsPlain(const std::string& name) {
    return !name.empty() && name[0] != '/' && name.find("..") == std::string::npos;
}

}  // namespace

int64_t nowMicros() {
    if (gVirtual.load()) return gVirtualMicros.load();
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<int64_t>(tv.tv_sec) * 1000000 + tv.tv_usec;
}

int64_t nowMillis() {
    const int64_t us = nowMicros();
    return us / 1000000 * 1000 + (us % 1000000) / 1000;
}

int64_t nowSeconds() {
    const int64_t us = nowMicros();
    // Rounds down before the epoch too, where plain division would round towards zero: -1
    // microsecond gives -1, not 0.
    return us >= 0 ? us / 1000000 : -((-us + 999999) / 1000000);
}

std::tm universalTime(int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm out{};
    gmtime_r(&t, &out);
    return out;
}

std::tm localTime(int64_t seconds) {
    {
        std::lock_guard<std::mutex> lock(gZoneMutex);
        if (!gZone.empty()) {
            std::time_t t = static_cast<std::time_t>(seconds);
            std::tm out{};
            localtime_r(&t, &out);
            return out;
        }
    }
    // Shifts the instant and breaks it down as universal time: with an offset of 3600, second 0
    // reads 01:00. The offset and daylight fields then have to be set by hand.
    std::tm out = universalTime(seconds + gOffset.load());
    out.tm_gmtoff = gOffset.load();
    out.tm_isdst = 0;
    return out;
}

int64_t makeLocalTime(std::tm local) {
    {
        // The given daylight flag tells the two readings of an autumn hour apart.
        std::lock_guard<std::mutex> lock(gZoneMutex);
        if (!gZone.empty()) return static_cast<int64_t>(mktime(&local));
    }
    local.tm_isdst = 0;
    // The inverse of the shift in localTime: 01:00 on 1 January 1970 with an offset of 3600 gives
    // 3600 - 3600 = 0.
    return static_cast<int64_t>(timegm(&local)) - gOffset.load();
}

void useVirtualClock(int64_t startMillis) {
    // The instant is stored before the flag, so a thread that sees the virtual clock on also sees
    // its start.
    gVirtualMicros.store(startMillis * 1000);
    gVirtual.store(true);
}

void useRealClock() { gVirtual.store(false); }
bool isVirtual() { return gVirtual.load(); }
// Under the real clock this and the advance functions move only the stored instant, which
// useVirtualClock overwrites.
void setVirtualMillis(int64_t millis) { gVirtualMicros.store(millis * 1000); }
void advanceMicros(int64_t micros) { gVirtualMicros.fetch_add(micros); }
void advanceMillis(int64_t millis) { gVirtualMicros.fetch_add(millis * 1000); }
void advanceSeconds(double seconds) { gVirtualMicros.fetch_add(static_cast<int64_t>(std::llround(seconds * 1e6))); }

void setTimeZoneOffsetSeconds(int offset) {
    std::lock_guard<std::mutex> lock(gZoneMutex);
    gZone.clear();
    gOffset.store(offset);
}

bool setTimeZone(const std::string& name) {
    std::string path = kZoneDir + name;
    std::FILE* file = zoneNameIsPlain(name) ? std::fopen(path.c_str(), "rb") : nullptr;
    if (!file) {
        engine::log("wallclock: no time zone \"%s\" in %s; the zone stays as it was", name.c_str(), kZoneDir);
        return false;
    }
    std::fclose(file);
    std::lock_guard<std::mutex> lock(gZoneMutex);
    gZone = name;
    applyZoneLocked();
    // Taken from nowSeconds(), so under a virtual clock the stored offset is the one in force at
    // the virtual instant.
    std::time_t now = static_cast<std::time_t>(nowSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    gOffset.store(static_cast<int>(local.tm_gmtoff));
    return true;
}

std::string timeZoneName() {
    std::lock_guard<std::mutex> lock(gZoneMutex);
    return gZone;
}
int timeZoneOffsetSeconds() { return gOffset.load(); }

}  // namespace engine::wallclock
