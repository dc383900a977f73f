// The ways popup with the stand-in Java side: a tap on its background asks
// for one interstitial and runs the close callback once, however many taps
// land while it plays "out".
#include <gtest/gtest.h>

#include <string>

#include "Popups/PopDetailsWayLayer.h"
#include "platform/core/RefVector.h"
#include "platform/input/InputInjector.h"
#include "support/VideoScreenFixture.h"

namespace {

using PopDetailsWayInterstitialTest = jvmtest::VideoScreenTest;

TEST_F(PopDetailsWayInterstitialTest, ABackgroundTapShowsOneInterstitialAndRunsTheCallbackOnce) {
    int closes = 0;
    PopDetailsWayLayer* popup = PopDetailsWayLayer::showInNode(101001, 1, [&] { ++closes; });
    ASSERT_NE(popup, nullptr);
    engine::RefPtr<PopDetailsWayLayer> held(popup);
    step(20);
    side->clearCalls();
    for (int i = 0; i < 3; ++i) {
        engine::InputInjector::tap(engine::Vec2(320, 20));  // below the panel
        step();
    }
    EXPECT_EQ(interstitials(), 1u);
    EXPECT_EQ(closes, 1);
    step(20);
    EXPECT_EQ(popup->getParent(), nullptr);
}

}  // namespace
