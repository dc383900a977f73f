// A stage's first clearance reaches the application's analytics as
// "First_Pass" with the stage, the failed appraisals before it, the grade and
// the band of the gold balance; a later store of the same stage sends nothing.
#include <gtest/gtest.h>

#include "Items/CurrencyStores.h"
#include "Story/StoryTablesFixture.h"
#include "support/AnalyticsFixture.h"

namespace {

using jvmtest::Events;

using StoryFirstPassTest = jvmtest::WithAnalytics<testsupport::StoryTablesTest>;

TEST_F(StoryFirstPassTest, TheFirstClearanceIsReportedOnce) {
    engine::UserDefault::getInstance()->setIntegerForKey("FirstPassDefeatNum_5", 1);
    Gold::getInstance()->setGold(30000);
    store(5, 2, 150);
    store(5, 3, 200);
    EXPECT_EQ(events(), (Events{{"First_Pass", "5_1_2_B", ""}}));
}

TEST_F(StoryFirstPassTest, TheGoldBandIsChosenFromTheBalance) {
    const std::pair<int, const char*> bands[] = {{0, "A"},      {20000, "A"},  {20001, "B"},  {50000, "B"},
                                                 {50001, "C"},  {100000, "C"}, {100001, "D"}, {150000, "D"},
                                                 {150001, "E"}};
    Events expected;
    int stageId = 1;
    for (const auto& [gold, band] : bands) {
        Gold::getInstance()->setGold(gold);
        store(stageId, 1, 70);
        expected.push_back({"First_Pass", std::to_string(stageId) + "_0_1_" + band, ""});
        ++stageId;
    }
    EXPECT_EQ(events(), expected);
}

TEST_F(StoryFirstPassTest, AStoryOnlyClearanceIsReportedWithGradeZero) {
    store(7, 0, 0);
    EXPECT_EQ(events(), (Events{{"First_Pass", "7_0_0_A", ""}}));
}

}  // namespace
