// The clock, the fixed-offset calendar and the hub's day change.
#include "TessoFramework/Util/GXHelper.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

using engine::wallclock::setTimeZoneOffsetSeconds;
using engine::wallclock::setVirtualMillis;

namespace {

// Checks the helper's clock, calendar and day change under a virtual clock and a time zone set by
// the tests. Two notions of local time are kept apart: the calendar calls add a fixed number of
// hours passed in or built in, while the day change follows the platform's time zone. isNewDay()
// only compares today with the stored "Year" and "Day", and resetNewDay() stores them, so a caller
// asks first and resets after a true answer.
constexpr int64_t kDayMs = 86400LL * 1000;
constexpr int64_t k2026 = 1767225600000LL;  // 2026-01-01 00:00:00 UTC

GXHelper* helper() { return GXHelper::getInstance(); }

struct DateCase {
    // The time is in UTC milliseconds and the offset in whole hours; the fields after them are the
    // expected calendar at that offset.
    const char* name;
    int64_t millis;
    int offset;
    int year, month, day, hour, minute, second;
};

// Lets the test framework print a failing case by its name instead of its raw bytes.
void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

// Leap days follow the century rule: 2000 has one and 2100 has none. At -1 ms the time must round
// down to 23:59:59 of the day before; cutting towards zero would give 1970. 1767311999 s is
// 23:59:59 UTC on 1 January, and 8 hours more make it 07:59:59 on the 2nd.
const DateCase kDateCases[] = {
    {"Epoch", 0, 0, 1970, 1, 1, 0, 0, 0},
    {"EpochPlusEight", 0, 8, 1970, 1, 1, 8, 0, 0},
    {"LeapDay2000", 951782400000LL, 0, 2000, 2, 29, 0, 0, 0},
    {"DayAfterLeapDay2000", 951868800000LL, 0, 2000, 3, 1, 0, 0, 0},
    {"Feb28Of2100", 4107456000000LL, 0, 2100, 2, 28, 0, 0, 0},
    {"NoLeapDayIn2100", 4107456000000LL + kDayMs, 0, 2100, 3, 1, 0, 0, 0},
    {"LastSecondUtcIsNextDayAtPlusEight", 1767311999000LL, 8, 2026, 1, 2, 7, 59, 59},
    {"LastDayOfLeapYear", 1735646400000LL, 0, 2024, 12, 31, 12, 0, 0},
    {"NewYear2027", 1798761600000LL, 0, 2027, 1, 1, 0, 0, 0},
    {"NewYearArrivesEarlyAtPlusEight", 1798761600000LL - 8 * 3600 * 1000, 8, 2027, 1, 1, 0, 0, 0},
    {"Past32BitSeconds", 2147483648000LL, 0, 2038, 1, 19, 3, 14, 8},
    {"Year2040WithMillis", 2223376496789LL, 0, 2040, 6, 15, 12, 34, 56},
    {"NegativeOffset", 0, -5, 1969, 12, 31, 19, 0, 0},
    {"LastMillisBeforeEpoch", -1, 0, 1969, 12, 31, 23, 59, 59},
};

class ConvertToDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(ConvertToDate, GivesTheCalendarAtTheOffset) {
    const DateCase& c = GetParam();
    const GXHelper::kDate d = helper()->convertToDate(c.millis, c.offset);
    EXPECT_EQ(d.year, c.year);
    EXPECT_EQ(d.month, c.month);
    EXPECT_EQ(d.day, c.day);
    EXPECT_EQ(d.hour, c.hour);
    EXPECT_EQ(d.minute, c.minute);
    EXPECT_EQ(d.second, c.second);
    EXPECT_EQ(d.millis, c.millis) << "the record keeps the unshifted input";
}

INSTANTIATE_TEST_SUITE_P(Cases, ConvertToDate, ::testing::ValuesIn(kDateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// gmtime is an independent oracle: walk 1900-2500 in steps that hit every
// time of day and every day of the month, and check absDay against the day count.
TEST(GXHelperCalendar, AgreesWithUniversalTimeAndCountsDays) {
    const int64_t from = -2208988800LL;  // 1900-01-01
    const int64_t to = 16725225600LL;    // 2500-01-01
    for (int64_t s = from; s < to; s += 86400 * 3 + 3607) {
        const std::tm ref = engine::wallclock::universalTime(s);
        // The extra 999 ms must not carry into the next second, before 1970 either.
        const GXHelper::kDate d = helper()->convertToDate(s * 1000 + 999, 0);
        ASSERT_EQ(d.year, ref.tm_year + 1900) << s;
        ASSERT_EQ(d.month, ref.tm_mon + 1) << s;
        ASSERT_EQ(d.day, ref.tm_mday) << s;
        ASSERT_EQ(d.hour, ref.tm_hour) << s;
        ASSERT_EQ(d.minute, ref.tm_min) << s;
        ASSERT_EQ(d.second, ref.tm_sec) << s;
        // The double remainder keeps the time of day positive before 1970. For s = -1 it is 86399,
        // so the midnight is -86400 and the day count is -1.
        const int64_t daysSinceEpoch = (s - (((s % 86400) + 86400) % 86400)) / 86400;
        ASSERT_EQ(helper()->absDay(d), 719162 + daysSinceEpoch) << s;
    }
}

TEST(GXHelperCalendar, AbsDayAnchors) {
    EXPECT_EQ(helper()->absDay({1, 1, 1, 0, 0, 0, 0}), 0);
    EXPECT_EQ(helper()->absDay({1970, 1, 1, 0, 0, 0, 0}), 719162);
    // 28 February to 1 March is two days in a leap year and one day in 2100.
    EXPECT_EQ(helper()->absDay({2000, 3, 1, 0, 0, 0, 0}) - helper()->absDay({2000, 2, 28, 0, 0, 0, 0}), 2);
    EXPECT_EQ(helper()->absDay({2100, 3, 1, 0, 0, 0, 0}) - helper()->absDay({2100, 2, 28, 0, 0, 0, 0}), 1);
    EXPECT_EQ(helper()->absDay({9999, 12, 31, 0, 0, 0, 0}), 3652058);
}

TEST(GXHelperClock, ReadsThePlatformClock) {
    setVirtualMillis(k2026 + 1234);
    EXPECT_EQ(helper()->currentTimeMillis(), k2026 + 1234);
    EXPECT_EQ(helper()->currentTimeMillisString(), "1767225601234");
    EXPECT_EQ(helper()->atos<long long>(-42), "-42");
}

TEST(GXHelperClock, CurrentDateIsEightHoursAheadWhateverTheTimeZone) {
    // A zone far from +8 shows that currentTimeDate() does not use the platform's offset.
    setTimeZoneOffsetSeconds(-7 * 3600);
    setVirtualMillis(k2026 + 16 * 3600 * 1000);  // 16:00 UTC: midnight at +8
    const GXHelper::kDate d = helper()->currentTimeDate();
    EXPECT_EQ(d.day, 2);
    EXPECT_EQ(d.hour, 0);
    EXPECT_EQ(helper()->getCurrentTimeFormat("%d/%02d/%02d %02d:%02d:%02d"), "2026/01/02 00:00:00");
    // Put back so that later tests do not inherit this zone.
    setTimeZoneOffsetSeconds(0);
}

TEST(GXHelperFormat, FormatsTheSixFieldsInOrder) {
    const GXHelper::kDate d = helper()->convertToDate(2223376496789LL, 0);
    EXPECT_EQ(helper()->convertToDateFormat(d, "%04d-%02d-%02d %02d:%02d:%02d"), "2040-06-15 12:34:56");
    // A format may use fewer than six fields; it then takes the first ones, here year, month and
    // day.
    EXPECT_EQ(helper()->convertToDateFormat(d, "%d年%d月%d日"), "2040年6月15日");
    EXPECT_EQ(helper()->convertToDateFormat(d, "100%% done"), "100% done");
    // Longer than the 63 characters a fixed buffer would have held.
    const std::string prefix(80, 'x');
    EXPECT_EQ(helper()->convertToDateFormat(d, (prefix + " %d").c_str()), prefix + " 2040");
}

TEST(GXHelperFormat, RefusesFormatsThatDoNotTakeIntegers) {
    const GXHelper::kDate d = helper()->convertToDate(0, 0);
    // Six integers are on offer, so a format asking for seven is refused. A star takes one as
    // well, which brings the last format to 3 * 2 + 1 = 7. The others ask for another type or
    // width, or end in a bare percent sign.
    for (const char* bad : {"%s", "%d %d %d %d %d %d %d", "%f", "%ld", "%n", "%", "%*d %*d %*d %d"}) {
        engine::LogCapture log;
        EXPECT_EQ(helper()->convertToDateFormat(d, bad), "") << bad;
        EXPECT_TRUE(log.contains("convertToDateFormat")) << bad;
    }
    EXPECT_EQ(helper()->convertToDateFormat(d, nullptr), "");
}

// The day change reads and writes "Year" and "Day" in a fresh settings store.
class GXHelperNewDay : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() writes the folder's name into this array, so it has to be writable and not a
        // string literal.
        char pattern[] = "/tmp/tesso-newday-XXXXXX";
        folder = mkdtemp(pattern);
        engine::UserDefault::resetForTesting(folder);
        setTimeZoneOffsetSeconds(0);
        setVirtualMillis(k2026 + 12 * 3600 * 1000);  // 2026-01-01 12:00 local
    }
    void TearDown() override {
        // The store is closed before its folder is deleted, then the zone and clock go back to
        // fixed values.
        engine::UserDefault::destroyInstance();
        std::filesystem::remove_all(folder);
        setTimeZoneOffsetSeconds(0);
        setVirtualMillis(k2026);
    }
    engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    void store(int year, int day) {
        settings()->setIntegerForKey("Year", year);
        settings()->setIntegerForKey("Day", day);
    }
    // isNewDay() with the single log line it wrote.
    std::pair<bool, std::string> ask() {
        // The capture has to start before isNewDay() runs. Any number of lines other than one is
        // returned as a text such as "<0 lines>", so the comparison fails and shows the count.
        engine::LogCapture log;
        const bool answer = helper()->isNewDay();
        const auto lines = log.lines();
        return {answer, lines.size() == 1 ? lines[0].text : "<" + std::to_string(lines.size()) + " lines>"};
    }
    std::string folder;
};

constexpr const char* kNewDay = "==== New Day !!! ====";
constexpr const char* kNewYear = "==== Same day, New Year, Also a New Day !!! ====";
constexpr const char* kSameDay = "==== Same day, Same year ====";

TEST_F(GXHelperNewDay, FirstRunIsANewDay) {
    // The stored year is still the default, so with equal day numbers only the year differs, which
    // gives the new year line.
    EXPECT_EQ(ask(), std::make_pair(true, std::string(kNewYear)));  // 1 January: day 0 like the default
    setVirtualMillis(k2026 + 40 * kDayMs);
    EXPECT_EQ(ask(), std::make_pair(true, std::string(kNewDay)));
}

TEST_F(GXHelperNewDay, ResetStoresTheLocalDateAndFlushes) {
    setTimeZoneOffsetSeconds(8 * 3600);
    // 20:00 UTC is 04:00 on 2 February at +8. Days count from 0 on 1 January, so the stored day is
    // 31 + 1 = 32; a UTC date would give 31.
    setVirtualMillis(k2026 + 31 * kDayMs + 20 * 3600 * 1000);  // 1 Feb 20:00 UTC = 2 Feb local
    settings()->resetFlushCount();
    helper()->resetNewDay();
    // Year and day are written out together by a single flush.
    EXPECT_EQ(settings()->flushCount(), 1);
    engine::UserDefault::resetForTesting(folder, false);  // reopen from the file
    EXPECT_EQ(settings()->getIntegerForKey("Year"), 2026);
    EXPECT_EQ(settings()->getIntegerForKey("Day"), 32);
    EXPECT_EQ(ask(), std::make_pair(false, std::string(kSameDay)));
}

TEST_F(GXHelperNewDay, DayTurnsAtLocalMidnight) {
    setTimeZoneOffsetSeconds(8 * 3600);
    // At +8 local midnight is 16:00 UTC, so one second more changes the day although the UTC date
    // stays the same.
    setVirtualMillis(k2026 + 16 * 3600 * 1000 - 1000);  // 23:59:59 local
    helper()->resetNewDay();
    EXPECT_FALSE(ask().first);
    engine::wallclock::advanceSeconds(1);
    EXPECT_EQ(ask(), std::make_pair(true, std::string(kNewDay)));
}

struct StoredCase {
    const char* name;
    int storedYear, storedDay;  // against 2026, day 100
    bool newDay;
    const char* line;
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

// Takes the store and clock of the fixture above and adds only the parameter, as that fixture
// already derives from Test.
class GXHelperNewDayTable : public GXHelperNewDay, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(GXHelperNewDayTable, ComparesTheLocalDateWithTheStoredOne) {
    const StoredCase& c = GetParam();
    // One hour into day 100 of 2026, counted from 0.
    setVirtualMillis(k2026 + 100 * kDayMs + 3600 * 1000);
    store(c.storedYear, c.storedDay);
    const auto [answer, line] = ask();
    EXPECT_EQ(answer, c.newDay);
    // Searched for as a part of the line, because "Earlier day" is not the whole text.
    EXPECT_NE(line.find(c.line), std::string::npos) << line;
}

// The year outranks the day: stored 2025 day 300 is in the past although 300 > 100, and stored
// 2027 day 50 is in the future although 50 < 100. A stored date in the future is not a new day.
INSTANTIATE_TEST_SUITE_P(
    Cases, GXHelperNewDayTable,
    ::testing::Values(StoredCase{"SameDay", 2026, 100, false, kSameDay},
                      StoredCase{"NextDay", 2026, 99, true, kNewDay},
                      StoredCase{"SameDayOneYearLater", 2025, 100, true, kNewYear},
                      StoredCase{"LaterYearEarlierDayOfYear", 2025, 300, true, kNewDay},
                      StoredCase{"ClockSetBackADay", 2026, 101, false, "Earlier day"},
                      StoredCase{"ClockSetBackAYear", 2027, 50, false, "Earlier day"}),
    [](const auto& info) { return std::string(info.param.name); });

// Setting the clock back a day and forward again must not run the daily resets twice.
TEST_F(GXHelperNewDay, ClockToggledBackAndForthGivesOneReset) {
    int resets = 0;
    // Asks first and stores only on a true answer. The first entry and the next day each reset.
    // Back on day 0 the stored day 1 lies ahead, so nothing is stored, and on returning to day 1
    // the dates match. Storing the earlier date would have led to a further reset.
    auto enterHub = [&] {
        if (helper()->isNewDay()) {
            helper()->resetNewDay();
            ++resets;
        }
    };
    enterHub();
    setVirtualMillis(k2026 + kDayMs);
    enterHub();
    setVirtualMillis(k2026);
    enterHub();
    setVirtualMillis(k2026 + kDayMs);
    enterHub();
    EXPECT_EQ(resets, 2);
}

}  // namespace
