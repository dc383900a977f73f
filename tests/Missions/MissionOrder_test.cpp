// The mission centre's order: the key of a mission from its progress, target
// and claim, and the exchange procedure that sorts by it.
#include "Missions/MissionOrder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "Missions/Mission.h"

namespace {

TEST(MissionOrderTest, TheKeyIsTheRatioUntilCompleteThenTheClaimDecides) {
    struct KeyCase {
        int progress, target;
        bool claimed;
        double key;
    };
    const KeyCase cases[] = {
        {0, 5, false, 0.0},  {3, 4, false, 0.75}, {5, 5, false, 1.0}, {8, 5, false, 1.0},
        {5, 5, true, -1.0},  {0, 5, true, 0.0},   // claimed but not complete keeps its ratio
        {0, 0, false, 1.0},  {0, 0, true, -1.0},  {3, -2, false, 1.0},  // no target: complete, never NaN
    };
    for (const KeyCase& c : cases) {
        const double key = missionorder::sortKey(c.progress, c.target, c.claimed);
        EXPECT_FALSE(std::isnan(key));
        EXPECT_DOUBLE_EQ(key, c.key) << c.progress << "/" << c.target << (c.claimed ? " claimed" : "");
    }
    EXPECT_DOUBLE_EQ(missionorder::progressRatio(0, 0), 1.0);
}

TEST(MissionOrderTest, OrdersByDescendingKeyAskingEachKeyOnce) {
    std::vector<Mission> rows(6);
    const std::vector<double> keys = {0.5, -1.0, 0.0, 1.0, 0.8, 1.0};
    std::map<const Mission*, double> keyOf;
    std::vector<Mission*> list;
    for (size_t i = 0; i < rows.size(); ++i) {
        keyOf[&rows[i]] = keys[i];
        list.push_back(&rows[i]);
    }
    int asked = 0;
    missionorder::order(list, [&](const Mission* mission) {
        ++asked;
        return keyOf.at(mission);
    });
    EXPECT_EQ(asked, 6);
    std::vector<double> ordered;
    for (const Mission* mission : list) ordered.push_back(keyOf.at(mission));
    EXPECT_EQ(ordered, (std::vector<double>{1.0, 1.0, 0.8, 0.5, 0.0, -1.0}));
}

}  // namespace
