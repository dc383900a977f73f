// The title's more-games button with the stand-in Java side: one tap sends
// the utility bridge exactly one request, action 7000 with an empty text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hub/HomeScene.h"
#include "Items/PropManager.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "platform/scene/Scene.h"
#include "support/JavaSideFixture.h"
#include "support/ShippedScreenFixture.h"

namespace {

class TitleMoreGamesTest : public jvmtest::WithJavaSide<testsupport::ShippedScreenTest> {
protected:
    void SetUp() override {
        WithJavaSide::SetUp();
        if (HasFatalFailure()) return;
        QMUtils::resetForTesting();
        PropManager::getInstance()->loadProps();
    }
    void TearDown() override {
        WithJavaSide::TearDown();
        QMUtils::resetForTesting();
    }
    // The utility bridge's requests: the action number and its text.
    static std::vector<std::string> actions() {
        std::vector<std::string> out;
        for (const auto& call : side->calls(standin::service::kQMUtils)) {
            if (call.method != "cpp_actionvoid") continue;
            std::string line;
            for (const auto& arg : call.args) line += (line.empty() ? "" : " ") + arg;
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(TitleMoreGamesTest, TheButtonSendsActionSevenThousandOnce) {
    director()->replaceScene(HomeScene::createScene());
    step();
    ASSERT_NE(dynamic_cast<HomeScene*>(director()->getRunningScene()->getMainLayer()), nullptr);
    side->clearCalls();
    ASSERT_TRUE(tap("btn_moregame"));
    step();
    EXPECT_EQ(actions(), (std::vector<std::string>{"7000 "})) << "the action and its empty text";
    EXPECT_EQ(SceneManager::getInstance()->getNextScene(), nullptr) << "the title stays";
}

}  // namespace
