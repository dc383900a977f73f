// The pet popup with the stand-in Java side: the background's first touch
// asks for one interstitial as the popup closes, however many touches follow.
#include <gtest/gtest.h>

#include "Pets/PetPopupFixture.h"
#include "support/UtilsBridgeFixture.h"

namespace {

using PetPopupInterstitialTest = jvmtest::WithUtilsBridge<pettest::PetPopupTest>;

TEST_F(PetPopupInterstitialTest, TheBackgroundsFirstTouchShowsOneInterstitial) {
    unlockAt(701, 2);
    open(701, false);
    side->clearCalls();
    for (int i = 0; i < 3; ++i) touchBackground();
    EXPECT_EQ(interstitials(), 1u);
    EXPECT_EQ(closed, (std::vector<int>{701}));
}

}  // namespace
