// The current stage of each achievement condition: the first stage not yet
// completed or not yet claimed, or the last once all are claimed.
#include "Missions/AchievementMission.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Missions/MissionTableFixture.h"

namespace {

using testsupport::achievement;
using testsupport::daily;

// Condition 6 with stages 301-303 and condition 3 with 201-202, listed after
// a daily mission and with condition 6 first.
const std::string kStages = daily(1, 1, 20, 1) + achievement(301, 6, 1) + achievement(302, 6, 2) +
                            achievement(201, 3, 5) + achievement(303, 6, 3) + achievement(202, 3, 10);

// The done and claimed ids are separate lists, so a case can claim a stage that was never
// completed.
struct StageCase {
    const char* what;
    std::vector<int> done, claimed;
    std::vector<int> current;  // condition 3's stage, then condition 6's
};

// Prints the case by its name when it fails.
void PrintTo(const StageCase& c, std::ostream* os) { *os << c.what; }

class AchievementStages : public testsupport::MissionTableTest, public ::testing::WithParamInterface<StageCase> {
protected:
    void SetUp() override {
        MissionTableTest::SetUp();
        useMissions(kStages);
    }
};

TEST_P(AchievementStages, OneCurrentStagePerConditionInAscendingOrder) {
    const StageCase& c = GetParam();
    // The flags are in place before the object under test is made and asked.
    for (int id : c.done) setFlag(KEY_ACHIEVEMENT_MISSION, id, true);
    for (int id : c.claimed) setFlag(KEY_ACHIEVEMENT_MISSION_GET_REWARD, id, true);
    AchievementMission achievements;
    // Condition 3's stage comes first although the table lists condition 6 first, so the result is
    // ordered by condition.
    EXPECT_EQ(ids(achievements.getEachTypeMission()), c.current);
}

// With 302 done and claimed but 301 untouched, the current stage is still 301, as the search stops
// at the first open one. The case names become test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AchievementStages,
    ::testing::Values(StageCase{"NothingDone", {}, {}, {201, 301}},
                      StageCase{"FirstClaimedSecondDoneUnclaimed", {301, 302}, {301}, {201, 302}},
                      StageCase{"SecondClaimedThirdOpen", {301, 302}, {301, 302}, {201, 303}},
                      StageCase{"AllClaimedKeepsTheLast", {301, 302, 303, 201, 202}, {301, 302, 303, 201, 202},
                                {202, 303}},
                      StageCase{"DoneOutOfOrderStillWaitsForTheFirst", {302}, {302}, {201, 301}},
                      StageCase{"ClaimedWithoutDoneIsOpen", {}, {201}, {201, 301}}),
    [](const auto& info) { return std::string(info.param.what); });

// A plain test that borrows the fixture for its table. It has no parameter and must not call
// GetParam().
TEST_F(AchievementStages, ListsTypesAndStagesInTableOrder) {
    AchievementMission achievements;
    EXPECT_EQ(ids(achievements.getAchievementMission()), (std::vector<int>{301, 302, 201, 303, 202}));
    // The second call must give the same five ids and not add them to the list again.
    EXPECT_EQ(ids(achievements.getAchievementMission()), (std::vector<int>{301, 302, 201, 303, 202})) << "twice";
    EXPECT_EQ(achievements.getAchievementMissionType(), (std::map<Condition, Condition>{{3, 3}, {6, 6}}));
    EXPECT_EQ(ids(achievements.getMissionByType(6)), (std::vector<int>{301, 302, 303}));
    EXPECT_TRUE(achievements.getMissionByType(20).empty()) << "a daily condition";
}

}  // namespace
