// The sample mission table holds together: four daily brackets of power-paid
// missions over the daily conditions (a log-in of target 1 and a share in
// each), achievement stages in the order they are reached, and every reward
// column in use.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Missions/DailyMission.h"
#include "Missions/MissionManager.h"
#include "platform/files/FileUtils.h"
#include "support/GameFixture.h"

namespace {

// Loads the table from the project's own Resources folder through MissionManager and checks rules
// that span many rows. The first test groups daily missions by required player level and checks
// each group; the second walks all rows once, collecting ids, reward use and achievement targets,
// and then judges the stages of each condition. Editing the table can break these tests without
// any code change.
class ShippedMissionTableTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The root must be set before loadMission, which finds the table through it.
        engine::FileUtils::getInstance()->setResourceRoot(std::string(TESSO_SOURCE_DIR) + "/Resources/");
        MissionManager::getInstance()->loadMission();
    }
    static std::vector<Mission*> missions() { return MissionManager::getInstance()->getAllMissions(); }
};

TEST_F(ShippedMissionTableTest, DailyBracketsOfPowerPaidMissions) {
    DailyMission today;
    EXPECT_EQ(today.getAllLevelKind(), (std::vector<int>{1, 10, 20, 30}));
    std::map<int, std::vector<const Mission*>> byBracket;
    for (const Mission* m : missions())
        if (m->getMissionType() == Mission::kTypeDaily) byBracket[m->getRequirePlayerLevel()].push_back(m);
    for (const auto& [bracket, list] : byBracket) {
        SCOPED_TRACE("bracket " + std::to_string(bracket));
        EXPECT_GE(list.size(), 8u);
        bool logIn = false, share = false;
        for (const Mission* m : list) {
            EXPECT_GE(m->getCondition(), 19) << m->getId();
            EXPECT_LE(m->getCondition(), 27) << m->getId();
            EXPECT_GT(m->getPower(), 0) << m->getId();
            // The icon check says more than the power check above it: a row that also paid
            // diamonds would show the diamond icon.
            EXPECT_EQ(m->getMissionIcon(), "ui_public/icon/power.png") << m->getId();
            EXPECT_FALSE(m->getContentIntro().empty()) << m->getId();
            // Both flags gather over the bracket, so one matching row is enough. A row of
            // condition 25 counts only with target 1.
            logIn = logIn || (m->getCondition() == 25 && m->getConditionP1() == 1);
            share = share || m->getCondition() == 21;
        }
        EXPECT_TRUE(logIn);
        EXPECT_TRUE(share);
    }
}

TEST_F(ShippedMissionTableTest, AchievementStagesRiseAndEveryRewardIsUsed) {
    std::map<Condition, std::vector<int>> targets;
    std::set<int> ids;
    bool coin = false, gold = false, diamond = false, power = false, goldCard = false, diamondCard = false;
    for (const Mission* m : missions()) {
        // insert reports false in second when the id is already in the set, which names the
        // repeated row.
        EXPECT_TRUE(ids.insert(m->getId()).second) << "repeated id " << m->getId();
        EXPECT_GT(m->getRewardNum(), 0) << m->getId();
        coin |= m->getCoin() > 0;
        gold |= m->getGold() > 0;
        diamond |= m->getDiamond() > 0;
        power |= m->getPower() > 0;
        goldCard |= m->getGoldCard() > 0;
        diamondCard |= m->getDiamondCard() > 0;
        // Targets are pushed in table order, so the rising check below is a check on the order of
        // the rows, not just on their values.
        if (m->getMissionType() == Mission::kTypeAchievement) targets[m->getCondition()].push_back(m->getConditionP1());
    }
    EXPECT_TRUE(coin && gold && diamond && power && goldCard && diamondCard);
    // These conditions have exactly one stage; the others from 1 to 18 need three to five.
    const std::set<Condition> single = {1, 5, 9, 10, 11, 14, 15, 16, 17};
    for (Condition c = 1; c <= 18; ++c) {
        SCOPED_TRACE("condition " + std::to_string(c));
        // operator[] creates an empty list for a condition without rows, so a missing condition
        // fails the size checks with 0 instead of being skipped.
        const std::vector<int>& stages = targets[c];
        if (single.count(c)) {
            EXPECT_EQ(stages.size(), 1u);
        } else {
            EXPECT_GE(stages.size(), 3u);
            EXPECT_LE(stages.size(), 5u);
        }
        // Starts at the second stage, so a single-stage list passes untouched. Equal neighbours
        // fail: 3, 3, 5 is reported at stage 2.
        for (size_t i = 1; i < stages.size(); ++i) EXPECT_LT(stages[i - 1], stages[i]) << "stage " << i + 1;
    }
}

}  // namespace
