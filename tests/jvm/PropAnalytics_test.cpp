// The first copy of an item reaches the application's analytics as "Get_Clothe" with the number of
// distinct items obtained so far; later copies send nothing.
#include <gtest/gtest.h>

#include "Items/ItemTablesFixture.h"
#include "support/AnalyticsFixture.h"

namespace {


using PropAnalyticsTest = jvmtest::WithAnalytics<testsupport::ItemTablesTest>;

using jvmtest::Events;

TEST_F(PropAnalyticsTest, FirstCopiesAreCountedInTheEvent) {
    prop(104002)->updateCounts(2);
    prop(104002)->updateCounts(1);
    prop(107017)->updateCounts(1);
    EXPECT_EQ(events(), (Events{{"Get_Clothe", "1", ""}, {"Get_Clothe", "2", ""}}));
}

TEST_F(PropAnalyticsTest, RefusedOrEmptyChangesSendNothing) {
    prop(104002)->updateCounts(0);
    prop(104002)->updateCounts(-1);
    EXPECT_TRUE(events().empty());
}

}  // namespace
