// The chapter picker with the stand-in Java side: closing asks for one
// interstitial however many touches reach the background's two handlers;
// the back button asks for none.
#include <gtest/gtest.h>

#include "Hub/ChangeChapterFixture.h"
#include "support/VideoScreenFixture.h"

namespace {

using ChangeChapterInterstitialTest = jvmtest::VideoScreenTestOf<testsupport::ChangeChapterTest>;

TEST_F(ChangeChapterInterstitialTest, TouchesOnTheBackgroundShowOneInterstitialAndReportOnce) {
    ChangeChapterLayer* picker = openPicker(1);
    ASSERT_NE(picker, nullptr);
    side->clearCalls();
    for (int i = 0; i < 3; ++i) {
        engine::InputInjector::tap(engine::Vec2(320, kBelowPanelY));
        step();
    }
    EXPECT_EQ(interstitials(), 1u);
    EXPECT_EQ(picked, (std::vector<int>{1}));
}

TEST_F(ChangeChapterInterstitialTest, AChapterTapShowsOneInterstitial) {
    ChangeChapterLayer* picker = openPicker(1);
    ASSERT_NE(picker, nullptr);
    side->clearCalls();
    tap("btn_chapter1");
    tap("btn_chapter1");
    EXPECT_EQ(interstitials(), 1u);
    EXPECT_EQ(picked, (std::vector<int>{1}));
}

TEST_F(ChangeChapterInterstitialTest, TheBackButtonShowsNone) {
    ASSERT_NE(openPicker(1), nullptr);
    side->clearCalls();
    tap("btn_back");
    EXPECT_EQ(interstitials(), 0u);
}

}  // namespace
