// Notch adaptation with the device information of the real JVM: nodes move down by the notch height
// times DESIGN_SCALE once, whether registered before or after the report, and only while registered.
#include <gtest/gtest.h>

#include "Items/VirtualCurrencyLayer.h"
#include "TessoFramework/AdaptScreenManager.h"
#include "TessoFramework/CrossPlatformAPI/deviceinfo/DeviceInfoManagerJNI.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "java/host/JavaSide.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/JavaSideFixture.h"

namespace {

using standin::JavaThread;
namespace service = standin::service;

class AdaptScreenManagerTest : public jvmtest::WithJavaSide<testsupport::EngineTest> {
protected:
    void SetUp() override {
        WithJavaSide::SetUp();
        if (HasFatalFailure()) return;
        DeviceInfoManagerJNI::getInstance()->resetForTesting();
        tessoFramework::DESIGN_SCALE = 1.6875f;
        ASSERT_TRUE(side->createService(service::kDeviceInfo));
        ASSERT_TRUE(side->initService(service::kDeviceInfo));
        side->setAnswer(service::kDeviceInfo, "getNotchHeight", "80");
        scene = runScene();
    }
    void TearDown() override {
        AdaptScreenManager::destroyInstanceForTesting();
        DeviceInfoManagerJNI::getInstance()->resetForTesting();
        tessoFramework::resetScreenMetrics();
        WithJavaSide::TearDown();
    }
    // A node on the running scene at (320, 1100).
    engine::Node* topBar() {
        engine::Node* node = engine::Node::create();
        node->setPosition(320, 1100);
        scene->addChild(node);
        return node;
    }
    // The notch report from a Java thread, then the frame that hands it over.
    void reportNotch() {
        side->setAnswer(service::kDeviceInfo, "isNotchObtained", "true");
        ASSERT_TRUE(side->callExport(service::kDeviceInfo, "onInfoObtained", {}, JavaThread::New));
        step();
    }
    AdaptScreenManager* manager(bool obtained) {
        side->setAnswer(service::kDeviceInfo, "isNotchObtained", obtained ? "true" : "false");
        return AdaptScreenManager::getInstance();
    }
    engine::Scene* scene = nullptr;
};

TEST_F(AdaptScreenManagerTest, KnownNotchMovesANodeAtRegistration) {
    engine::LogCapture log;
    AdaptScreenManager* adapt = manager(true);
    EXPECT_EQ(log.count("_bIsNotchObtained-------------1"), 1u);
    engine::Node* node = topBar();
    adapt->pushNodeNeedAdapt(node);
    EXPECT_FLOAT_EQ(node->getPositionX(), 320.0f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 965.0f);
    EXPECT_EQ(log.count("pushNodeNeedAdapt------------->1------------->h:80"), 1u);
}

TEST_F(AdaptScreenManagerTest, NodeRegisteredBeforeTheReportMovesWhenItArrives) {
    engine::LogCapture log;
    AdaptScreenManager* adapt = manager(false);
    EXPECT_EQ(log.count("_bIsNotchObtained-------------0"), 1u);
    engine::Node* node = topBar();
    adapt->pushNodeNeedAdapt(node);
    step();
    EXPECT_FLOAT_EQ(node->getPositionY(), 1100.0f);

    reportNotch();
    EXPECT_FLOAT_EQ(node->getPositionY(), 965.0f);
    // A repeated report starts from the registered position again.
    reportNotch();
    EXPECT_FLOAT_EQ(node->getPositionY(), 965.0f);
    // Registered after the report: moved once, at once.
    engine::Node* later = topBar();
    adapt->pushNodeNeedAdapt(later);
    EXPECT_FLOAT_EQ(later->getPositionY(), 965.0f);
}

TEST_F(AdaptScreenManagerTest, RegisteringTwiceMovesOnce) {
    AdaptScreenManager* adapt = manager(true);
    engine::Node* node = topBar();
    adapt->pushNodeNeedAdapt(node);
    adapt->pushNodeNeedAdapt(node);
    EXPECT_FLOAT_EQ(node->getPositionY(), 965.0f);
    EXPECT_EQ(adapt->registeredCount(), 1u);
    reportNotch();
    EXPECT_FLOAT_EQ(node->getPositionY(), 965.0f);
}

TEST_F(AdaptScreenManagerTest, UnregisteredNodeStaysWhereItIs) {
    AdaptScreenManager* adapt = manager(false);
    engine::Node* node = topBar();
    adapt->pushNodeNeedAdapt(node);
    adapt->popNodeNeedAdapt(node);
    adapt->popNodeNeedAdapt(node);  // not registered any more: ignored
    adapt->pushNodeNeedAdapt(nullptr);
    reportNotch();
    EXPECT_FLOAT_EQ(node->getPositionY(), 1100.0f);
    EXPECT_EQ(adapt->registeredCount(), 0u);
}

TEST_F(AdaptScreenManagerTest, NodeRemovedFromItsScreenWhileRegisteredIsNeverTouchedDead) {
    AdaptScreenManager* adapt = manager(false);
    engine::Node* node = topBar();
    adapt->pushNodeNeedAdapt(node);
    scene->removeChild(node);
    step();  // the pool drains; only the registry holds the node now
    reportNotch();  // under the sanitizers a freed node would be reported here
    EXPECT_FLOAT_EQ(node->getPositionY(), 965.0f);
    adapt->popNodeNeedAdapt(node);
}

TEST_F(AdaptScreenManagerTest, ZeroNotchMovesNothing) {
    side->setAnswer(service::kDeviceInfo, "getNotchHeight", "0");
    AdaptScreenManager* adapt = manager(false);
    engine::Node* node = topBar();
    adapt->pushNodeNeedAdapt(node);
    reportNotch();
    EXPECT_FLOAT_EQ(node->getPositionY(), 1100.0f);
}

TEST_F(AdaptScreenManagerTest, ACurrencyBarThatComesBackIsMovedOnce) {
    engine::FileUtils::getInstance()->setResourceRoot(std::string(TESSO_SOURCE_DIR) + "/Resources/");
    AdaptScreenManager* adapt = manager(false);
    engine::RefPtr<VirtualCurrencyLayer> bar(VirtualCurrencyLayer::create(12));
    ASSERT_NE(bar.get(), nullptr);
    bar->setPosition(320, 1100);
    scene->addChild(bar.get());
    reportNotch();
    EXPECT_FLOAT_EQ(bar->getPositionY(), 965.0f);
    // Off the stage and back, as under a screen pushed over it and popped.
    for (int round = 0; round < 2; ++round) {
        bar->removeFromParent();
        EXPECT_FLOAT_EQ(bar->getPositionY(), 1100.0f);
        scene->addChild(bar.get());
        EXPECT_FLOAT_EQ(bar->getPositionY(), 965.0f);
    }
    // A report while it is off the stage does not reach it; the next entry moves it once.
    bar->removeFromParent();
    reportNotch();
    scene->addChild(bar.get());
    EXPECT_FLOAT_EQ(bar->getPositionY(), 965.0f);
    EXPECT_EQ(adapt->getAppliedOffset(bar.get()).y, 965.0f - 1100.0f);
    bar->removeFromParent();
    EXPECT_EQ(adapt->getAppliedOffset(bar.get()).y, 0.0f);
}

}  // namespace
