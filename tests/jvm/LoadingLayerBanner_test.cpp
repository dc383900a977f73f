// The loading layer asks the application side for the banner while it is on
// stage and hides it when it leaves, through the real stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Layer/KeypadDispatchCenter.h"
#include "TessoFramework/Scene/LoadingLayer.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "platform/core/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Scene.h"
#include "support/BridgeFixture.h"

namespace {

using Strings = std::vector<std::string>;

// The tests reduce the recorded bridge calls to the banner's show and hide and compare them, in
// order, with what each stage of the layer's life should cause. One test adds and removes the
// layer by hand, the other lets SceneManager run a whole scene change.
const std::string kShow = "cpp_actionvoid 12 5,-2,-2,0,0,,0,0";
// The trailing space belongs to the text: the hide call has an empty argument.
const std::string kHide = "cpp_actionvoid 13 ";

class LoadingLayerBannerTest : public jvmtest::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(std::string(TESSO_SOURCE_DIR) + "/Resources/");
        KeypadDispatchCenter::resetForTesting();
        SceneManager::destroyInstanceForTesting();
        scene = runScene();
        // Cleared last, so calls made while setting up do not count.
        side->clearCalls();
    }
    void TearDown() override {
        // These singletons outlive a test, so they are destroyed here to keep their state out of
        // the next one.
        SceneManager::destroyInstanceForTesting();
        RXAdsManager::destroyInstanceForTesting();
        KeypadDispatchCenter::resetForTesting();
        BridgeTest::TearDown();
        engine::FileUtils::destroyInstance();
    }
    Strings bannerCalls() const {
        Strings out;
        // The match is exact, so a show call with other settings is left out and the comparison
        // fails.
        for (const std::string& call : qmCalls())
            if (call == kShow || call == kHide) out.push_back(call);
        return out;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(LoadingLayerBannerTest, TheBannerShowsWhileTheLayerIsOnStageAndHidesWhenItLeaves) {
    LoadingLayer* layer = LoadingLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(bannerCalls().empty()) << "nothing before it enters";
    scene->addChild(layer);
    step();
    EXPECT_EQ(bannerCalls(), Strings{kShow});
    layer->removeFromParent();
    step();
    EXPECT_EQ(bannerCalls(), (Strings{kShow, kHide}));
}

TEST_F(LoadingLayerBannerTest, AWholeLoadingShowsTheBannerOnceAndHidesItWhenTheNextSceneComes) {
    SceneManager::getInstance()->replaceLoaing(engine::Scene::create());
    // The limit of 600 steps keeps a loading that never finishes from hanging the test.
    for (int i = 0; i < 600 && SceneManager::getInstance()->isLoading(); ++i) step();
    step();
    EXPECT_EQ(bannerCalls(), (Strings{kShow, kHide}));
}

}  // namespace
