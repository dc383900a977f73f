// A completed guide step reaches the application's analytics as "NoviceGuide2"
// with the step id, after its flag is stored and flushed and before the
// screen hears "novice_guidance".
#include <gtest/gtest.h>

#include "Hub/GuideTableFixture.h"
#include "Hub/NoviceGuideLayer.h"
#include "platform/events/NotificationCenter.h"
#include "platform/input/InputInjector.h"
#include "platform/scene/Layer.h"
#include "platform/storage/UserDefault.h"
#include "support/AnalyticsFixture.h"
#include "support/ShippedScreenFixture.h"

namespace {

using jvmtest::Events;

// The base fixture supplies the recorded analytics events and the screen to tap; this class adds
// the fixture guide table and clears the shared guide state after the test.
class NoviceGuideAnalyticsTest : public jvmtest::WithAnalytics<testsupport::ShippedScreenTest> {
protected:
    void SetUp() override {
        WithAnalytics::SetUp();
        // A fatal failure inside the base SetUp returns only from that function, so without this
        // check the table would load into a half-built fixture.
        if (HasFatalFailure()) return;
        guidetest::loadFixtureGuideTable();
    }
    void TearDown() override {
        // The observer captures the test's locals by reference; the centre is reset so that no
        // later notice can reach variables that are gone.
        engine::NotificationCenter::resetForTesting();
        NoviceGuideManager::getInstance()->resetForTesting();
        WithAnalytics::TearDown();
    }
};

TEST_F(NoviceGuideAnalyticsTest, FinishingAStepStoresFlushesAndReportsItBeforeTheScreenHearsIt) {
    engine::Layer* screen = engine::Layer::create();
    scene->addChild(screen);
    Events heardEvents;
    // No flush count can be -1, so a notice that never arrives fails the check for 1.
    int flushesWhenHeard = -1;
    bool storedWhenHeard = false;
    engine::NotificationCenter::getInstance()->addObserver(
        screen,
        [&](engine::Ref*) {
            // The order is proved by taking the snapshot inside the callback: what is already
            // visible here happened before the notice.
            heardEvents = events();
            flushesWhenHeard = engine::UserDefault::getInstance()->flushCount();
            storedWhenHeard = engine::UserDefault::getInstance()->getBoolForKey("key_novice_guidance_44", false);
        },
        NoviceGuideLayer::kNotification);
    ASSERT_NE(NoviceGuideLayer::showNoviceGuide(screen, 44), nullptr);
    step();
    // Showing the guide may flush too; from here only the tap's flushes count.
    engine::UserDefault::getInstance()->resetFlushCount();

    engine::InputInjector::tap(engine::Vec2(320, 480));
    EXPECT_EQ(heardEvents, (Events{{"NoviceGuide2", "44", ""}}));
    EXPECT_EQ(flushesWhenHeard, 1);
    EXPECT_TRUE(storedWhenHeard);
    EXPECT_EQ(events(), heardEvents) << "nothing more after the notice";
}

}  // namespace
