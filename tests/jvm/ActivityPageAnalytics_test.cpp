// The activity page's go buttons reach the application's analytics as
// "SpringActivity" with the button's position on the page, whatever the
// row's type (activity 2's first row is a wish-card row, type 4).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Activities/ActivityLayer.h"
#include "Activities/ActivityScreenFixture.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "support/AnalyticsFixture.h"

namespace {

using jvmtest::Events;

struct GoCase {
    ActivityID activity;
    int position;
};

void PrintTo(const GoCase& c, std::ostream* os) { *os << "activity " << c.activity << ", position " << c.position; }

// One case a test: a go leaves for the loading scene, which takes the touches after it.
class ActivityPageAnalyticsTest : public jvmtest::WithAnalytics<testsupport::ActivityScreenTest>,
                                  public testing::WithParamInterface<GoCase> {
protected:
    void SetUp() override {
        WithAnalytics::SetUp();
        if (HasFatalFailure()) return;
        settings()->setBoolForKey(ActivityLayer::kRulesShownKey, true);  // no rules popup over the page
        SceneManager::destroyInstanceForTesting();
    }
    void TearDown() override {
        WithAnalytics::TearDown();
        SceneManager::destroyInstanceForTesting();
    }
};

TEST_P(ActivityPageAnalyticsTest, AGoButtonSendsItsPosition) {
    const GoCase& c = GetParam();
    ActivityLayer* page = ActivityLayer::showInNode(scene, c.activity);
    ASSERT_NE(page, nullptr);
    step();
    side->clearCalls();
    ASSERT_TRUE(press(page->getPageRoot(), "btn_go_" + std::to_string(c.position)));
    EXPECT_EQ(events(), (Events{{"SpringActivity", std::to_string(c.position), ""}}));
    EXPECT_NE(SceneManager::getInstance()->getNextScene(), nullptr) << "and it goes";
}

INSTANTIATE_TEST_SUITE_P(Pages, ActivityPageAnalyticsTest, testing::Values(GoCase{1, 3}, GoCase{2, 1}));

}  // namespace
