// Mission progress: what each report adds to which counter, which missions it
// completes, and the new-day refresh. Counters and flags are read back from
// the stored settings.
#include "Missions/MissionManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Items/LevelManager.h"
#include "Missions/MissionTableFixture.h"
#include "platform/core/Log.h"

namespace {

using testsupport::achievement;
using testsupport::daily;

// Daily 101 (log-in, 1), 102 (two matches), 103 (a won match), 104 (five
// wishes, bracket 10), 105 (a stage, target 0, bracket 20), 106 (one match,
// bracket 10); achievements 201/202 (levels 3, 5), 301-303 (wins 1, 2, 3),
// 401 (a match not won), 501 (ten wishes), 601 (one kind-3 suit), 701 (three
// cards below the top rarity), 801 (a log-in day), 901 (cat level 2).
const std::string kTable = daily(101, 1, 25, 1) + daily(102, 1, 20, 2) + daily(103, 1, 26, 1) +
                           daily(104, 10, 23, 5) + daily(105, 20, 19, 0) + daily(106, 10, 20, 1) +
                           achievement(201, 1, 3) + achievement(202, 1, 5) + achievement(301, 6, 1) +
                           achievement(302, 6, 2) + achievement(303, 6, 3) + achievement(401, 7, 1) +
                           achievement(501, 4, 10) + achievement(601, 9, 1) + achievement(701, 5, 3) +
                           achievement(801, 2, 1) + achievement(901, 14, 2);
// Keep this in step with kTable: an id left out here could complete without a test noticing. The
// order matters too, because completed() returns ids in this order and the tests compare whole
// vectors.
const std::vector<int> kAllIds = {101, 102, 103, 104, 105, 106, 201, 202, 301,
                                  302, 303, 401, 501, 601, 701, 801, 901};

// The table is loaded after the base SetUp has prepared the item tables. The report cases also
// need the counters to start out absent, not merely zero.
class MissionManagerTest : public testsupport::MissionTableTest {
protected:
    void SetUp() override {
        MissionTableTest::SetUp();
        useMissions(kTable);
    }
    static MissionManager* manager() { return MissionManager::getInstance(); }
    static std::vector<int> completed() {
        std::vector<int> ids;
        for (int id : kAllIds)
            if (manager()->isCompleteMission(id)) ids.push_back(id);
        return ids;
    }
    // The stored value of a key, or "absent".
    static std::string stored(const char* key) {
        // Absent and "0" are kept apart on purpose: a report of zero must not create its key,
        // while the daily reset must leave a stored zero.
        return settings()->hasKey(key) ? std::to_string(settings()->getIntegerForKey(key)) : "absent";
    }
};

using Reports = std::vector<std::pair<Condition, int>>;
using Stored = std::map<std::string, std::string>;

// One run of reports with its full outcome. Counters not named in the case must still be absent
// afterwards, and the completed ids must be listed in the order of kAllIds.
struct ReportCase {
    const char* what;
    Reports reports;
    Stored counters;  // keys the reports change, with their values afterwards
    std::vector<int> completed;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.what; }

class MissionReports : public MissionManagerTest, public ::testing::WithParamInterface<ReportCase> {};

// The whole set is checked after each case, so a report that also adds to a counter of the other
// family fails even when the expected counter is right. A new counter key has to be added here to
// be covered.
const char* const kEveryCounter[] = {
    KEY_ACHIEVEMENT_LOG_IN,  KEY_ACHIEVEMENT_THOUGH_SUB_CHAPTER, KEY_ACHIEVEMENT_WISH,
    KEY_ACHIEVEMENT_WISH_BELOW_TOP_RARITY, KEY_ACHIEVEMENT_PK_WIN, KEY_ACHIEVEMENT_PK_FAIL,
    KEY_ACHIEVEMENT_BUY_CLOTHES, KEY_ACHIEVEMENT_GET_ARTICLE, KEY_ACHIEVEMENT_SHARE,
    KEY_ACHIEVEMENT_PET_TRAVEL, KEY_DAILY_THOUGH_SUB_CHAPTER, KEY_DAILY_PK, KEY_DAILY_SHARE,
    KEY_DAILY_PET_TRAVEL, KEY_DAILY_WISH, KEY_DAILY_BUY_CLOTH, KEY_DAILY_LOG_IN, KEY_DAILY_PK_WIN,
    KEY_DAILY_PET_EAT};

TEST_P(MissionReports, AddToTheirCountersAndCompleteWhatReachesItsTarget) {
    const ReportCase& c = GetParam();
    // The reports run in order on the same store, so amounts add up: two wins of 1 leave the
    // counter at 2 and complete 301 and 302, but not 303 with its target of 3.
    for (const auto& [condition, n] : c.reports) manager()->finishMission(condition, n);
    for (const char* key : kEveryCounter) {
        const auto it = c.counters.find(key);
        EXPECT_EQ(stored(key), it == c.counters.end() ? "absent" : it->second) << key;
    }
    EXPECT_EQ(completed(), c.completed);
}

// A mission completes when its progress is at least its target. One match completes 106 but not
// 102, which needs two. A report of 0 for condition 19 completes 105, since 0 reaches its target
// of 0, yet stores no counter. The codes 0, 28 and -3 match no condition. The case name becomes
// part of the test name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissionReports,
    ::testing::Values(
        ReportCase{"WonMatch",
                   {{20, 1}, {6, 1}, {26, 1}},
                   {{KEY_DAILY_PK, "1"}, {KEY_ACHIEVEMENT_PK_WIN, "1"}, {KEY_DAILY_PK_WIN, "1"}},
                   {103, 106, 301}},
        ReportCase{"Tie", {{20, 1}, {7, 1}}, {{KEY_DAILY_PK, "1"}, {KEY_ACHIEVEMENT_PK_FAIL, "1"}}, {106, 401}},
        ReportCase{"TwoWinsReachTheSecondStage",
                   {{6, 1}, {6, 1}},
                   {{KEY_ACHIEVEMENT_PK_WIN, "2"}},
                   {301, 302}},
        ReportCase{"NegativeAmountCountsByItsSize", {{4, -10}}, {{KEY_ACHIEVEMENT_WISH, "10"}}, {501}},
        ReportCase{"DailyWishOnlyFromItsOwnCode", {{23, 5}}, {{KEY_DAILY_WISH, "5"}}, {104}},
        ReportCase{"BelowTopRarityCardsAreCounted",
                   {{5, 0}, {5, 3}},
                   {{KEY_ACHIEVEMENT_WISH_BELOW_TOP_RARITY, "3"}},
                   {701}},
        ReportCase{"ZeroStoresNothingAndCompletesNothingAboveZero", {{5, 0}, {6, 0}}, {}, {}},
        ReportCase{"TargetZeroCompletesAtTheFirstReportEvenOfZero", {{19, 0}}, {}, {105}},
        ReportCase{"AnUnknownCodeChangesNothing", {{0, 4}, {28, 4}, {-3, 1}}, {}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

struct SumCase {
    const char* what;
    int before, n, after;
};

TEST_F(MissionManagerTest, CountersAddIn64BitsAndStopAtTheIntMaximum) {
    // The amount counts by its size. INT_MIN has the size 2147483648, one more than an int can
    // hold, so it must be widened before its sign is dropped. INT_MAX - 2 plus 5 would be
    // 2147483650 and stops at 2147483647. At the maximum, -1 adds 1 and changes nothing.
    const SumCase cases[] = {
        {"ordinary", 5, 7, 12},
        {"INT_MIN counts as 2^31", 0, INT_MIN, INT_MAX},
        {"past the maximum", INT_MAX - 2, 5, INT_MAX},
        {"at the maximum", INT_MAX, -1, INT_MAX},
    };
    for (const SumCase& c : cases) {
        SCOPED_TRACE(c.what);
        settings()->setIntegerForKey(KEY_ACHIEVEMENT_SHARE, c.before);
        settings()->setIntegerForKey(KEY_DAILY_SHARE, c.before);
        // Conditions 13 and 21 feed the achievement and the daily share counter, so the limit is
        // checked in both families.
        manager()->finishMission(13, c.n);
        manager()->finishMission(21, c.n);
        EXPECT_EQ(settings()->getIntegerForKey(KEY_ACHIEVEMENT_SHARE), c.after);
        EXPECT_EQ(settings()->getIntegerForKey(KEY_DAILY_SHARE), c.after);
    }
}

TEST_F(MissionManagerTest, ALevelUpStoresNoCounterButCompletesTheLevelsReached) {
    settings()->setIntegerForKey("key_current_level", 4);
    // The flush comes before the commit count is read, so that storing the level is not counted as
    // part of the report.
    settings()->flush();
    const int commits = settings()->commitCount();
    // The amount is not added to anything: progress is the stored level, 4, which reaches the 3 of
    // mission 201 but not the 5 of 202.
    manager()->finishMission(1, 2);
    EXPECT_EQ(completed(), std::vector<int>{201});
    EXPECT_EQ(manager()->getAchieveMissionP1(manager()->getMission(202)), 4);
    EXPECT_EQ(settings()->commitCount(), commits + 1) << "the one completion flag";
    // Mission 201 already has its flag and 202 is still out of reach, so a repeated report must
    // not commit at all.
    manager()->finishMission(1, 1);
    EXPECT_EQ(settings()->commitCount(), commits + 1) << "nothing new to store";
}

TEST_F(MissionManagerTest, ADailyMissionOutsideTodaysBracketStillCompletes) {
    // The level is asserted first because the case proves nothing if the player is already in
    // bracket 10. Mission 102 has the same condition but needs two matches, so only 106 completes.
    ASSERT_EQ(LevelManager::getInstance()->getCurrentLevel(), 1);
    manager()->finishMission(20, 1);
    EXPECT_EQ(completed(), std::vector<int>{106}) << "bracket 10, at level 1";
}

TEST_F(MissionManagerTest, TheLastMissingPartOfAKind3SuitCompletesTheSuitMission) {
    // Suit 9001 (kind 3) is hair 101001 and top 104001.
    prop(101001)->updateCounts(1);
    EXPECT_FALSE(manager()->isCompleteMission(601));
    EXPECT_EQ(manager()->getAchieveMissionP1(manager()->getMission(601)), 0);
    // No report is made by hand here: gaining the item has to trigger it. One of two parts gives a
    // progress of 0, not a half, because the mission counts whole suits.
    prop(104001)->updateCounts(1);
    EXPECT_TRUE(manager()->isCompleteMission(601));
    EXPECT_EQ(manager()->getAchieveMissionP1(manager()->getMission(601)), 1);
    EXPECT_EQ(settings()->getIntegerForKey(KEY_ACHIEVEMENT_GET_ARTICLE), 2) << "two first copies";
}

TEST_F(MissionManagerTest, AReportNeverClearsAFlag) {
    // Pet progress is read from the stored pet level when the report arrives, so level 2 meets the
    // target of 2 and the reported amount of 1 plays no part.
    settings()->setIntegerForKey("key_pet_level_pre_701", 2);
    manager()->finishMission(14, 1);
    EXPECT_TRUE(manager()->isCompleteMission(901));
    // The progress falls below the target; the next report leaves the flag.
    settings()->setIntegerForKey("key_pet_level_pre_701", 0);
    manager()->finishMission(14, 1);
    EXPECT_TRUE(manager()->isCompleteMission(901));
    EXPECT_EQ(manager()->getAchieveMissionP1(manager()->getMission(901)), 0);
}

TEST_F(MissionManagerTest, ProgressOfTheLevelSuitAndPetConditions) {
    settings()->setIntegerForKey("key_current_level", 7);
    settings()->setIntegerForKey("key_pet_level_pre_701", 3);
    // Progress is not cut off at the target: mission 201 needs level 3 and still reads 7. A
    // condition without a counter in the family asked for reads 0, as does a null mission.
    EXPECT_EQ(manager()->getAchieveMissionP1(manager()->getMission(201)), 7);
    EXPECT_EQ(manager()->getAchieveMissionP1(manager()->getMission(901)), 3);
    EXPECT_EQ(manager()->getDailyMissionP1(manager()->getMission(901)), 0) << "no daily counter";
    EXPECT_EQ(manager()->getAchieveMissionP1(manager()->getMission(101)), 0) << "no achievement counter";
    EXPECT_EQ(manager()->getAchieveMissionP1(nullptr), 0);
}

TEST_F(MissionManagerTest, CompletionIsReadInTheMissionsOwnFamily) {
    // Each flag is set under the prefix of the wrong family: 301 is an achievement and 101 a daily
    // mission. The family comes from the table row, which is why 999 stays incomplete even with a
    // flag stored.
    setFlag(KEY_DAILY_MISSION, 301, true);
    setFlag(KEY_ACHIEVEMENT_MISSION, 101, true);
    EXPECT_FALSE(manager()->isCompleteMission(301));
    EXPECT_FALSE(manager()->isCompleteMission(101));
    setFlag(KEY_ACHIEVEMENT_MISSION, 999, true);
    EXPECT_FALSE(manager()->isCompleteMission(999)) << "not in the table";
    EXPECT_EQ(manager()->getMission(999), nullptr);
}

TEST_F(MissionManagerTest, AReportIsOneCommitAndTheWatcherSeesItFirst) {
    // Starting at -1 tells a watcher that never ran from one that ran before the counter was
    // stored and read 0.
    int counterAtWatch = -1;
    manager()->setReportWatcherForTesting(
        [&](Condition, int) { counterAtWatch = settings()->getIntegerForKey(KEY_ACHIEVEMENT_PK_WIN, 0); });
    const int commits = settings()->commitCount();
    // Three wins in one report pass the targets 1, 2 and 3 together, so four values are written in
    // a single commit.
    manager()->finishMission(6, 3);  // the counter and three completions
    // The manager outlives this test and the watcher holds a reference to a local variable, so it
    // must be removed before the function returns.
    manager()->setReportWatcherForTesting(nullptr);
    EXPECT_EQ(settings()->commitCount(), commits + 1);
    EXPECT_EQ(counterAtWatch, 0);
    EXPECT_EQ(completed(), (std::vector<int>{301, 302, 303}));
}

TEST_F(MissionManagerTest, WithoutATableReportsStillCountButCompleteNothing) {
    engine::LogCapture log;
    // The table loaded in SetUp must be dropped when the new root has none; if the old rows
    // stayed, the report of condition 19 below would complete 105.
    engine::FileUtils::getInstance()->setResourceRoot(tempDir() + "nowhere/");
    manager()->loadMission();
    EXPECT_TRUE(log.contains("no missions loaded"));
    EXPECT_TRUE(manager()->getAllMissions().empty());
    manager()->finishMission(19, 0);
    manager()->finishMission(6, 2);
    EXPECT_EQ(settings()->getIntegerForKey(KEY_ACHIEVEMENT_PK_WIN), 2);
    EXPECT_FALSE(settings()->hasKey(missionKey(KEY_DAILY_MISSION, 105)));
}

TEST_F(MissionManagerTest, ReplaceDailyMissionZeroesEveryDailyCounterInOneFlush) {
    // Codes 19 to 27 are the daily conditions, so every daily counter holds 4 before the reset and
    // a key left out of it would show. The wins reported next are the control that must survive.
    for (int condition = 19; condition <= 27; ++condition) manager()->finishMission(condition, 4);
    manager()->finishMission(6, 4);
    // The reports above flush as well, so the count starts again just before the call being
    // measured.
    settings()->resetFlushCount();
    manager()->replaceDailyMission();
    EXPECT_EQ(settings()->flushCount(), 1);
    for (const char* key : {KEY_DAILY_THOUGH_SUB_CHAPTER, KEY_DAILY_PK, KEY_DAILY_SHARE, KEY_DAILY_PET_TRAVEL,
                            KEY_DAILY_WISH, KEY_DAILY_BUY_CLOTH, KEY_DAILY_LOG_IN, KEY_DAILY_PK_WIN, KEY_DAILY_PET_EAT})
        EXPECT_EQ(stored(key), "0") << key;
    EXPECT_EQ(settings()->getIntegerForKey(KEY_ACHIEVEMENT_PK_WIN), 4);
}

TEST_F(MissionManagerTest, TheRefreshClearsTheDayAndCountsOneLogIn) {
    // Yesterday: matches played and won, missions completed and claimed, boxes opened.
    manager()->finishMission(20, 2);
    // The amounts are chosen to meet the targets: two matches complete 102 and 106, one win
    // completes 301, and conditions 26 and 25 complete 103 and 101.
    manager()->finishMission(6, 1);
    manager()->finishMission(26, 1);
    manager()->finishMission(25, 1);
    for (int id : {101, 102, 103}) setFlag(KEY_DAILY_MISSION_GET_REWARD, id, true);
    setFlag(KEY_ACHIEVEMENT_MISSION_GET_REWARD, 301, true);
    for (int box = 1; box <= 4; ++box) setFlag(KEY_DAILY_MISSION_GET_GIFT_PRE, box, true);
    settings()->setIntegerForKey(KEY_DAILY_MISSION_GET_REWARD_NUM, 3);
    // Set directly rather than reported, so achievement 801 is not yet complete although its
    // target of 1 is passed. The log-in report inside the refresh then completes it.
    settings()->setIntegerForKey(KEY_ACHIEVEMENT_LOG_IN, 6);
    ASSERT_EQ(completed(), (std::vector<int>{101, 102, 103, 106, 301}));

    const int commits = settings()->commitCount();
    manager()->refreshMission();
    // Clearing the day and counting the new log-in share one commit, so the stored settings never
    // hold a cleared day without its log-in.
    EXPECT_EQ(settings()->commitCount(), commits + 1);

    EXPECT_EQ(stored(KEY_DAILY_PK), "0");
    EXPECT_EQ(stored(KEY_DAILY_PK_WIN), "0");
    // The value 1 fixes the order inside the refresh: the counters are zeroed first and the log-in
    // is counted after. The other way round this would read "0" and mission 101 would stay
    // incomplete.
    EXPECT_EQ(stored(KEY_DAILY_LOG_IN), "1");
    EXPECT_EQ(stored(KEY_ACHIEVEMENT_LOG_IN), "7");
    EXPECT_EQ(stored(KEY_ACHIEVEMENT_PK_WIN), "1") << "achievement counters stay";
    // The log-in mission of target 1 is done again at once; the achievements keep theirs.
    EXPECT_EQ(completed(), (std::vector<int>{101, 301, 801}));
    // Mission 101 is complete again but its claim is cleared, so it can be claimed once more
    // today. Mission 105 stays incomplete despite its target of 0, because the refresh makes no
    // report of condition 19.
    for (int id : {101, 102, 103, 104, 105, 106}) EXPECT_FALSE(flag(KEY_DAILY_MISSION_GET_REWARD, id)) << id;
    EXPECT_TRUE(flag(KEY_ACHIEVEMENT_MISSION_GET_REWARD, 301));
    for (int box = 1; box <= 4; ++box) {
        // The box keys are overwritten with false rather than removed, so both the key's presence
        // and its value are checked.
        EXPECT_TRUE(settings()->hasKey(missionKey(KEY_DAILY_MISSION_GET_GIFT_PRE, box)));
        EXPECT_FALSE(flag(KEY_DAILY_MISSION_GET_GIFT_PRE, box)) << box;
    }
    EXPECT_EQ(stored(KEY_DAILY_MISSION_GET_REWARD_NUM), "0");
    // The refresh also leaves both day markers set to true; the default of false makes a missing
    // key fail here.
    EXPECT_TRUE(settings()->getBoolForKey(KEY_IS_NEW_DAY, false));
    EXPECT_TRUE(settings()->getBoolForKey(KEY_IS_EVERY_DAY_FIRST_ENTER, false));
}

}  // namespace
