// The Java ad bridge against the real stand-in ads managers of both SDKs: registration with its
// look-ups and log lines, the calls into the registered object, and the events that come back on
// Java threads and reach the facade's delegates on the engine thread only.
#include <gtest/gtest.h>

#include <functional>

#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManagerJNI.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "support/BridgeFixture.h"
#include "support/RecordingAdsDelegate.h"

namespace {

using jvmtest::BridgeTest;
using standin::JavaThread;
using testsupport::RecordingAdsDelegate;
using Strings = std::vector<std::string>;
namespace service = standin::service;
namespace variant = standin::variant;

class RXAdsManagerJNITest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        runScene();
        bridge = RXAdsManagerJNI::getInstance();
        // Drops an object or method ids that an earlier user of the bridge in this process may
        // have left, so every test starts unregistered and not ready.
        bridge->resetForTesting();
        RXAdsManager::getInstance()->addDelegate(&screen);
    }
    void TearDown() override {
        bridge->resetForTesting();
        // The facade holds the address of the screen member, which dies with the fixture after
        // TearDown, so the facade has to go first.
        RXAdsManager::destroyInstanceForTesting();
        BridgeTest::TearDown();
    }
    // Creating the object and registering it are two steps, and a test can report events between
    // them. A failed ASSERT in this helper leaves the helper only; the test goes on with the
    // failure recorded.
    void registerManager(const std::string& className) {
        ASSERT_TRUE(side->createService(className));
        ASSERT_TRUE(side->initService(className));
    }
    // The arguments are written as strings whatever their Java type, for example "true" for a
    // boolean. The thread decides whether the export runs on the test's own thread or on a new
    // Java one.
    void report(const std::string& className, const std::string& method, const Strings& args,
                JavaThread thread = JavaThread::Calling) {
        ASSERT_TRUE(side->callExport(className, method, args, thread)) << method;
    }
    // Every event of one ads manager, in order, from the given Java thread.
    void reportEveryEvent(const std::string& className, JavaThread thread) {
        report(className, "onAdsLoaded", {"3568"}, thread);
        report(className, "onAdsFailed", {"1", "no fill"}, thread);
        report(className, "onAdsClicked", {"2"}, thread);
        report(className, "onAdsExpanded", {"3"}, thread);
        report(className, "onAdsCollapsed", {"4"}, thread);
        report(className, "onAdsRewarded", {"k", "2", "true"}, thread);
    }

    RXAdsManagerJNI* bridge = nullptr;
    Strings journal;
    // Takes the address of the journal, so the journal has to be declared above it: members are
    // built in declaration order and destroyed in reverse.
    RecordingAdsDelegate screen{"screen", &journal};
};

// The list of Java calls is compared as a whole, so it also shows what does not cross the bridge.
// The custom native ad leaves no entry, and neither do the four queries that answer false after
// isRewardAvailable.
TEST_F(RXAdsManagerJNITest, RegistrationCachesTheObjectAndEveryCallReachesIt) {
    engine::LogCapture log;
    registerManager(service::kUmboAds);
    EXPECT_TRUE(log.contains("Cache JNI jobject Java _adsJava"));
    EXPECT_FALSE(log.contains("Failed!"));
    // Lines of other channels are passed over; on the Android channel every line in this capture
    // must carry the bridge's tag and priority.
    for (const auto& line : log.lines()) {
        if (line.channel == engine::LogChannel::Android) {
            EXPECT_EQ(line.tag, "from jni");
            EXPECT_EQ(line.priority, engine::LOG_ERROR);
        }
    }

    bridge->preload();
    bridge->show(3);
    bridge->showBannerAds();
    bridge->showNativeAds(1, 2, 3, 4, "native");
    bridge->showNativeAdsCustom(1, 2, 3, 4, "custom");  // its method is never looked up
    bridge->hideNativeAds();
    bridge->showInterstitialAds("level");
    // Has no Java method of its own: it arrives as showInterstitialAds with the placement "home".
    bridge->showHomePageInterstitial();
    bridge->showCrosspromoAds();
    EXPECT_TRUE(bridge->showRewardedAds());
    bridge->setVisible(true);
    bridge->removeBannerAds();
    bridge->setLayout(2);
    bridge->setDebugMode(true);
    bridge->setAdsActive(false);
    EXPECT_TRUE(bridge->isRewardAvailable());
    EXPECT_FALSE(bridge->isAdsVersionPack());
    EXPECT_FALSE(bridge->isInterstitialShowing());
    EXPECT_FALSE(bridge->needShowAdsTips());
    EXPECT_FALSE(bridge->isFamilySwitchOpen());
    EXPECT_EQ(callsOf(service::kUmboAds),
              (Strings{"preloadAllAds", "show 3", "showBannerAds", "showNative 1 2 3 4 native", "hideNative",
                       "showInterstitialAds level", "showInterstitialAds home", "showCrosspromoAds",
                       "showRewardedAds", "setBannerAdsVisibility true", "removeBannerAds", "setLayout 2",
                       "setDebugMode true", "setAdsActive false", "isRewardAdsAvailable"}));
    EXPECT_EQ(log.count("call preload"), 2u) << "both preload lines with an object";

    // The answers are switched to false so that the true results above are shown to come from Java
    // and not from a constant.
    side->setAnswer(service::kUmboAds, "showRewardedAds", "false");
    side->setAnswer(service::kUmboAds, "isRewardAdsAvailable", "false");
    EXPECT_FALSE(bridge->showRewardedAds());
    EXPECT_FALSE(bridge->isRewardAvailable());
}

TEST_F(RXAdsManagerJNITest, WithoutARegistrationNothingIsCalled) {
    engine::LogCapture log;
    bridge->preload();
    bridge->showHomePageInterstitial();
    bridge->setVisible(true);
    EXPECT_FALSE(bridge->showRewardedAds());
    EXPECT_FALSE(bridge->isRewardAvailable());
    EXPECT_TRUE(side->calls().empty());
    // One line here against two with a registered object: the first is written before the object
    // is looked for, the second only when there is one.
    EXPECT_EQ(log.count("call preload"), 1u);
}

// There is one slot for the Java object. The second registration replaces the first, and the
// earlier manager receives nothing from then on.
TEST_F(RXAdsManagerJNITest, TheManagerThatRegistersLastOwnsTheBridge) {
    registerManager(service::kUmboAds);
    registerManager(service::kPelmaAds);
    bridge->showInterstitialAds("x");
    EXPECT_TRUE(callsOf(service::kUmboAds).empty());
    EXPECT_EQ(callsOf(service::kPelmaAds), Strings{"showInterstitialAds x"});
}

// A JNI method id belongs to the class it was looked up in, and using it on an object of another
// class is undefined. So a new registration must forget the old ids before it starts, even if it
// then fails halfway. The full manager is registered first to have ids that could wrongly survive.
TEST_F(RXAdsManagerJNITest, ARegistrationStopsAtTheFirstMissingMethodAndKeepsNoEarlierIds) {
    registerManager(service::kUmboAds);
    engine::LogCapture log;
    registerManager(variant::kUmboAdsWithoutShowRewardedAds);
    EXPECT_EQ(log.count("JNI get Java method showRewardedAds Failed!"), 1u);
    EXPECT_FALSE(log.contains("setBannerAdsVisibility Failed!")) << "the look-ups stop there";

    bridge->showCrosspromoAds();                   // looked up before the failure
    bridge->setVisible(true);                      // after it: never looked up for this class
    EXPECT_FALSE(bridge->isRewardAvailable());     // the first manager's ids are gone too
    // Only the method found before the missing one is callable; the bridge works with what it has
    // instead of refusing the object altogether.
    EXPECT_EQ(callsOf(variant::kUmboAdsWithoutShowRewardedAds), Strings{"showCrosspromoAds"});
    EXPECT_TRUE(callsOf(service::kUmboAds).empty());
}

// Registering does not make the bridge ready; that takes setReady(true), which this test leaves
// out. Events are tried both before and after the registration.
TEST_F(RXAdsManagerJNITest, EventsAreDroppedWhileTheBridgeIsNotReady) {
    ASSERT_TRUE(side->createService(service::kUmboAds));
    report(service::kUmboAds, "onAdsRewarded", {"main", "1", "false"});  // before its registration
    ASSERT_TRUE(side->initService(service::kUmboAds));
    reportEveryEvent(service::kUmboAds, JavaThread::New);
    step(3);
    EXPECT_TRUE(journal.empty());
    // Nothing is left in the queue either, so the events were dropped on arrival and cannot turn
    // up once the bridge becomes ready.
    EXPECT_EQ(director()->getScheduler()->pendingEngineThreadFunctions(), 0u);
}

TEST_F(RXAdsManagerJNITest, EventsFromJavaThreadsReachTheDelegatesOnTheEngineThreadInOrder) {
    registerManager(service::kPelmaAds);
    bridge->setReady(true);
    // A separate list from the journal, because the facade's own callbacks and the delegates are
    // two outputs of the same event and each must be complete and in order.
    Strings facade;
    RXAdsManager* ads = RXAdsManager::getInstance();
    ads->onAdsLoadedCallback = [&](int kind) { facade.push_back("loaded " + std::to_string(kind)); };
    ads->onAdsLoadFailedCallback = [&](int kind, std::string m) { facade.push_back("failed " + m); };
    ads->onAdsClickedCallback = [&](int) { facade.push_back("clicked"); };
    ads->onAdsExpandedCallback = [&](int) { facade.push_back("expanded"); };
    ads->onAdsCollapsedCallback = [&](int) { facade.push_back("collapsed"); };
    // The third value means skipped, not earned: the "true" sent by reportEveryEvent comes out as
    // " skipped".
    ads->onAdsRewardedCallback = [&](std::string key, int amount, bool skipped) {
        facade.push_back("rewarded " + key + " " + std::to_string(amount) + (skipped ? " skipped" : ""));
    };

    reportEveryEvent(service::kPelmaAds, JavaThread::New);
    // The same export called on the test's own thread. It must be queued too: run directly,
    // "loaded 7" would overtake the six events still waiting.
    report(service::kPelmaAds, "onAdsLoaded", {"7"}, JavaThread::Calling);
    EXPECT_TRUE(journal.empty()) << "nothing runs on the Java thread";
    step();
    // The kind in the loaded, failed, clicked, expanded and collapsed events is Java's number
    // passed through unchanged. The reward report carries only key, amount and skipped flag, so
    // its 3571 is added on the native side.
    EXPECT_EQ(journal, (Strings{"screen:loaded 3568", "screen:failed 1 no fill", "screen:clicked 2", "screen:expanded 3",
                                "screen:collapsed 4", "screen:rewarded 3571 k 2 skipped", "screen:loaded 7"}));
    EXPECT_EQ(facade, (Strings{"loaded 3568", "failed no fill", "clicked", "expanded", "collapsed",
                               "rewarded k 2 skipped", "loaded 7"}));
}

// The exit report does not depend on readiness: setReady is never called here, yet the callback
// runs. It is also kept after running, so two reports give two entries.
TEST_F(RXAdsManagerJNITest, TheExitReportRunsTheStoredCallbackOnTheEngineThread) {
    registerManager(service::kPelmaAds);
    report(service::kPelmaAds, "onExitCallback", {"true"}, JavaThread::New);  // nothing stored: nothing runs
    // Lets the first report run out before a callback is stored, so it cannot be counted among the
    // exits below.
    step();

    Strings exits;
    // The callback captures a local list by reference, so reports have to be sent and stepped
    // while this test is still running.
    bridge->showExit([&](bool exit) { exits.push_back(exit ? "exit" : "stay"); });
    EXPECT_TRUE(callsOf(service::kPelmaAds).empty()) << "showExit's method is never looked up";
    report(service::kPelmaAds, "onExitCallback", {"true"}, JavaThread::New);
    report(service::kPelmaAds, "onExitCallback", {"false"}, JavaThread::New);
    EXPECT_TRUE(exits.empty()) << "not on the Java thread";
    step();
    EXPECT_EQ(exits, (Strings{"exit", "stay"}));
}

}  // namespace
