#include "Items/SuitManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Items/ItemTablesFixture.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace {

using testsupport::ItemTablesTest;
using Ints = std::vector<int>;

// Fixture suits: 9001 kind 3 way 1 (101001, 104001); 9002 kind 5 way 1 (105001); 9003 kind 4 way 2
// chapter 5 (102024, 104001, 107017); 9004 kind 4 way 2 chapter 2 (no parts); 9005 kind 6 way 6
// (104004, activity 501 starts tomorrow); 9006 kind 6 way 6 (104005, activity 502 started);
// 9007 kind 3 way 2 chapter 3 (101001 and a makeup id without an item row).
class SuitManagerTest : public ItemTablesTest {
protected:
    static void own(std::initializer_list<int> items) {
        for (int id : items) ASSERT_TRUE(props()->updatePropCount(id, 1));
    }
    static void tomorrow() { engine::wallclock::advanceMillis(24LL * 3600 * 1000); }
    SuitList list;
};

TEST_F(SuitManagerTest, LookUpWithoutLogging) {
    engine::LogCapture log;
    EXPECT_EQ(suits()->getSuit(1234), nullptr);
    EXPECT_EQ(suits()->getMakeSuitPartData(1234), nullptr);
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_EQ(suits()->getSuit(9002)->getId(), 9002);
}

TEST_F(SuitManagerTest, ActivitySuitsAreListedOnceTheirActivityStarts) {
    suits()->getSuits(list);
    EXPECT_EQ(ids(list), (Ints{9001, 9002, 9003, 9004, 9006, 9007}));
    suits()->getSuits(list, 6);
    EXPECT_EQ(ids(list), (Ints{9006}));
    suits()->getSuits(list, SUIT_GET_ACTIVITY);
    EXPECT_EQ(ids(list), (Ints{9006}));
    tomorrow();
    suits()->getSuits(list, 6);
    EXPECT_EQ(ids(list), (Ints{9005, 9006}));
}

TEST_F(SuitManagerTest, ListsByKindAndByWay) {
    suits()->getSuits(list, 4);
    EXPECT_EQ(ids(list), (Ints{9003, 9004}));
    // Designed suits by unlock chapter, the others by id.
    suits()->getSuits(list, SUIT_GET_DESIGN);
    EXPECT_EQ(ids(list), (Ints{9004, 9007, 9003}));
    suits()->getSuits(list, SUIT_GET_PK);
    EXPECT_EQ(ids(list), (Ints{9001, 9002}));
}

TEST_F(SuitManagerTest, CompleteSuits) {
    // A suit without parts is complete from the start.
    suits()->getSuitsCollect(list, 4);
    EXPECT_EQ(ids(list), (Ints{9004}));
    own({101001, 104001, 104004, 104005});
    suits()->getSuitsCollect(list, 3);
    EXPECT_EQ(ids(list), (Ints{9001}));  // 9007's makeup has no item row, so it never completes
    EXPECT_FALSE(suits()->isFinishClollect(suits()->getSuit(9007)));
    // The activity suit not yet started is complete but listed only by getOwnedSuit.
    suits()->getSuitsCollect(list, 6);
    EXPECT_EQ(ids(list), (Ints{9006}));
    suits()->getOwnedSuit(list, false, FEATURE_NONE, false);
    Ints owned = ids(list);
    std::sort(owned.begin(), owned.end());
    EXPECT_EQ(owned, (Ints{9001, 9004, 9005, 9006}));
}

TEST_F(SuitManagerTest, OwnedSuitsRankedByFeatureOrTotal) {
    // Totals: 9001 70, 9006 60 (warm 60), 9002 12, 9004 0.
    own({101001, 104001, 104005, 105001});
    suits()->getOwnedSuit(list, false, FEATURE_NONE, true);
    EXPECT_EQ(ids(list), (Ints{9001, 9006, 9002, 9004}));
    suits()->getOwnedSuit(list, true, FEATURE_WARM, true);
    EXPECT_EQ(ids(list), (Ints{9006, 9001, 9002, 9004}));
    EXPECT_EQ(suits()->getOwnedSuitByStyleFeature(), FEATURE_WARM);
    suits()->getOwnedSuit(list, true, FEATURE_SWEET, false);
    EXPECT_EQ(ids(list), (Ints{9001, 9002, 9004, 9006}));
}

TEST_F(SuitManagerTest, PartsAndCounts) {
    engine::RefVector<Prop> parts;
    suits()->getSuitParts(parts, 9003);
    EXPECT_EQ(ids(parts), (Ints{102024, 104001, 107017}));
    EXPECT_EQ(suits()->getSuitPartsNum(9003), 3);
    EXPECT_EQ(suits()->getSuitCollectPartsNum(9003), 0);
    own({104001});
    EXPECT_EQ(suits()->getSuitCollectPartsNum(9003), 1);
    // A part without an item row is not a part the player can hold.
    suits()->getSuitParts(parts, 9007);
    EXPECT_EQ(ids(parts), (Ints{101001}));
    EXPECT_EQ(suits()->getSuitPartsNum(1234), 0);
}

TEST_F(SuitManagerTest, KindsOfDesignablePartsAndOfSuits) {
    EXPECT_EQ(suits()->getSuitPartsSorts(9003), (std::vector<SORT>{SORT_TOP, SORT_SHOES}));
    EXPECT_TRUE(suits()->getSuitPartsSorts(9001).empty());
    EXPECT_EQ(suits()->getSuitKindNum(), 4);
}

struct ReportCase {
    int item;
    Ints conditions;
};

TEST_F(SuitManagerTest, CollectionReportByKind) {
    const ReportCase cases[] = {
        {101001, {9}},   // 9001, kind 3
        {107017, {10}},  // 9003, kind 4
        {104004, {11}},  // 9005, kind 6
        {105001, {}},    // 9002, kind 5: no mission
        {102024, {}},    // in no suit
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.item);
        reports().clear();
        suits()->countSuitCollectMission(c.item);
        EXPECT_EQ(reportedConditions(), c.conditions);
    }
    // A complete suit reports nothing.
    own({101001, 104001});
    reports().clear();
    suits()->countSuitCollectMission(101001);
    EXPECT_TRUE(reportedConditions().empty());
}

}  // namespace
