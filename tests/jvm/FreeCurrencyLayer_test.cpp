// The free-currency popup with the stand-in Java side: offers limited by the
// stored counts while a video is ready, the video button, the music and the
// video flag around a played video, and the analytics events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Items/CurrencyStores.h"
#include "Items/FreeCurrencyLayer.h"
#include "Popups/CongratulationLayer.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/CrossPlatformAPI/analytics/AnalyticsJNI.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Layer/KeypadDispatchCenter.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/core/Clock.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/BridgeFixture.h"
#include "support/VideoScreenFixture.h"

namespace {

using Strings = std::vector<std::string>;
namespace service = standin::service;

// Tests the free-currency popup in two settings: first with ad reports fed to it by direct calls
// of onAdsRewarded, then with videos played through the facade. Both steer the popup from outside,
// by the scripted video readiness and the counts stored in UserDefault, and watch the music state
// and the button. These inputs are set before show(), which answers with a popup or with null. A
// reward raises the stored count, and that count decides whether the next show() still opens the
// offer.
class FreeCurrencyVideoTest : public jvmtest::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(std::string(TESSO_SOURCE_DIR) + "/Resources/");
        engine::FileUtils::getInstance()->setSearchPaths({});
        tessoFramework::SCREEN_SIZE = engine::Size(640, 960);
        // The keypad, audio and analytics singletons outlive a test, so they are renewed before
        // the scene and the music start.
        KeypadDispatchCenter::resetForTesting();
        RXAudioUtil::destroyInstanceForTesting();
        AnalyticsJNI::getInstance()->resetForTesting();
        ASSERT_TRUE(side->createService(service::kAnalytics));
        ASSERT_TRUE(side->initService(service::kAnalytics));
        scene = runScene();
        // Drops the calls made while the analytics service registered, so that events() holds only
        // what the test itself causes.
        side->clearCalls();
        // Music has to be playing from the start, otherwise musicPlaying() could not tell a pause
        // from plain silence.
        RXAudioUtil::getInstance()->playBackGroundMusic("sounds/bgm.mp3");
    }
    void TearDown() override {
        // The popups are taken off and a frame is run while the managers still exist; the ads
        // manager and the analytics bridge are dropped only after that.
        scene->removeAllChildren();
        step();
        RXAdsManager::destroyInstanceForTesting();
        AnalyticsJNI::getInstance()->resetForTesting();
        BridgeTest::TearDown();
        KeypadDispatchCenter::resetForTesting();
        RXAudioUtil::destroyInstanceForTesting();
        // The screen size set in SetUp is a global, so it has to be put back for whatever test
        // follows.
        tessoFramework::resetScreenMetrics();
        engine::FileUtils::destroyInstance();
    }
    // Changes only the scripted answer. An open popup is not told about it and shows the change
    // when the readiness is next looked up.
    void videoReady(bool ready) { side->setAnswer(service::kQMUtils, "cpp_action_retstring#52", ready ? "1" : "0"); }
    static void setCount(const char* key, int value) { engine::UserDefault::getInstance()->setIntegerForKey(key, value); }
    // Keeps the calls that begin with sendEvent, in the order they were made. Each is compared as
    // one string, so the trailing spaces in the expected texts count.
    Strings events() const {
        Strings out;
        for (const std::string& call : callsOf(service::kAnalytics))
            if (call.rfind("sendEvent", 0) == 0) out.push_back(call);
        return out;
    }
    static bool musicPlaying() { return engine::SimpleAudioEngine::getInstance()->isBackgroundMusicPlaying(); }
    engine::Scene* scene = nullptr;
};

TEST_F(FreeCurrencyVideoTest, WithAVideoReadyEachOfferOpensUntilItsCountIsUsedUp) {
    videoReady(true);
    // The rows lie on both sides of each limit: energy opens at 0 and 1 and is refused at 2, while
    // gold opens at 0 and is refused at 1.
    const struct {
        CurrencyType kind;
        const char* key;
        int count;
        bool opens;
    } cases[] = {
        {kCurrencyEnergy, "key_free_power_time", 0, true},
        {kCurrencyEnergy, "key_free_power_time", 1, true},
        {kCurrencyEnergy, "key_free_power_time", 2, false},
        {kCurrencyGold, "key_free_gold_time", 0, true},
        {kCurrencyGold, "key_free_gold_time", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.count));
        setCount(c.key, c.count);
        FreeCurrencyLayer* popup = FreeCurrencyLayer::show(scene, c.kind, nullptr);
        EXPECT_EQ(popup != nullptr, c.opens);
        // The popup is taken off again so that the next row starts on a scene without one.
        if (popup) popup->removeFromParent();
    }
}

TEST_F(FreeCurrencyVideoTest, OpeningAndARewardSendTheirEventsAndTheCountRisesAtOnce) {
    videoReady(true);
    FreeCurrencyLayer* popup = FreeCurrencyLayer::show(scene, kCurrencyGold, nullptr);
    ASSERT_NE(popup, nullptr);
    step();
    EXPECT_EQ(events(), Strings{"sendEvent FreeCoin_Popup  "});
    // Hands the reward straight to the popup. No frame runs before the checks, so the count has to
    // go from 0 to 1 inside this call; the show() at the end reads that 1 and returns null.
    popup->onAdsRewarded(kAdsTypeRewardVideo, "main", 1, false);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("key_free_gold_time", 0), 1);
    EXPECT_EQ(events(), (Strings{"sendEvent FreeCoin_Popup  ", "sendEvent FreeCoin_Get  "}));
    EXPECT_EQ(FreeCurrencyLayer::show(scene, kCurrencyGold, nullptr), nullptr) << "the hub's next check offers no gold";
}

TEST_F(FreeCurrencyVideoTest, AStartedVideoPausesTheMusicAndFlagsTheVideoUntilItsResult) {
    videoReady(true);
    FreeCurrencyLayer* popup = FreeCurrencyLayer::show(scene, kCurrencyDiamond, nullptr);
    ASSERT_NE(popup, nullptr);
    step();
    auto* button = dynamic_cast<engine::ui::Button*>(popup->getRootNode()->findByName("btn_free"));
    ASSERT_NE(button, nullptr);
    // Cleared first, so that a true after the tap can only come from the tap.
    GXHelper::getInstance()->setPlayVideo(false);
    popup->onButtonClick(button, engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_FALSE(musicPlaying());
    EXPECT_TRUE(GXHelper::getInstance()->getPlayVideo());
    popup->onAdsRewarded(kAdsTypeRewardVideo, "main", 1, true);
    EXPECT_TRUE(musicPlaying());
}

TEST_F(FreeCurrencyVideoTest, ClosingBeforeTheVideoReportsResumesTheMusic) {
    videoReady(true);
    FreeCurrencyLayer* popup = FreeCurrencyLayer::show(scene, kCurrencyDiamond, nullptr);
    ASSERT_NE(popup, nullptr);
    step();
    popup->onButtonClick(popup->getRootNode()->findByName("btn_free"), engine::ui::Widget::TouchEventType::ENDED);
    ASSERT_FALSE(musicPlaying());
    // No result has been reported at this point, so close() has to resume the music itself.
    // Otherwise it would stay paused after the popup is gone.
    popup->close();
    EXPECT_TRUE(musicPlaying());
}

// The video button and a video played to its end through the stand-in, on the shipped layout.
class FreeCurrencyButtonTest : public jvmtest::VideoScreenTest {
protected:
    // Runs a frame only if a popup came up. A refused offer is passed on as null, which the tests
    // assert on before they use it.
    FreeCurrencyLayer* open(CurrencyType kind) {
        FreeCurrencyLayer* popup = FreeCurrencyLayer::show(scene, kind, nullptr);
        if (popup) step();
        return popup;
    }
    // "enabled", "disabled", with the caption that shows: "free" or "prepare".
    static std::string buttonState(FreeCurrencyLayer* popup) {
        auto* button = dynamic_cast<engine::ui::Button*>(popup->getRootNode()->findByName("btn_free"));
        if (!button) return "<no button>";
        // The two captions are checked separately, so a button showing both reads "enabled free
        // prepare" and one showing neither reads just "enabled". Neither text matches an expected
        // state, so a wrong caption fails the comparison.
        std::string state = button->isEnabled() ? "enabled" : "disabled";
        if (button->findByName("Text_free")->isVisible()) state += " free";
        if (button->findByName("txt_prepare")->isVisible()) state += " prepare";
        return state;
    }
    // The reward popup is added to the free-currency popup, not to the scene, hence the search
    // among the popup's own children.
    static CongratulationLayer* rewardIn(engine::Node* popup) {
        for (engine::Node* child : popup->getChildren())
            if (auto* found = dynamic_cast<CongratulationLayer*>(child)) return found;
        return nullptr;
    }
};

TEST_F(FreeCurrencyButtonTest, TheVideoButtonIsEnabledOnlyWithTheNetworkUpAndAVideoReady) {
    const struct {
        bool network, video;
        const char* state;
    } cases[] = {
        {true, true, "enabled free"},
        {false, true, "disabled prepare"},
        {true, false, "disabled prepare"},
        {false, false, "disabled prepare"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("network ") + (c.network ? "up" : "down") + ", video " + (c.video ? "ready" : "not"));
        networkUp(c.network);
        videoReady(c.video);
        FreeCurrencyLayer* popup = open(kCurrencyDiamond);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(buttonState(popup), c.state);
        GXHelper::getInstance()->setPlayVideo(false);
        // The tap is tried on a disabled button too, and its return value is left aside. What
        // counts is the music: it stops in the first row, with network and video both there, and
        // must go on in the other three.
        tap("btn_free");
        EXPECT_EQ(musicPlaying(), !c.network || !c.video) << "only an enabled button plays a video";
        popup->removeFromParent();
        step();
        // The first row leaves the music paused, as its popup is removed without a video result.
        // Resuming it here lets the next row start with music playing.
        RXAudioUtil::getInstance()->resumeBackgroundMusic();
        engine::wallclock::advanceMillis(3000);  // past the bridge's debounce of plays
    }
}

TEST_F(FreeCurrencyButtonTest, WhileOpenTheButtonFollowsTheFacadesReadinessReports) {
    videoReady(false);
    FreeCurrencyLayer* popup = open(kCurrencyDiamond);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(buttonState(popup), "disabled prepare");
    videoReady(true);
    // The readiness already answers "1" here, so a refresh caused by this report would show at
    // once as an enabled button. An unchanged state proves that the report was ignored.
    popup->onAdsLoaded(kAdsTypeIgnored);
    EXPECT_EQ(buttonState(popup), "disabled prepare") << "kind 3568 is not a reward video report";
    step(60);  // the facade's poll: a video is ready
    EXPECT_EQ(buttonState(popup), "enabled free");
    // The video answer stays at "1", so the network alone has to turn the button off at the next
    // poll.
    networkUp(false);
    step(60);
    EXPECT_EQ(buttonState(popup), "disabled prepare");
}

TEST_F(FreeCurrencyButtonTest, AGoldVideoPlayedToItsEndOrSkippedThroughTheFacade) {
    const struct {
        const char* outcome;
        bool rewarded;
    } cases[] = {{"watched", true}, {"skipped", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        // Both outcomes need an unused offer. The watched pass leaves the count at 1, and with
        // that show() would give no gold popup to the skipped pass.
        engine::UserDefault::getInstance()->setIntegerForKey("key_free_gold_time", 0);
        Gold::getInstance()->setGold(1000);
        FreeCurrencyLayer* popup = open(kCurrencyGold);
        ASSERT_NE(popup, nullptr);
        // The popup leaves the scene at the end of the pass. This reference keeps it valid for the
        // getParent() check after that.
        engine::RefPtr<FreeCurrencyLayer> held(popup);
        nextVideo(c.outcome);
        // Forgets the sounds played while the popup opened, so that the one got.mp3 counted below
        // belongs to the tap or the video.
        engine::SimpleAudioEngine::getInstance()->clearCalls();
        ASSERT_TRUE(tap("btn_free"));
        EXPECT_FALSE(musicPlaying());
        finishVideo();
        EXPECT_TRUE(musicPlaying()) << "the result resumes the music either way";
        EXPECT_EQ(effectsPlayed("sounds/got.mp3"), 1u);
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("key_free_gold_time", 0), c.rewarded ? 1 : 0);
        CongratulationLayer* reward = rewardIn(popup);
        EXPECT_EQ(reward != nullptr, c.rewarded);
        if (reward) {
            // The 600 of the reward are already added to the starting 1000 while the reward popup
            // is still open, so closing it must leave 1600 untouched.
            EXPECT_EQ(Gold::getInstance()->getGold(), 1600) << "the reward popup grants as it shows";
            videoReady(false);
            reward->close();
            EXPECT_EQ(Gold::getInstance()->getGold(), 1600) << "closing grants nothing more";
            EXPECT_EQ(buttonState(popup), "disabled prepare") << "closing the reward refreshes the button";
            // Put back for the skipped pass, whose button has to be enabled for its tap to
            // succeed.
            videoReady(true);
        }
        popup->close();
        // The popup is not gone as soon as close() returns; these steps let it finish closing
        // before its parent is checked.
        step(30);
        EXPECT_EQ(popup->getParent(), nullptr);
        engine::wallclock::advanceMillis(3000);
    }
}

// The gold offer pays once a day: once its claim is used, the open popup's
// button stays off with a video ready, and a further report pays nothing.
TEST_F(FreeCurrencyButtonTest, AUsedUpOfferStopsPayingWhileItsPopupStaysOpen) {
    engine::UserDefault::getInstance()->setIntegerForKey("key_free_gold_time", 0);
    Gold::getInstance()->setGold(1000);
    FreeCurrencyLayer* popup = open(kCurrencyGold);
    ASSERT_NE(popup, nullptr);
    engine::RefPtr<FreeCurrencyLayer> held(popup);
    nextVideo("watched");
    ASSERT_TRUE(tap("btn_free"));
    finishVideo();
    CongratulationLayer* reward = rewardIn(popup);
    ASSERT_NE(reward, nullptr);
    reward->close();
    // The readiness is unchanged, so it is the used count of 1 that has to keep the button off
    // when the poll's report arrives.
    step(60);  // the facade's poll: a video is ready
    EXPECT_EQ(buttonState(popup), "disabled prepare");
    // Sends a second report without a tap, past the disabled button. Gold staying at 1000 + 600 =
    // 1600 and the count staying at 1 show that the handler checks the count itself and does not
    // rely on the button.
    popup->onAdsRewarded(kAdsTypeRewardVideo, "main", 1, false);
    EXPECT_EQ(rewardIn(popup), nullptr);
    EXPECT_EQ(Gold::getInstance()->getGold(), 1600);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("key_free_gold_time", 0), 1);
    popup->close();
    step(30);
}

}  // namespace
