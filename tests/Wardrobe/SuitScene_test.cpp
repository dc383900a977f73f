// The suit scene on the shipped layout, found from the resource root as
// "res-normal/csb/suit.csb": its own buttons do nothing, the back key goes
// to the Java side, and the corner back button returns to the hub.
#include "Wardrobe/SuitScene.h"

#include <gtest/gtest.h>

#include "Hub/MainInterfaceScene.h"
#include "TessoFramework/Layer/KeypadDispatchCenter.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "support/ShippedScreenFixture.h"

namespace {

class SuitSceneTest : public testsupport::ShippedScreenTest {
protected:
    SuitScene* open() {
        director()->replaceScene(SuitScene::createScene());
        step();
        return dynamic_cast<SuitScene*>(director()->getRunningScene()->getMainLayer());
    }
};

TEST_F(SuitSceneTest, TheLayoutsButtonsDoNothingAndTheBackKeyGoesToJava) {
    SuitScene* screen = open();
    ASSERT_NE(screen, nullptr);
    engine::Node* root = screen->getRootNode();
    auto* caption = dynamic_cast<engine::ui::Text*>(root->findByName("Text_4"));
    const std::string before = caption->getString();
    for (const char* name : {"left", "right", "suit_details", "gift"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(tap(name));
        step(30);
        EXPECT_EQ(director()->getRunningScene()->getMainLayer(), screen);
        EXPECT_TRUE(root->findByName("Panel_gather")->isVisible());
        EXPECT_EQ(caption->getString(), before);
    }
    EXPECT_EQ(tipText(), "");
    KeypadDispatchCenter::getInstance()->keyBackClicked();
    step();
    EXPECT_EQ(javaBackCount, 1);
    EXPECT_EQ(director()->getRunningScene()->getMainLayer(), screen);
}

TEST_F(SuitSceneTest, TheCornerBackButtonReturnsToTheHub) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(tap("btn_back"));
    step();
    EXPECT_NE(dynamic_cast<MainInterfaceScene*>(director()->getRunningScene()->getMainLayer()), nullptr);
}

TEST_F(SuitSceneTest, AMissingLayoutLeavesTheSceneEmpty) {
    engine::FileUtils::getInstance()->setResourceRoot(tempDir() + "nowhere/");
    EXPECT_EQ(SuitScene::create(), nullptr);
}

}  // namespace
