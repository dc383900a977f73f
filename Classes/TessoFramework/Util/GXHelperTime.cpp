// GXHelper aspect: the wall clock, the fixed-offset calendar and the hub's
// day change. Every read of the time goes through engine::wallclock so the
// clock can be set in tests; seconds stay 64-bit so dates past 2038 hold.
#include <cctype>
#include <cstring>

#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

namespace {

constexpr const char* kYearKey = "Year";
constexpr const char* kDayKey = "Day";

// Division rounding toward minus infinity, so instants before 1970 land on
// the right day instead of a negative hour.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

int64_t floorMod(int64_t a, int64_t b) { return a - floorDiv(a, b) * b; }

bool isLeapYear(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Days from 1 January 1970 to 1 January of year y.
int64_t daysBeforeYear(int64_t y) {
    const int64_t p = y - 1;
    return (y - 1970) * 365 + (floorDiv(p, 4) - 492) - (floorDiv(p, 100) - 19) + (floorDiv(p, 400) - 4);
}

constexpr int kMonthStartCommon[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int kMonthStartLeap[12] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
constexpr int kMonthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A format is safe to feed the six int fields when every conversion takes an
// int (d i o u x X c, optional flags, width, precision, h or hh) and at most
// six values are consumed; anything else would read past the arguments.
bool isIntegerDateFormat(const char* format) {
    int consumed = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        if (*p == '*') { ++consumed; ++p; }
        while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
        if (*p == '.') {
            ++p;
            if (*p == '*') { ++consumed; ++p; }
            while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
        }
        if (*p == 'h') { ++p; if (*p == 'h') ++p; }
        if (!*p || !std::strchr("diouxXc", *p)) return false;
        ++consumed;
    }
    return consumed <= 6;
}

struct LocalDay {
    int year;
    int yday;
};

LocalDay currentLocalDay() {
    const std::tm local = engine::wallclock::localTime(engine::wallclock::nowSeconds());
    return {local.tm_year + 1900, local.tm_yday};
}

}  // namespace

int64_t GXHelper::currentTimeMillis() { return engine::wallclock::nowMillis(); }

std::string GXHelper::currentTimeMillisString() { return atos<long long>(currentTimeMillis()); }

GXHelper::kDate GXHelper::convertToDate(int64_t millis, int32_t hourOffset) {
    const int64_t s = floorDiv(millis, 1000) + static_cast<int64_t>(hourOffset) * 3600;
    const int64_t minutesAll = floorDiv(s, 60);
    const int64_t hoursAll = floorDiv(minutesAll, 60);
    const int64_t days = floorDiv(hoursAll, 24);

    // Start from an estimate of the year and step to the one holding `days`.
    int64_t y = 1970 + floorDiv(days * 400, 146097);
    int64_t rem = days - daysBeforeYear(y);
    while (rem < 0) rem = days - daysBeforeYear(--y);
    while (rem >= (isLeapYear(y) ? 366 : 365)) rem = days - daysBeforeYear(++y);

    const int* starts = isLeapYear(y) ? kMonthStartLeap : kMonthStartCommon;
    int month = 1;
    int day = 1;
    for (int m = 12; m >= 1; --m) {
        if (starts[m - 1] <= rem) {
            month = m;
            day = static_cast<int>(rem) - starts[m - 1] + 1;
            break;
        }
    }

    kDate date;
    date.year = static_cast<int32_t>(y);
    date.month = month;
    date.day = day;
    date.hour = static_cast<int32_t>(floorMod(hoursAll, 24));
    date.minute = static_cast<int32_t>(floorMod(minutesAll, 60));
    date.second = static_cast<int32_t>(floorMod(s, 60));
    date.millis = millis;
    return date;
}

GXHelper::kDate GXHelper::currentTimeDate() { return convertToDate(currentTimeMillis(), 8); }

std::string GXHelper::convertToDateFormat(const kDate& date, const char* format) {
    if (!format || !isIntegerDateFormat(format)) {
        engine::log("GXHelper::convertToDateFormat: format \"%s\" does not take six integers",
                    format ? format : "(null)");
        return std::string();
    }
    return engine::formatString(format, date.year, date.month, date.day, date.hour, date.minute,
                                date.second);
}

std::string GXHelper::getCurrentTimeFormat(const char* format) {
    return convertToDateFormat(currentTimeDate(), format);
}

int32_t GXHelper::absDay(const kDate& date) {
    const int64_t p = static_cast<int64_t>(date.year) - 1;
    int64_t days = p * 365 + floorDiv(p, 4) - floorDiv(p, 100) + floorDiv(p, 400);
    for (int m = 1; m < date.month && m <= 12; ++m) {
        days += kMonthLength[m - 1];
        if (m == 2 && isLeapYear(date.year)) ++days;
    }
    days += static_cast<int64_t>(date.day) - 1;
    return static_cast<int32_t>(days);
}

bool GXHelper::isNewDay() {
    const LocalDay now = currentLocalDay();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const int storedDay = settings->getIntegerForKey(kDayKey, 0);
    const int storedYear = settings->getIntegerForKey(kYearKey, 0);

    // Only a date after the stored one counts: setting the clock back and
    // forward again must not run the daily resets twice.
    if (now.year < storedYear || (now.year == storedYear && now.yday < storedDay)) {
        engine::log("==== Earlier day (%d day %d before stored %d day %d), Not a New Day ====", now.year,
                    now.yday, storedYear, storedDay);
        return false;
    }
    if (now.yday != storedDay) {
        engine::log("==== New Day !!! ====");
        return true;
    }
    if (now.year != storedYear) {
        engine::log("==== Same day, New Year, Also a New Day !!! ====");
        return true;
    }
    engine::log("==== Same day, Same year ====");
    return false;
}

void GXHelper::resetNewDay() {
    const LocalDay now = currentLocalDay();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(kYearKey, now.year);
    settings->setIntegerForKey(kDayKey, now.yday);
    settings->flush();
}
