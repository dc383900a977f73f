// The back key reaches the application side's utility class as action 16,
// once per press however many screens keep the default answer.
#include <gtest/gtest.h>

#include "TessoFramework/Layer/KeypadDispatchCenter.h"
#include "TessoFramework/Layer/StudioLayer.h"
#include "platform/input/InputInjector.h"
#include "platform/scene/Scene.h"
#include "support/BridgeFixture.h"

namespace {

using jvmtest::BridgeTest;
using Strings = std::vector<std::string>;

class BackKeyJavaTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // The dispatch center is shared by the whole process, so it is reset on both sides of each
        // test to keep layers from one out of the next.
        KeypadDispatchCenter::resetForTesting();
    }
    void TearDown() override {
        BridgeTest::TearDown();
        KeypadDispatchCenter::resetForTesting();
    }
};

TEST_F(BackKeyJavaTest, TwoDefaultScreensSendActionSixteenOncePerPress) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // One frame is stepped so that the scene is running before the two layers join it.
    engine::Director::getInstance()->stepFrame(1.0f / 60);
    scene->addChild(StudioLayer::createWithCSB("csb/absent.csb"));
    scene->addChild(StudioLayer::createWithCSB("csb/absent.csb"));
    side->clearCalls();
    engine::InputInjector::backKey();
    // With two layers on the scene, sending once per layer would list the action twice here.
    EXPECT_EQ(qmCalls(), Strings{"cpp_actionvoid 16 "});
    engine::InputInjector::backKey();
    // The calls are not cleared between presses, so the list holds both.
    EXPECT_EQ(qmCalls(), (Strings{"cpp_actionvoid 16 ", "cpp_actionvoid 16 "}));
}

}  // namespace
