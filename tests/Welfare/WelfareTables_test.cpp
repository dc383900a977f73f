// The sign-in table's rows and what a day gives in each cycle: the cell and
// the grant both read dailyRewardOf, so these cases hold for both.
#include <gtest/gtest.h>

#include <vector>

#include "Welfare/DailyManager.h"
#include "Welfare/DailyReward.h"
#include "platform/files/FileUtils.h"
#include "support/GameFixture.h"

namespace {

class WelfareTablesTest : public testsupport::GameTest {
protected:
    // The manager is shared by all tests and keeps its rows, so changing the resource root is not
    // enough: the table has to be read again from there.
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(fixturePath("welfare/"));
        DailyManager::getInstance()->loadDaily();
    }
    // Points the root back and reads again before the base class ends, so the rows of this table
    // do not reach the next test.
    void TearDown() override {
        engine::FileUtils::getInstance()->setResourceRoot(tempDir());
        DailyManager::getInstance()->loadDaily();
        GameTest::TearDown();
    }
};

TEST_F(WelfareTablesTest, ListCellsSplitAtCommasAndAOneCharacterCellIsNoList) {
    Daily* four = DailyManager::getInstance()->getDailyData(4);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->getPropId(), (std::vector<int>{110006, 106012}));
    EXPECT_EQ(four->getDiamond(), 7);
    // Day 5 has a row, but its prop cell is a single character and gives an empty list. Day 31
    // below has no row at all and gives null, so callers must tell the two apart.
    ASSERT_NE(DailyManager::getInstance()->getDailyData(5), nullptr);
    EXPECT_TRUE(DailyManager::getInstance()->getDailyData(5)->getPropId().empty());
    EXPECT_EQ(DailyManager::getInstance()->getDailyData(8)->getDiamondWishCard(), (std::vector<int>{2, 4}));
    EXPECT_EQ(DailyManager::getInstance()->getDailyData(31), nullptr);
}

// A day and a cycle, then the whole reward expected from them; every field is compared, so a zero
// means that the day must not give that item.
struct RewardCase {
    int day, cycle;
    std::vector<int> props;
    int gold, diamond, energy, goldCard, diamondCard;
};

TEST_F(WelfareTablesTest, EachDayGivesItsCyclesReward) {
    // The cycle picks the entry of a list. Day 4 lists 110006 and 106012: cycle 1 gives the first,
    // cycle 2 the second, and in cycle 3 the list is used up and 3 gold cards come instead. Its 7
    // diamonds come in every cycle. Day 8 lists 2 and 4 diamond cards, and from cycle 3 on the
    // number is 3.
    const RewardCase cases[] = {
        {1, 1, {}, 100, 0, 0, 0, 0},
        {1, 5, {}, 100, 0, 0, 0, 0},
        {2, 1, {110006}, 0, 0, 0, 0, 0},
        {2, 2, {}, 0, 0, 0, 0, 0},  // a one-entry list is exhausted in cycle 2
        {3, 4, {}, 0, 0, 15, 0, 0},
        {4, 1, {110006}, 0, 7, 0, 0, 0},
        {4, 2, {106012}, 0, 7, 0, 0, 0},
        {4, 3, {}, 0, 7, 0, 3, 0},
        {5, 1, {}, 0, 0, 0, 0, 0},
        {8, 1, {}, 0, 6, 0, 0, 2},
        {8, 2, {}, 0, 6, 0, 0, 4},
        {8, 3, {}, 0, 6, 0, 0, 3},
        {12, 2, {}, 0, 0, 0, 3, 0},
        {12, 4, {}, 0, 0, 0, 3, 0},
        {13, 3, {}, 0, 20, 0, 0, 0},  // not a ticket day: the row still gives
        {31, 1, {}, 0, 0, 0, 0, 0},   // no row
    };
    for (const RewardCase& c : cases) {
        // For day 31 the lookup returns null, and that null is passed on: the reward function has
        // to accept a missing row and give an empty reward.
        const DailyReward r = dailyRewardOf(DailyManager::getInstance()->getDailyData(c.day), c.day, c.cycle);
        SCOPED_TRACE(testing::Message() << "day " << c.day << " cycle " << c.cycle);
        EXPECT_EQ(r.propIds, c.props);
        EXPECT_EQ(r.gold, c.gold);
        EXPECT_EQ(r.diamond, c.diamond);
        EXPECT_EQ(r.energy, c.energy);
        EXPECT_EQ(r.goldCard, c.goldCard);
        EXPECT_EQ(r.diamondCard, c.diamondCard);
    }
}

}  // namespace
