/*
 * Checks that Polygon copies the points it is built from, appends later ones behind them, and
 * answers an index outside its points with a zero vector and a log line.
 */
#include "TessoFramework/Geometry/Polygon.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

using engine::Vec2;
using tessoFramework::Polygon;

TEST(Polygon, KeepsPointsInTheOrderAdded) {
    std::vector<Vec2> points{{0, 0}, {2, 0}};
    Polygon polygon(points);
    points[0] = Vec2(9, 9);  // the polygon holds its own copy
    polygon.addVec(Vec2(1, 3));

    ASSERT_EQ(polygon.getVecNum(), 3);
    EXPECT_EQ(polygon.getVectAt(0), Vec2(0, 0));
    EXPECT_EQ(polygon.getVectAt(1), Vec2(2, 0));
    EXPECT_EQ(polygon.getVectAt(2), Vec2(1, 3));
    EXPECT_EQ(Polygon().getVecNum(), 0);
}

TEST(Polygon, IndexOutsideThePointsLogsAndGivesZero) {
    Polygon polygon({{1, 1}, {2, 2}});
    // Two points make 0 and 1 the valid indexes, so 2 is the first past the end.
    for (int32_t index : {2, -1, 1000}) {
        engine::LogCapture capture;
        EXPECT_EQ(polygon.getVectAt(index), Vec2(0, 0)) << index;
        EXPECT_EQ(capture.count("Polygon::getVectAt"), 1u) << index;
    }
    engine::LogCapture capture;
    EXPECT_EQ(Polygon().getVectAt(0), Vec2(0, 0));
    EXPECT_TRUE(capture.contains("Polygon::getVectAt"));
}
