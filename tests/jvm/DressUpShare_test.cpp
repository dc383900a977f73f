// The free-style dress-up screen with the stand-in Java side: a share result
// sent from a Java thread rewards the screen on the engine thread and reaches
// nothing once the screen left; a picture the album took makes every later
// back tap report "Freestyle_Complete", and one it refused does not.
#include <gtest/gtest.h>

#include "DressUp/DressUpScreenFixture.h"
#include "Hub/NoviceGuideManager.h"
#include "Popups/CongratulationLayer.h"
#include "TessoFramework/CrossPlatformAPI/socialnetwork/RXSocialNetwork.h"
#include "TessoFramework/CrossPlatformAPI/socialnetwork/RXSocialNetworkJNI.h"
#include "TessoFramework/CrossPlatformAPI/systemfunction/android/SystemFunctionManager.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "support/AnalyticsFixture.h"

namespace {

using standin::JavaThread;
namespace service = standin::service;

class DressUpShareTest : public jvmtest::WithAnalytics<dressupscreentest::DressUpScreenTest> {
protected:
    void SetUp() override {
        WithAnalytics::SetUp();
        // A fatal assertion in the base set-up returns only from that function, so without this
        // check the rest would run on a half-built fixture.
        if (HasFatalFailure()) return;
        SystemFunctionManager::destroy();
        RXSocialNetworkJNI::getInstance()->resetForTesting();
        RXSocialNetwork::getInstance()->setOnSocialNeworkResult(nullptr);
        NoviceGuideManager::getInstance()->setFinishGuide(65, true);
    }
    void TearDown() override {
        // Undoes SetUp in reverse order: the base fixture goes last, so it is still up while the
        // bridges and managers are reset.
        RXSocialNetwork::getInstance()->setOnSocialNeworkResult(nullptr);
        RXSocialNetworkJNI::getInstance()->resetForTesting();
        SystemFunctionManager::destroy();
        SceneManager::destroyInstanceForTesting();
        WithAnalytics::TearDown();
    }
    // The system functions, with an album folder when `album` is set.
    void startSystemFunctions(bool album) {
        // The answer is scripted before the service is created and initialised, so a path asked
        // for during either step is already the right one. The word "relative" stands for a folder
        // the album cannot use.
        side->setAnswer(service::kSystemFunction, "getSdCardPath", album ? tempDir() : std::string("relative"));
        ASSERT_TRUE(side->createService(service::kSystemFunction));
        ASSERT_TRUE(side->initService(service::kSystemFunction));
    }
    // Looks at the direct children of the screen only. Null means that no reward popup is showing,
    // which is how the tests see that a result has had no effect yet.
    CongratulationLayer* reward() const {
        for (engine::Node* child : screen->getChildren())
            if (auto* popup = dynamic_cast<CongratulationLayer*>(child)) return popup;
        return nullptr;
    }
    engine::ui::Button* panelButton(const char* name) const {
        return dynamic_cast<engine::ui::Button*>(screen->getPhotoPanel()->findByName(name));
    }
    void tapBack() {
        // The back button is in the tree of the corner buttons, so it is looked up there and then
        // handed to the screen's own handler as a finished touch.
        auto* back = screen->getCornerButtons()->getRootNode()->findByName("btn_back");
        screen->onButtonClick(back, engine::ui::Widget::TouchEventType::ENDED);
    }
    size_t completions() const {
        size_t n = 0;
        // Counts over all events recorded so far, not just the latest ones. The emptiness check
        // comes first, as event[0] must not be read on an event without fields.
        for (const auto& event : events()) n += !event.empty() && event[0] == DressUpLayer::kFreestyleEvent;
        return n;
    }
};

TEST_F(DressUpShareTest, AResultFromAJavaThreadRewardsTheScreenOnTheEngineThread) {
    startSystemFunctions(true);
    registerService(service::kSocialNetwork);
    side->setAnswer(service::kSocialNetwork, "shareResult", "0");
    ASSERT_NE(open(0, 0, true), nullptr);
    screen->onButtonClick(screen->getRootNode()->findByName("btn_photo"), engine::ui::Widget::TouchEventType::ENDED);
    screen->onButtonClick(panelButton("btn_share"), engine::ui::Widget::TouchEventType::ENDED);
    ASSERT_EQ(side->calls(service::kSocialNetwork).size(), 1u);
    ASSERT_EQ(side->deliverPendingReports(), 1);
    EXPECT_EQ(reward(), nullptr) << "nothing happens on the Java thread";
    step();
    ASSERT_NE(reward(), nullptr);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("share_freestyle_photo", false));
}

TEST_F(DressUpShareTest, AResultArrivingAfterTheScreenLeftReachesNothing) {
    startSystemFunctions(true);
    registerService(service::kSocialNetwork);
    side->setAnswer(service::kSocialNetwork, "shareResult", "1");
    ASSERT_NE(open(0, 0, true), nullptr);
    // Replacing the scene lets go of the old screen. This reference keeps the object alive, so
    // that reward() can still look through its children afterwards.
    engine::RefPtr<DressUpLayer> held(screen);
    screen->onButtonClick(screen->getRootNode()->findByName("btn_photo"), engine::ui::Widget::TouchEventType::ENDED);
    screen->onButtonClick(panelButton("btn_share"), engine::ui::Widget::TouchEventType::ENDED);
    director()->replaceScene(engine::Scene::create());
    step();
    ASSERT_EQ(side->deliverPendingReports(), 1);
    step();
    EXPECT_EQ(reward(), nullptr);
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("share_freestyle_photo", false));
}

TEST_F(DressUpShareTest, OnlyAPictureTheAlbumTookCompletesTheFreeStyle) {
    // The refused picture has to come first, because completions() adds up over both passes. It
    // gives 0 there, then 2 for the accepted picture: one event for the back tap that closes the
    // panel and one for the tap that leaves. In the other order the refused pass would still count
    // those 2.
    for (bool album : {false, true}) {
        SystemFunctionManager::destroy();
        startSystemFunctions(album);
        ASSERT_NE(open(0, 0, true), nullptr);
        side->clearCalls();
        screen->onButtonClick(screen->getRootNode()->findByName("btn_photo"), engine::ui::Widget::TouchEventType::ENDED);
        screen->onButtonClick(panelButton("btn_save"), engine::ui::Widget::TouchEventType::ENDED);
        EXPECT_EQ(screen->isPhotoSaved(), album);
        size_t alerts = 0;
        for (const auto& call : side->calls(service::kSystemFunction))
            alerts += call.method == "popAlertDialog" && call.args == std::vector<std::string>{"保存成功!", ""};
        EXPECT_EQ(alerts, album ? 1u : 0u);
        tapBack();  // closes the panel
        // Gives the panel time to close, so that the next back tap is taken by the screen and
        // leaves it.
        run(0.6f);
        tapBack();  // leaves
        EXPECT_EQ(completions(), album ? 2u : 0u) << "album " << album;
        run(0.6f);
    }
}

}  // namespace
