// The wheel's sector table and its weighted draw: the weights, the panel of
// each sector, the numbers that select the first, second and last sectors,
// and the spread of many seeded draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <vector>

#include "TessoFramework/Util/Weight.h"
#include "Welfare/FortuneWheelSectors.h"
#include "Welfare/SeededDraw.h"

namespace {

constexpr long kTotal = 1006;

TEST(FortuneWheelSectors, WeightsAddUpAndEachSectorHasItsPanel) {
    const std::vector<int> weights = wheel::weights();
    ASSERT_EQ(weights.size(), 12u);
    EXPECT_EQ(std::accumulate(weights.begin(), weights.end(), 0), kTotal);
    const int panels[12] = {1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(wheel::panelOf(k), panels[k]) << k;
        EXPECT_EQ(wheel::sectorOfPanel(panels[k]), k) << k;
    }
    EXPECT_EQ(wheel::bagOf(0)->fallbackDiamond, 20);
    EXPECT_EQ(wheel::bagOf(4)->fallbackGold, 500);
    EXPECT_EQ(wheel::bagOf(8)->fallbackDiamond, 15);
    EXPECT_EQ(wheel::bagOf(1), nullptr);
}

TEST(FortuneWheelSectors, TheDrawnNumberSelectsTheSectorWhoseRegionHoldsIt) {
    const struct {
        long x;
        int sector;
    } cases[] = {{1, 0}, {16, 0}, {17, 1}, {80, 1}, {81, 2}, {718, 10}, {719, 11}, {1006, 11}};
    for (const auto& c : cases) {
        testsupport::seedForDraw(kTotal, c.x);
        EXPECT_EQ(Weight::GetWeightIndex<int>(wheel::weights()), c.sector) << "x = " << c.x;
    }
}

TEST(FortuneWheelSectors, SeededDrawsFollowTheWeights) {
    srand48(20260101);
    const std::vector<int> weights = wheel::weights();
    std::vector<int> seen(12, 0);
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        const int k = Weight::GetWeightIndex<int>(weights);
        ASSERT_GE(k, 0);
        ++seen[static_cast<size_t>(k)];
    }
    double chiSquare = 0;
    for (size_t k = 0; k < 12; ++k) {
        const double expected = draws * weights[k] / static_cast<double>(kTotal);
        chiSquare += (seen[k] - expected) * (seen[k] - expected) / expected;
    }
    // 11 degrees of freedom: 31.26 is the 0.1 % tail.
    EXPECT_LT(chiSquare, 31.26);
}

}  // namespace
