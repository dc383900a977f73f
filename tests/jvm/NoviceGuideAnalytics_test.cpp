// A completed guide step reaches the application's analytics as "NoviceGuide2"
// with the step id, after its flag is stored and flushed and before the
// screen hears "novice_guidance".
#include <gtest/gtest.h>

#include "Hub/GuideTableFixture.h"
#include "Hub/NoviceGuideLayer.h"
#include "TessoFramework/CrossPlatformAPI/analytics/AnalyticsJNI.h"
#include "java/host/JavaSide.h"
#include "platform/events/NotificationCenter.h"
#include "platform/input/InputInjector.h"
#include "platform/scene/Layer.h"
#include "platform/storage/UserDefault.h"
#include "support/JavaSideFixture.h"
#include "support/ShippedScreenFixture.h"

namespace {

using standin::RecordedCall;
namespace service = standin::service;
using Events = std::vector<std::vector<std::string>>;

class NoviceGuideAnalyticsTest : public jvmtest::WithJavaSide<testsupport::ShippedScreenTest> {
protected:
    void SetUp() override {
        AnalyticsJNI::getInstance()->resetForTesting();
        WithJavaSide::SetUp();
        if (HasFatalFailure()) return;
        registerService(service::kAnalytics);
        guidetest::loadFixtureGuideTable();
    }
    void TearDown() override {
        engine::NotificationCenter::resetForTesting();
        NoviceGuideManager::getInstance()->resetForTesting();
        WithJavaSide::TearDown();
    }
    static Events events() {
        Events out;
        for (const RecordedCall& call : side->calls(service::kAnalytics))
            if (call.method == "sendEvent") out.push_back(call.args);
        return out;
    }
};

TEST_F(NoviceGuideAnalyticsTest, FinishingAStepStoresFlushesAndReportsItBeforeTheScreenHearsIt) {
    engine::Layer* screen = engine::Layer::create();
    scene->addChild(screen);
    Events heardEvents;
    int flushesWhenHeard = -1;
    bool storedWhenHeard = false;
    engine::NotificationCenter::getInstance()->addObserver(
        screen,
        [&](engine::Ref*) {
            heardEvents = events();
            flushesWhenHeard = engine::UserDefault::getInstance()->flushCount();
            storedWhenHeard = engine::UserDefault::getInstance()->getBoolForKey("key_novice_guidance_44", false);
        },
        NoviceGuideLayer::kNotification);
    ASSERT_NE(NoviceGuideLayer::showNoviceGuide(screen, 44), nullptr);
    step();
    engine::UserDefault::getInstance()->resetFlushCount();

    engine::InputInjector::tap(engine::Vec2(320, 480));
    EXPECT_EQ(heardEvents, (Events{{"NoviceGuide2", "44", ""}}));
    EXPECT_EQ(flushesWhenHeard, 1);
    EXPECT_TRUE(storedWhenHeard);
    EXPECT_EQ(events(), heardEvents) << "nothing more after the notice";
}

}  // namespace
