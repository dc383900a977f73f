// The framework's utility singleton: the small services every screen shares,
// reached through GXHelper::getInstance(). The class is split by aspect: each
// aspect declares its members in its own block below and implements it in its
// own GXHelper<Aspect>.cpp. Engine thread only; nothing here is locked.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>

class GXHelper {
public:
    // Created on first use and kept for the life of the process.
    static GXHelper* getInstance();

    // --- clock, calendar, day change and random numbers
    // (GXHelperTime.cpp, GXHelperRandom.cpp)

    // A calendar record; `millis` is the instant it was made from, unshifted.
    struct kDate {
        int32_t year = 0;
        int32_t month = 0;
        int32_t day = 0;
        int32_t hour = 0;
        int32_t minute = 0;
        int32_t second = 0;
        int64_t millis = 0;
    };

    // Wall clock in milliseconds since the epoch.
    int64_t currentTimeMillis();
    std::string currentTimeMillisString();
    // The value as text, read back as one word.
    template <typename T>
    std::string atos(const T& value) const;

    // Calendar of the instant shifted by `hourOffset` hours, whatever the
    // device's time zone.
    kDate convertToDate(int64_t millis, int32_t hourOffset);
    // The calendar eight hours ahead of universal time.
    kDate currentTimeDate();
    // Formats year, month, day, hour, minute, second (six ints, in that order)
    // with a printf format; a format that asks for anything but integers gives "".
    std::string convertToDateFormat(const kDate& date, const char* format);
    std::string getCurrentTimeFormat(const char* format);
    // Days since 1 January of year 1 (day 0), proleptic Gregorian.
    int32_t absDay(const kDate& date);

    // True when the local date is later than the one stored by the last
    // resetNewDay() ("Year", "Day"); a first run is a new day.
    bool isNewDay();
    // Stores the local year and 0-based day of the year, and flushes.
    void resetNewDay();

    // All draws come from lrand48(), seeded once at launch.
    // Uniform over min..max inclusive.
    int32_t randomI(int32_t min, int32_t max);
    // min + k * 10^-digits for k in 0 .. (max - min + 1) * 10^digits - 1.
    float randomF(float min, float max, float digits);
    // True with probability p (p >= 1 always, p <= 0 never).
    bool percentToDo(float p);
    // 36 letters and dashes in the 8-4-4-4-12 shape; no digits.
    std::string randomUUID(bool lowerCase);

    // --- end of clock, calendar, day change and random numbers

private:
    GXHelper() = default;
    ~GXHelper() = default;
    GXHelper(const GXHelper&) = delete;
    GXHelper& operator=(const GXHelper&) = delete;

    static GXHelper* _pHelper;
};

template <typename T>
std::string GXHelper::atos(const T& value) const {
    std::stringstream stream;
    stream << value;
    std::string word;
    stream >> word;
    return word;
}
