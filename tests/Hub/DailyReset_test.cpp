// The turn of the day on entering the hub: when it runs (local dates only
// forward, any zone), and what it restores, all in one commit as a second
// connection to the settings file sees it.
#include "Hub/DailyReset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Activities/ActivityManager.h"
#include "Missions/MissionManager.h"
#include "PK/PKManager.h"
#include "platform/core/Clock.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "support/GameFixture.h"
#include "support/SettingsOnDisk.h"

namespace {

constexpr int64_t kJan1 = 1767225600000LL;  // 2026-01-01 00:00 UTC
// The LL makes the product 64-bit, and kDay with it. That matters because 40 days are
// 3,456,000,000 milliseconds, more than a 32-bit int can hold.
constexpr int64_t kHour = 3600 * 1000LL;
constexpr int64_t kDay = 24 * kHour;

// Opponents 3001, 3002, 3005; activities 1 and 7; daily missions 101 (log-in,
// target 1) and 102 (a match), achievement 801 (a log-in day).
class DailyResetTest : public testsupport::GameTest {
protected:
    // The resource root is set first because the three managers read their tables from it. They
    // must be loaded before a reset runs, since the opponents, activities and missions whose keys
    // are checked come from those tables.
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(fixturePath("daily/"));
        PKManager::getInstance()->loadPKConfig();
        ActivityManager::getInstance()->loadActivity();
        MissionManager::getInstance()->loadMission();
    }
    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    // The year and the day within it, counted from 0, so 1 January is day 0. A date that was never
    // stored reads as (0, 0), which is earlier than any day in the cases.
    static std::pair<int, int> storedDate() {
        return {settings()->getIntegerForKey("Year", 0), settings()->getIntegerForKey("Day", 0)};
    }
};

// One entry into the hub: the UTC time, the zone it happens in, whether the reset must run and the
// date stored afterwards. Days count from 0, so day 40 is 10 February.
struct Entry {
    int64_t millis;
    int zoneSeconds;
    bool resets;
    int year, day;  // stored afterwards
};

// The entries of a case run in order on the same settings, so each is judged against the date that
// the ones before it left behind.
struct DateCase {
    const char* what;
    std::vector<Entry> entries;
};

// GoogleTest finds this function by the type of its argument and prints the case by name instead
// of dumping its bytes.
void PrintTo(const DateCase& c, std::ostream* os) { *os << c.what; }

class DailyResetDates : public DailyResetTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(DailyResetDates, RunOnlyOnALaterLocalDate) {
    engine::wallclock::setTimeZoneOffsetSeconds(0);
    for (size_t i = 0; i < GetParam().entries.size(); ++i) {
        const Entry& e = GetParam().entries[i];
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        engine::wallclock::setVirtualMillis(e.millis);
        engine::wallclock::setTimeZoneOffsetSeconds(e.zoneSeconds);
        // A marker for whether the reset ran: it is set to 5 before each entry, and a reset must
        // bring it to 0 while a refused one must leave it at 5.
        settings()->setIntegerForKey("key_wheel_num", 5);
        settings()->flush();
        EXPECT_EQ(dailyreset::runIfNewDay(), e.resets);
        EXPECT_EQ(settings()->getIntegerForKey("key_wheel_num"), e.resets ? 0 : 5);
        // A refused entry must leave the stored date alone. In ClockSetBackADay the second entry
        // falls on day 40 but 41 stays stored, so the third, on day 41 again, is refused too. Had
        // 40 been stored, setting the clock back and forth would earn a second reset.
        EXPECT_EQ(storedDate(), std::make_pair(e.year, e.day));
    }
}

constexpr int kPlus8 = 8 * 3600;

// Two cases show why year and day are compared together. 405 days after 1 January 2026 is 365 +
// 40, so the day number is 40 again and only the year has moved on; the reset must run. 300 days
// before it is day 65 of 2025, a higher day number than the stored 41 but an earlier date; the
// reset must not run.
INSTANTIATE_TEST_SUITE_P(
    Cases, DailyResetDates,
    ::testing::Values(
        DateCase{"FirstEntryOn1January", {{kJan1 + 10 * kHour, 0, true, 2026, 0}}},
        DateCase{"FirstEntryLaterInTheYear", {{kJan1 + 40 * kDay, 0, true, 2026, 40}}},
        DateCase{"TwiceADay", {{kJan1 + 40 * kDay + kHour, 0, true, 2026, 40},
                               {kJan1 + 40 * kDay + 23 * kHour, 0, false, 2026, 40}}},
        DateCase{"TheSameDayAYearLater", {{kJan1 + 40 * kDay, 0, true, 2026, 40},
                                          {kJan1 + 405 * kDay, 0, true, 2027, 40}}},
        // 23:59 and 00:01 local in UTC+8 are 15:59 and 16:01 UTC.
        DateCase{"AcrossLocalMidnight", {{kJan1 + 40 * kDay + 2 * kHour, kPlus8, true, 2026, 40},
                                         {kJan1 + 40 * kDay + 15 * kHour + 59 * 60000, kPlus8, false, 2026, 40},
                                         {kJan1 + 40 * kDay + 16 * kHour + 60000, kPlus8, true, 2026, 41}}},
        // 1 March 00:30 in UTC+8 is still 28 February in UTC.
        DateCase{"LocalMidnightWhileTheUTCDateStays", {{kJan1 + 58 * kDay + 6 * kHour, kPlus8, true, 2026, 58},
                                                       {kJan1 + 58 * kDay + 16 * kHour + 30 * 60000, kPlus8,
                                                        true, 2026, 59}}},
        DateCase{"ClockSetBackADay", {{kJan1 + 41 * kDay, 0, true, 2026, 41},
                                      {kJan1 + 40 * kDay, 0, false, 2026, 41},
                                      {kJan1 + 41 * kDay + kHour, 0, false, 2026, 41}}},
        DateCase{"ClockSetBackAYear", {{kJan1 + 41 * kDay, 0, true, 2026, 41},
                                       {kJan1 - 300 * kDay, 0, false, 2026, 41}}},
        // 00:30 local in UTC+1; the zone falls back to UTC, 23:30 the day before.
        DateCase{"ZoneMovedBackAcrossMidnight", {{kJan1 + 40 * kDay + 23 * kHour + 30 * 60000, 3600, true, 2026, 41},
                                                 {kJan1 + 40 * kDay + 23 * kHour + 40 * 60000, 0, false, 2026, 41}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DailyResetTest, RestoresEveryDailyValueInOneCommit) {
    // The clock stands on day 41 and the seeded date is day 40 of the same year, so exactly one
    // day has turned. The seed gives most daily values something other than their reset value, so
    // a key that the reset skips shows up in the comparison.
    engine::wallclock::setVirtualMillis(kJan1 + 41 * kDay + 10 * kHour);
    // Yesterday's state, on disk.
    settings()->seedForTesting({{"Year", 2026},
                                {"Day", 40},
                                {"key_pk_npc_state_3001", true},
                                {"key_pk_npc_state_3005", true},
                                {"key_free_challenge", 0},
                                {"key_watch_video_challenge", 1},
                                {"key_daily_pk", 2},
                                {"key_daily_log_in", 1},
                                {"key_daily_mission_101", true},
                                {"key_daily_mission_102", true},
                                {"key_daily_mission_get_reward_101", true},
                                {"key_daily_mission_get_gift_pre_1", true},
                                {"key_daily_mission_get_reward_num", 2},
                                {"is_new_day", false},
                                {"key_achievement_log_in", 4},
                                {"key_achievement_mission_801", true},
                                {"key_achievement_mission_get_reward_801", true},
                                {"ADS_REWARD_ITEM_PREFIX_FreeLuckyPack_COUNT_SUFIX", 3},
                                {"get_reward_FreeLuckyPack", true},
                                {"KEY_GOLD_CONVERT", 0},
                                {"KEY_ENERGY_CONVERT", 1},
                                {"key_render_top", true},
                                {"key_render_bottom", true},
                                {"share_freestyle_photo", true},
                                {"shareImageRewardToday", true},
                                {"KEY_WISH_CARD", 10},
                                {"KEY_CLOTH_STORE_BUY", 2},
                                {"key_wheel_num", 3},
                                {"key_today_need_show_activity_1", false},
                                {"KEY_DIAMOND", 70}});
    // Read after the seeding, so only commits made by the reset are counted. Exactly one is
    // allowed: with several, an interruption between them could leave the new date stored with
    // some values still from yesterday, and they would not be restored that day.
    const int commits = settings()->commitCount();
    ASSERT_TRUE(dailyreset::runIfNewDay());
    EXPECT_EQ(settings()->commitCount(), commits + 1);

    // The complete contents of the file as text, with booleans as 0 and 1. Keys the seed never
    // set, such as the state of opponent 3002 or the flag of activity 7, must be written as well.
    // The log-in of the new day is counted after the clearing: the daily count goes from 1 to 0
    // and back to 1, which completes mission 101 again, while the achievement count carries on
    // from 4 to 5.
    const std::map<std::string, std::string> expected = {
        {"Year", "2026"},
        {"Day", "41"},
        {"key_pk_npc_state_3001", "0"},
        {"key_pk_npc_state_3002", "0"},
        {"key_pk_npc_state_3005", "0"},
        {"key_free_challenge", "3"},
        {"key_watch_video_challenge", "3"},
        {"key_daily_though_sub_chapter", "0"},
        {"key_daily_pk", "0"},
        {"key_daily_pk_win", "0"},
        {"key_daily_share", "0"},
        {"key_daily_pet_travel", "0"},
        {"key_daily_wish", "0"},
        {"key_daily_buy_cloth", "0"},
        {"key_daily_log_in", "1"},
        {"key_daily_pet_eat", "0"},
        {"key_daily_mission_101", "1"},  // log-in, target 1: done again at once
        {"key_daily_mission_102", "0"},
        {"key_daily_mission_get_reward_101", "0"},
        {"key_daily_mission_get_reward_102", "0"},
        {"key_daily_mission_get_gift_pre_1", "0"},
        {"key_daily_mission_get_gift_pre_2", "0"},
        {"key_daily_mission_get_gift_pre_3", "0"},
        {"key_daily_mission_get_gift_pre_4", "0"},
        {"key_daily_mission_get_reward_num", "0"},
        {"is_new_day", "1"},
        {"is_every_day_first_enter", "1"},
        {"key_achievement_log_in", "5"},
        {"key_achievement_mission_801", "1"},
        {"key_achievement_mission_get_reward_801", "1"},  // achievements keep their claims
        {"ADS_REWARD_ITEM_PREFIX_FreeLuckyPack_COUNT_SUFIX", "0"},
        {"ADS_REWARD_ITEM_PREFIX_FreeLuckyPack_REWARD_ID_SUFIX", ""},
        {"get_reward_FreeLuckyPack", "0"},
        {"KEY_GOLD_CONVERT", "3"},
        {"KEY_ENERGY_CONVERT", "3"},
        {"key_render_top", "0"},
        {"key_render_bottom", "0"},
        {"share_freestyle_photo", "0"},
        {"shareImageRewardToday", "0"},
        {"KEY_THOUGH_SUBCHAPTER", "0"},
        {"KEY_WISH_CARD", "0"},
        {"KEY_EAT_FOOD", "0"},
        {"KEY_EVERY_DAY_PK", "0"},
        {"KEY_PET_TRAVEL", "0"},
        {"KEY_CLOTH_STORE_BUY", "0"},
        {"key_wheel_num", "0"},
        {"key_today_need_show_activity_1", "1"},
        {"key_today_need_show_activity_7", "1"},
        {"KEY_DIAMOND", "70"},  // not a daily value
    };
    // Compares whole maps, so an unexpected extra key fails just as a missing or wrong one does. A
    // new daily value has to be added to the list above. Reading from disk also proves that the
    // commit reached the file and not only the values in memory.
    EXPECT_EQ(testsupport::settingsOnDisk(), expected);
}

}  // namespace
