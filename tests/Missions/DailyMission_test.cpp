// The day's missions: the bracket the player's level falls into, by the
// neighbour rule over the brackets in table order.
#include "Missions/DailyMission.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Missions/MissionTableFixture.h"

namespace {

using testsupport::achievement;
using testsupport::daily;

// One daily mission per bracket, its id 100 + bracket, listed in that order.
std::string bracketTable(const std::vector<int>& brackets) {
    // The achievement row comes first, so a listing that failed to skip achievements would show id
    // 1.
    std::string rows = achievement(1, 6, 1);
    for (int bracket : brackets) rows += daily(100 + bracket, bracket, 20, 1);
    return rows;
}

// The ids are those expected in the day's list; an empty list means the level's bracket has no
// missions.
struct BracketCase {
    const char* what;
    std::vector<int> brackets;
    int level;
    std::vector<int> ids;
};

void PrintTo(const BracketCase& c, std::ostream* os) { *os << c.what; }

class DailyMissionBrackets : public testsupport::MissionTableTest,
                             public ::testing::WithParamInterface<BracketCase> {};

TEST_P(DailyMissionBrackets, ListTheMissionsOfTheLevelsBracket) {
    const BracketCase& c = GetParam();
    useMissions(bracketTable(c.brackets));
    // The level is stored before the list is asked for, as it picks the bracket.
    settings()->setIntegerForKey("key_current_level", c.level);
    DailyMission today;
    EXPECT_EQ(ids(today.getDailyMission()), c.ids);
}

// Each bracket is tested against the next in table order. With 10, 1, 20 and level 15, the pair 10
// and 1 fails and 1 and 20 fits, so bracket 1 wins over 10. Level 3 under a first bracket of 5
// falls back to bracket 1, which has no rows there.
INSTANTIATE_TEST_SUITE_P(
    Cases, DailyMissionBrackets,
    ::testing::Values(BracketCase{"Level9InBracket1", {1, 10, 20}, 9, {101}},
                      BracketCase{"Level10InBracket10", {1, 10, 20}, 10, {110}},
                      BracketCase{"Level15InBracket10", {1, 10, 20}, 15, {110}},
                      BracketCase{"Level40InTheLastBracket", {1, 10, 20}, 40, {120}},
                      BracketCase{"BelowTheFirstBracketKeeps1", {5, 10}, 3, {}},
                      BracketCase{"OutOfOrderBracketsMissALevel", {10, 1, 20}, 15, {101}},
                      BracketCase{"NoDailyMissions", {}, 7, {}}),
    [](const auto& info) { return std::string(info.param.what); });

using DailyMissionTest = testsupport::MissionTableTest;

TEST_F(DailyMissionTest, BracketsInFirstAppearanceAndTheCompletedCount) {
    useMissions(daily(1, 10, 20, 1) + daily(2, 1, 20, 3) + achievement(3, 20, 1) + daily(4, 10, 25, 1) +
                daily(5, 20, 20, 1) + daily(6, 1, 25, 1));
    DailyMission today;
    EXPECT_EQ(today.getAllLevelKind(), (std::vector<int>{10, 1, 20})) << "achievements have no bracket";
    // The count runs over the list that getDailyMission() fills, so it is zero until that has been
    // called.
    EXPECT_EQ(today.getCompleteMission(), 0) << "empty list";
    today.getDailyMission();  // level 1: missions 2 and 6
    // This also reaches the target of mission 4, which is in bracket 10 and so not in today's
    // list.
    MissionManager::getInstance()->finishMission(25, 1);
    EXPECT_EQ(today.getCompleteMission(), 1) << "6, not 4 of another bracket";
    // Three reports of condition 20 meet mission 2's target of 3.
    MissionManager::getInstance()->finishMission(20, 3);
    EXPECT_EQ(today.getCompleteMission(), 2);
}

}  // namespace
