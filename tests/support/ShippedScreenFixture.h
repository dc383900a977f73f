// Fixture for screens built from the shipped layouts and tables: a game test
// reading Resources/ (layouts, skeletons, tables), a 640 x 960 screen, a
// running scene, fresh back-key, notch, ads and audio singletons, and helpers
// to let seconds pass, tap a node by name, read the floating text tip on
// screen, and read a named node's visibility, text or loading bar.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "TessoFramework/AdaptScreenManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Layer/KeypadDispatchCenter.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/TextureCache.h"
#include "platform/input/InputInjector.h"
#include "platform/labels/Label.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace testsupport {

class ShippedScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const std::string root = std::string(TESSO_SOURCE_DIR) + "/Resources/";
        engine::FileUtils::getInstance()->setResourceRoot(root);
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::TextureCache::destroyInstance();
        engine::graphicsfiles::setResourceRoot(root);
        tessoFramework::SCREEN_SIZE = engine::Size(640, 960);
        KeypadDispatchCenter::resetForTesting();
        KeypadDispatchCenter::getInstance()->setJavaBackSender([this] { ++javaBackCount; });
        AdaptScreenManager::destroyInstanceForTesting();
        RXAudioUtil::destroyInstanceForTesting();
        scene = runScene();
    }
    void TearDown() override {
        // Screens leave the stage while the ads facade and the director live.
        if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) running->removeAllChildren();
        step();
        RXAdsManager::destroyInstanceForTesting();
        GameTest::TearDown();
        AdaptScreenManager::destroyInstanceForTesting();
        KeypadDispatchCenter::resetForTesting();
        RXAudioUtil::destroyInstanceForTesting();
        engine::TextureCache::destroyInstance();
        tessoFramework::resetScreenMetrics();
        engine::FileUtils::destroyInstance();
    }

    // Lets that many seconds of frames pass at 60 frames a second.
    void run(float seconds) { step(static_cast<int>(seconds * 60 + 0.5f)); }
    // Taps the topmost visible node of that name and lets the frame deliver it.
    bool tap(const std::string& name) {
        const bool found = engine::InputInjector::tapNode(name);
        step();
        return found;
    }
    // The text of the floating tip on the running scene, "" when none shows.
    std::string tipText() const {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && child->getLocalZOrder() == kTipZOrder) return label->getString();
        }
        return "";
    }
    size_t effectsPlayed(const std::string& path) const {
        size_t n = 0;
        for (const engine::AudioCall& call : engine::SimpleAudioEngine::getInstance()->calls())
            if (call.name == "playEffect" && !call.args.empty() && call.args[0] == path) ++n;
        return n;
    }

    // Whether the named node under root is there and visible.
    static bool shown(engine::Node* root, const std::string& name) {
        engine::Node* node = root ? root->findByName(name) : nullptr;
        return node && node->isVisible();
    }
    // The named loading bar's percent under root, -1 when there is none.
    static float percent(engine::Node* root, const std::string& name) {
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(root ? root->findByName(name) : nullptr);
        return bar ? bar->getPercent() : -1.0f;
    }
    // The string of the named text under root, "<none>" without one.
    static std::string text(engine::Node* root, const std::string& name) {
        auto* label = dynamic_cast<engine::ui::Text*>(root ? root->findByName(name) : nullptr);
        return label ? label->getString() : "<none>";
    }

    static constexpr int kTipZOrder = 2147483647;
    engine::Scene* scene = nullptr;
    int javaBackCount = 0;
};

}  // namespace testsupport
