/*
 * Tests the activity manager against fixture tables: reading rows and date cells, time windows,
 * counting task reports, and claiming rewards. A report goes from finishActivity through the open
 * rows of its task type into a daily counter for the type, points for the reported activity id and
 * milestone flags, all kept in the user settings. Rewards are then judged by holding the points
 * against summed thresholds. Stored values carry over between calls, so table-driven tests set
 * them again for each case, and the clock is virtual.
 */
#include "Activities/ActivityManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Activities/ActivityDateTime.h"
#include "Activities/ActivityTablesFixture.h"
#include "platform/core/Log.h"

namespace {

using testsupport::ActivityTablesTest;

using Fields = std::vector<int>;
// Gathers the six parts so that one comparison covers the whole date. millis is left out and
// checked on its own.
Fields fields(const GXHelper::kDate& d) { return {d.year, d.month, d.day, d.hour, d.minute, d.second}; }

// The stored daily counters that reports of task types 1 to 6 raise, one key for each type and
// shared by all activities.
const char* const kCounterKeys[] = {"KEY_THOUGH_SUBCHAPTER", "KEY_EVERY_DAY_PK", "KEY_EAT_FOOD",
                                    "KEY_WISH_CARD",         "KEY_PET_TRAVEL",   "KEY_CLOTH_STORE_BUY"};

class ActivityManagerTest : public ActivityTablesTest {};

// --- the tables

TEST_F(ActivityManagerTest, RowsReadEveryColumn) {
    // 12 is the row's own id. getActivityId below is the activity the row belongs to, and one
    // activity can have several rows.
    const Activity* row = activities()->getActivityData(12);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getActivityId(), 1);
    EXPECT_EQ(row->getActivityType(), 1);
    EXPECT_EQ(row->getActivityTodayMaxTime(), 10);
    EXPECT_EQ(row->getRewardNumber(), 5);
    EXPECT_EQ(row->getActivityStartTimeSec(), kOpenStart);
    EXPECT_EQ(row->getActivityEndTimeSec(), kOpenEnd);
    EXPECT_EQ(row->getActivityDes(), "Pass stages");
    EXPECT_EQ(row->getActivityName(), "Spring");
    EXPECT_EQ(row->getActivityNameSpace(), "Spring fair");
    EXPECT_EQ(row->getActivityPopCSBFile(), "csb/pop_1.csb");
    EXPECT_EQ(row->getActivityCSBFile(), "csb/page_1.csb");
    EXPECT_EQ(row->getActivityTimeDesc(), "Dec 31 to Jan 11");
    // The date parts come from text cells and are separate from the second columns: row 51, used
    // further down, has a start second but an all-zero start date.
    EXPECT_EQ(fields(row->getActivityStartTime()), (Fields{2025, 12, 31, 8, 0, 0}));
    EXPECT_EQ(fields(row->getActivityEndTime()), (Fields{2026, 1, 11, 7, 59, 59}));
    EXPECT_EQ(row->getActivityStartTime().millis, 0);

    const ActivityReward* reward = activities()->getActivityRewad(1).front();
    EXPECT_EQ(reward->getId(), 1);
    EXPECT_EQ(reward->getActivityId(), 1);
    EXPECT_EQ(reward->getConvertNum(), 60);
    EXPECT_EQ(reward->getConvertPropId(), 104002);
}

TEST_F(ActivityManagerTest, UnreadRecordsAndMissingCellsKeepTheirDefaults) {
    // A record that was never filled already names activity 1 and type 1, so only its own id of -1
    // tells it apart from a real row.
    const Activity blank;
    EXPECT_EQ(blank.getId(), -1);
    EXPECT_EQ(blank.getActivityId(), 1);
    EXPECT_EQ(blank.getActivityType(), 1);
    EXPECT_EQ(blank.getActivityTodayMaxTime(), 0);
    EXPECT_EQ(blank.getActivityStartTimeSec(), 0);
    EXPECT_EQ(fields(blank.getActivityEndTime()), (Fields{0, 0, 0, 0, 0, 0}));
    // -1 holds only for a reward that was never read. A row that was read without a prop cell
    // gives 0, as reward 9 shows below.
    EXPECT_EQ(ActivityReward().getConvertPropId(), -1);
    EXPECT_EQ(ActivityReward().getId(), 0);

    // Row 51: a one-character start cell, no end cell; row 52 stops after its description.
    const Activity* bare = activities()->getActivityData(51);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(fields(bare->getActivityStartTime()), (Fields{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(fields(bare->getActivityEndTime()), (Fields{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bare->getActivityStartTimeSec(), kOpenStart);
    // Columns after the point where a row stops read as empty text.
    EXPECT_EQ(activities()->getActivityData(52)->getActivityCSBFile(), "");
    // Reward 9 has no prop cell.
    EXPECT_EQ(activities()->getActivityRewad(2).front()->getConvertPropId(), 0);
}

TEST_F(ActivityManagerTest, StartSecondsPastThe32BitRangeStayWhole) {
    // A signed 32-bit number ends at 2147483647. If this value were narrowed on the way it would
    // wrap to a negative second, and activity 4 would seem to have started long ago.
    EXPECT_EQ(activities()->getActivityData(41)->getActivityStartTimeSec(), 3000000000LL);
    EXPECT_EQ(activities()->getActivityData(41)->getActivityEndTimeSec(), 4102444800LL);
    EXPECT_FALSE(activities()->isCurTimeReachActivityStartTime(4));
    setClockSecond(3000000000LL - 1);
    EXPECT_FALSE(activities()->isCurTimeReachActivityStartTime(4));
    setClockSecond(3000000000LL);
    EXPECT_TRUE(activities()->isCurTimeReachActivityStartTime(4));
    EXPECT_TRUE(activities()->isActivityTime(4));
}

TEST(ActivityDateTime, ReadsTheDateAndTimeOfDayPieceByPiece) {
    struct Case {
        const char* cell;
        Fields expected;
        // The reader's answer. It is false when the cell holds something but a piece is missing; a
        // cell of one character or none counts as no date and gives true.
        bool whole;
    };
    // A slash parts the date from the time. Leading blanks and signs are accepted, a piece that is
    // no number or is too large gives 0, values outside the calendar are kept as they are, and a
    // fourth piece is ignored. Missing pieces stay 0, so 2019-02/10:30 has day 0 and second 0.
    const Case cases[] = {
        {"2030-12-31/23:59:59", {2030, 12, 31, 23, 59, 59}, true},
        {"2019-02-01/00:00:00", {2019, 2, 1, 0, 0, 0}, true},
        {"", {0, 0, 0, 0, 0, 0}, true},
        {"/", {0, 0, 0, 0, 0, 0}, true},
        {"7", {0, 0, 0, 0, 0, 0}, true},
        {"2019-02-01", {2019, 2, 1, 0, 0, 0}, false},
        {"2019-02/10:30", {2019, 2, 0, 10, 30, 0}, false},
        {"//", {0, 0, 0, 0, 0, 0}, false},
        {"2019-02-01-05/01:02:03:04", {2019, 2, 1, 1, 2, 3}, true},
        {" 2020-+3-x/ 1:-2:3 ", {2020, 3, 0, 1, -2, 3}, true},
        {"2025-13-45/25:61:99", {2025, 13, 45, 25, 61, 99}, true},
        {"99999999999999999999-1-1/0:0:12345678901234567890", {0, 1, 1, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        GXHelper::kDate date;
        // Starts at a value other than 0, so the check below proves that the reader clears it.
        date.millis = 5;
        EXPECT_EQ(readActivityDateTime(c.cell, &date), c.whole);
        EXPECT_EQ(fields(date), c.expected);
        EXPECT_EQ(date.millis, 0);
    }
}

TEST_F(ActivityManagerTest, ADateCellItCannotReadWholeIsLogged) {
    // Date cells are judged while the tables load, so the capture has to be in place before
    // loadActivity runs.
    engine::LogCapture log;
    activities()->loadActivity();
    EXPECT_FALSE(log.contains("is not year-month-day"));  // row 51's one-character cell holds no date at all

    const std::string dir = tempDir() + "config/";
    engine::FileUtils::getInstance()->createDirectory(dir);
    engine::FileUtils::getInstance()->writeStringToFile(
        "id,activity_start_time,activity_end_time\n8,2026-01-01,2026-01-02/10:00:00\n", dir + "activity_cfg.csv");
    // Loads the table just written. Its start cell has no time of day and is logged under its
    // column name, while the end cell is complete and must stay out of the log.
    useTables(tempDir());
    EXPECT_TRUE(log.contains("Activity 8: activity_start_time \"2026-01-01\" is not"));
    EXPECT_FALSE(log.contains("activity_end_time"));
    // What could be read is kept although the cell was logged; only the missing time of day is 0.
    EXPECT_EQ(fields(activities()->getActivityData(8)->getActivityStartTime()), (Fields{2026, 1, 1, 0, 0, 0}));
}

TEST_F(ActivityManagerTest, ALaterRowWithTheSameIdWins) {
    const Activity* row = activities()->getActivityData(13);
    ASSERT_NE(row, nullptr);
    // These are the later row's values. The earlier row 13 is replaced and not joined, so the list
    // below holds 13 once.
    EXPECT_EQ(row->getActivityTodayMaxTime(), 20);
    EXPECT_EQ(row->getRewardNumber(), 10);
    EXPECT_EQ(ids(activities()->getActivity(1)), (std::vector<int>{11, 12, 13}));
}

TEST_F(ActivityManagerTest, AnAbsentRowIsLoggedAndNull) {
    engine::LogCapture log;
    EXPECT_EQ(activities()->getActivityData(99), nullptr);
    EXPECT_TRUE(log.contains("cannot find Activity config with id = 99"));
}

TEST_F(ActivityManagerTest, ListsAreSortedByIdAndKindsTakeTheFirstRowOfTheTable) {
    // Row 22 stands before row 21 in the table, so this order comes from sorting. getActivityKinds
    // below picks by table order instead, which gives row 12 for activity 1 although 11 is the
    // lower id.
    EXPECT_EQ(ids(activities()->getActivity(2)), (std::vector<int>{21, 22}));
    EXPECT_TRUE(activities()->getActivity(77).empty());
    EXPECT_EQ(ids(activities()->getActivityRewad(1)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ids(activities()->getActivityRewad(2)), (std::vector<int>{9}));
    // Activity 1 is met first as row 12 and activity 2 as row 22.
    EXPECT_EQ(ids(activities()->getActivityKinds()), (std::vector<int>{12, 22, 31, 41, 51}));
}

TEST_F(ActivityManagerTest, WithoutTablesNothingIsOpenAndNothingCounts) {
    engine::LogCapture log;
    // The directory has no tables, so both loads come back empty and each question below must
    // still get an empty list, false or 0.
    useTables(tempDir());
    EXPECT_TRUE(log.contains("no records loaded from config/activity_cfg.csv"));
    EXPECT_TRUE(log.contains("no records loaded from config/activity_reward_cfg.csv"));
    EXPECT_TRUE(activities()->getActivityKinds().empty());
    EXPECT_FALSE(activities()->isCurTimeReachActivityStartTime(0));
    EXPECT_FALSE(activities()->isActivityTime(1));
    EXPECT_FALSE(activities()->haveRewardCanConvert(1, 1));
    activities()->finishActivity(1, 1, 1);
    EXPECT_EQ(stored("KEY_THOUGH_SUBCHAPTER"), 0);
    EXPECT_EQ(points(1), 0);
}

// --- windows

TEST_F(ActivityManagerTest, WindowsIncludeBothBoundsInEveryTimeZone) {
    // Row 12 (type 1, 5 points) is activity 1's only row of its type; ended activity 3 has one too.
    struct Case {
        int64_t second;
        bool open;
    };
    const Case cases[] = {{kOpenStart - 1, false}, {kOpenStart, true}, {kNow, true}, {kOpenEnd, true},
                          {kOpenEnd + 1, false}};
    for (int zone : {0, 8 * 3600, -10 * 3600}) {
        engine::wallclock::setTimeZoneOffsetSeconds(zone);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "zone " << zone << " second " << c.second);
            // Points and counter are left over from the case before, so both go back to 0 before
            // the next report.
            settings()->setIntegerForKey("key_activity_integer_1", 0);
            settings()->setIntegerForKey("KEY_THOUGH_SUBCHAPTER", 0);
            setClockSecond(c.second);
            EXPECT_EQ(activities()->isActivityTime(1), c.open);
            // Asks for true from the start second on, after the end as well. Before the start the
            // right side already holds, so the line checks nothing there.
            EXPECT_TRUE(activities()->isCurTimeReachActivityStartTime(1) || c.second < kOpenStart);
            activities()->finishActivity(1, 1, 1);
            EXPECT_EQ(points(1), c.open ? 5 : 0);
            EXPECT_EQ(stored("KEY_THOUGH_SUBCHAPTER"), c.open ? 1 : 0);
        }
    }
}

TEST_F(ActivityManagerTest, TheFirstRowByIdGivesTheActivityWindow) {
    // Row 22 comes first in the table but opens on 5 January; row 21 is open now.
    EXPECT_TRUE(activities()->isActivityTime(2));
    // This question looks at the start alone. It stays true for activity 3, which has ended, so
    // only isActivityTime tells whether an activity is still open.
    EXPECT_TRUE(activities()->isCurTimeReachActivityStartTime(2));
    EXPECT_FALSE(activities()->isActivityTime(3));
    EXPECT_TRUE(activities()->isCurTimeReachActivityStartTime(3));
}

TEST_F(ActivityManagerTest, NoActivityAndUnknownActivityAreClosed) {
    EXPECT_FALSE(activities()->isCurTimeReachActivityStartTime(0));
    engine::LogCapture log;
    EXPECT_FALSE(activities()->isCurTimeReachActivityStartTime(777));
    EXPECT_FALSE(activities()->isActivityTime(777));
    // Each of the two questions about 777 logs its own line; the question about 0 was asked before
    // the capture began.
    EXPECT_EQ(log.count("no activity with id 777"), 2u);
}

TEST_F(ActivityManagerTest, WithTheClockSetBeforeEveryStartNoReportCounts) {
    setClockSecond(1717200000);  // June 2024
    for (ActivityType type = 1; type <= 6; ++type) activities()->finishActivity(1, type, 1);
    // The counters must stay at 0 along with the points: a report that meets no open row leaves no
    // trace.
    for (const char* key : kCounterKeys) EXPECT_EQ(stored(key), 0) << key;
    EXPECT_EQ(points(1), 0);
}

// --- counting

TEST_F(ActivityManagerTest, CompletionsCountUpToTheDailyLimit) {
    // Row 12: limit 10, 5 points per completion.
    struct Case {
        int counter;
        int report;
        int points;
        int counterAfter;
    };
    // Points are 5 times the smaller of the report and what is left under the limit, while the
    // counter takes the whole report. From 8, a report of 10 has 2 left, so it earns 10 points and
    // leaves 18. Only a counter already above the limit stays as it is.
    const Case cases[] = {
        {8, 10, 10, 18},  // two completions left under the limit
        {10, 1, 0, 11},   // at the limit: nothing counted, the counter still rises
        {11, 1, 0, 11},   // above it: the row is skipped
        {0, 3, 15, 3},    //
        {0, -3, 15, 3},   // a count is taken by its magnitude
        {0, 0, 0, 0},     //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.counter << " + " << c.report);
        settings()->setIntegerForKey("key_activity_integer_1", 0);
        settings()->setIntegerForKey("KEY_THOUGH_SUBCHAPTER", c.counter);
        activities()->finishActivity(1, 1, c.report);
        EXPECT_EQ(points(1), c.points);
        EXPECT_EQ(stored("KEY_THOUGH_SUBCHAPTER"), c.counterAfter);
    }
}

TEST_F(ActivityManagerTest, OneReportMeetingTwoOpenRowsRaisesTheCounterOnce) {
    // Rows 11 (activity 1, 5 points) and 21 (activity 2, 3 points) are open, type 4, limit 10.
    seed("KEY_WISH_CARD", 8);
    // Both rows are measured against the counter as it stood before the report. At 8 each has 2
    // completions left, worth 10 and 6 points. If the first row raised the counter to 18 at once,
    // the second would be skipped and the total would stop at 10.
    activities()->finishActivity(1, 4, 10);
    EXPECT_EQ(stored("KEY_WISH_CARD"), 18);
    EXPECT_EQ(points(1), 2 * 5 + 2 * 3);
    EXPECT_EQ(points(2), 0);
    // 18 is above the limit of both rows, so both are skipped and the counter no longer rises.
    activities()->finishActivity(1, 4, 1);
    EXPECT_EQ(stored("KEY_WISH_CARD"), 18);
    EXPECT_EQ(points(1), 16);
}

TEST_F(ActivityManagerTest, PointsGoToTheReportedIdAndOnlyOpenRowsCount) {
    // Rows are found by task type among all activities, and the id only says who gets the points.
    // Two completions at 5 points go to activity 2, though the row belongs to activity 1.
    activities()->finishActivity(2, 1, 2);  // row 12 of activity 1
    EXPECT_EQ(points(2), 10);
    EXPECT_EQ(points(1), 0);
    // Type 3: row 22 opens on 5 January, row 31's activity has ended.
    activities()->finishActivity(1, 3, 1);
    EXPECT_EQ(stored("KEY_EAT_FOOD"), 0);
    // Moves the clock into row 22's window. Counting goes by the window of each row: activity 2
    // was open before this through row 21, yet row 22 did not count.
    setClockSecond(1767571200);
    activities()->finishActivity(1, 3, 1);
    EXPECT_EQ(stored("KEY_EAT_FOOD"), 1);
    EXPECT_EQ(points(1), 10);
}

TEST_F(ActivityManagerTest, MilestonesAreFlaggedOnceForAllActivities) {
    seed("key_activity_integer_1", 50);
    // 11 completions fit under row 13's limit of 20 and add 110 to the 50 points. The one report
    // passes 60 and 150 together and stops short of 270.
    activities()->finishActivity(1, 2, 11);  // row 13: 10 points each
    EXPECT_EQ(points(1), 160);
    EXPECT_TRUE(milestoneSent(60));
    EXPECT_TRUE(milestoneSent(150));
    EXPECT_FALSE(milestoneSent(270));
    // A milestone not reached is not even stored as false. The key holds no activity id, so all
    // activities share the flag.
    EXPECT_FALSE(settings()->hasKey("send_event_270"));
}

TEST_F(ActivityManagerTest, AReportReachesTheFileInOneCommit) {
    seed("key_activity_integer_1", 50);
    // Read after seed, so that only commits made by the report itself are counted.
    const int commits = settings()->commitCount();
    activities()->finishActivity(1, 2, 11);
    EXPECT_EQ(settings()->commitCount(), commits + 1);
    // Drops the settings held in memory, so the values below have to come from the file and show
    // that points, counter and flag were all in that commit.
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(points(1), 160);
    EXPECT_EQ(stored("KEY_EVERY_DAY_PK"), 11);
    EXPECT_TRUE(milestoneSent(150));
}

TEST_F(ActivityManagerTest, ATypeWithoutACounterCountsNothing) {
    engine::LogCapture log;
    activities()->finishActivity(1, 7, 1);  // row 52 is open with type 7
    EXPECT_TRUE(log.contains("task type 7 has no daily counter"));
    EXPECT_EQ(points(1), 0);
    EXPECT_EQ(activities()->getActivityNum(activities()->getActivityData(52)), 0);
    // Saving for a type without a counter has no effect, so the row still reads 0 afterwards.
    activities()->saveActivityNum(7, 3);
    EXPECT_EQ(activities()->getActivityNum(activities()->getActivityData(52)), 0);
}

TEST_F(ActivityManagerTest, CountersBelongToTheTaskType) {
    // Counts are added by their magnitude: -3 and then 2 make 5. Rows 11 and 21 belong to
    // different activities but read the same number, since they share type 4.
    activities()->saveActivityNum(4, -3);
    activities()->saveActivityNum(4, 2);
    EXPECT_EQ(stored("KEY_WISH_CARD"), 5);
    EXPECT_EQ(activities()->getActivityNum(activities()->getActivityData(11)), 5);
    EXPECT_EQ(activities()->getActivityNum(activities()->getActivityData(21)), 5);
    EXPECT_EQ(activities()->getActivityNum(nullptr), 0);
}

TEST_F(ActivityManagerTest, TheNewDayResetZeroesOnlyTheCounters) {
    // Gives type 1 a counter of 1, type 2 a counter of 2 and so on, so none of the six is 0 before
    // the reset.
    for (ActivityType type = 1; type <= 6; ++type) activities()->saveActivityNum(type, type);
    // Type 2 stands at 2 of 20, so all 7 completions count at 10 points each. The 70 points also
    // pass the milestone at 60.
    activities()->finishActivity(1, 2, 7);
    activities()->setActivityRewardGot(activities()->getActivityRewad(1).front(), true);
    const int commits = settings()->commitCount();
    activities()->replaceActivity();
    // All six counters are cleared in a single commit, not one for each key.
    EXPECT_EQ(settings()->commitCount(), commits + 1);
    for (const char* key : kCounterKeys) EXPECT_EQ(stored(key), 0) << key;
    EXPECT_EQ(points(1), 70);
    EXPECT_TRUE(milestoneSent(60));
    EXPECT_TRUE(activities()->getActivityReward(activities()->getActivityRewad(1).front()));
}

// --- rewards

TEST_F(ActivityManagerTest, RewardThresholdsAreCumulativeAndPointsAreNeverSpent) {
    // Steps 60, 90, 120: thresholds 60, 150, 270.
    struct Case {
        int points;
        // Counts from 1 along the rewards sorted by id. 0, -1 and 4 fall outside the three rewards
        // and are not claimable with any number of points.
        int position;
        std::set<int> claimed;
        bool claimable;
    };
    // A position needs the sum of all steps up to it: position 2 needs 60 + 90, so 149 fails and
    // 150 passes. Claiming rewards 1 and 2 takes nothing off, so 270 points still reach position
    // 3, and a reward already claimed is refused however many points there are.
    const Case cases[] = {
        {0, 0, {}, false},      {1000, 0, {}, false},      {1000, -1, {}, false},  {1000, 4, {}, false},
        {59, 1, {}, false},     {60, 1, {}, true},         {149, 2, {}, false},    {150, 2, {}, true},
        {269, 3, {1, 2}, false}, {270, 3, {1, 2}, true},   {270, 3, {3}, false},   {1000, 1, {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points, position " << c.position);
        settings()->setIntegerForKey("key_activity_integer_1", c.points);
        // Writes the flag of every reward, false as well as true, so no claim is left over from
        // the case before.
        for (const ActivityReward* reward : activities()->getActivityRewad(1))
            activities()->setActivityRewardGot(reward, c.claimed.count(reward->getId()) != 0);
        EXPECT_EQ(activities()->haveRewardCanConvert(1, c.position), c.claimable);
        EXPECT_EQ(points(1), c.points);
    }
}

TEST_F(ActivityManagerTest, ClaimsAreStoredByRewardId) {
    // Index 1 holds reward 2. The stored key below ends in the reward's id and not in its index.
    const ActivityReward* second = activities()->getActivityRewad(1)[1];
    EXPECT_FALSE(activities()->getActivityReward(second));
    activities()->setActivityRewardGot(second, true);
    EXPECT_TRUE(settings()->getBoolForKey("key_activity_reward_2", false));
    EXPECT_TRUE(activities()->getActivityReward(second));
    activities()->setActivityRewardGot(second, false);
    EXPECT_FALSE(activities()->getActivityReward(second));
    engine::LogCapture log;
    // A null reward is logged when it is set and reads as not claimed, so neither call needs a
    // check before it.
    activities()->setActivityRewardGot(nullptr, true);
    EXPECT_TRUE(log.contains("no reward"));
    EXPECT_FALSE(activities()->getActivityReward(nullptr));
}

}  // namespace
