// Shared set-up of the scene tests: a game test on the shipped resources
// (layouts, skeletons, the text table), a fresh back-key dispatcher, scene
// manager and ads facade, and the name the runner prints for a scene.
#pragma once

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Layer/KeypadDispatchCenter.h"
#include "TessoFramework/Localization.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "platform/core/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/TextureCache.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"

namespace scenetest {

class SceneTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The switchboard holds the audio engine the game test has just replaced.
        RXAudioUtil::destroyInstanceForTesting();
        const std::string root = std::string(TESSO_SOURCE_DIR) + "/Resources/";
        engine::FileUtils::getInstance()->setResourceRoot(root);
        engine::graphicsfiles::setResourceRoot(root);
        engine::TextureCache::destroyInstance();
        tessoFramework::Localization::getInstance()->resetForTesting();
        tessoFramework::SCREEN_SIZE = engine::Size(640, 960);
        KeypadDispatchCenter::resetForTesting();
        KeypadDispatchCenter::getInstance()->setJavaBackSender([this] { ++javaBackCount; });
        SceneManager::destroyInstanceForTesting();
    }
    void TearDown() override {
        // Both hold timers and listeners of the director the reset below drops.
        SceneManager::destroyInstanceForTesting();
        RXAdsManager::destroyInstanceForTesting();
        RXAudioUtil::destroyInstanceForTesting();
        GameTest::TearDown();
        KeypadDispatchCenter::resetForTesting();
        engine::TextureCache::destroyInstance();
        tessoFramework::resetScreenMetrics();
        engine::FileUtils::destroyInstance();
        engine::graphicsfiles::setResourceRoot("Resources/");
    }

    int javaBackCount = 0;
};

// The class name of the scene's main layer, without namespaces: what the
// runner prints as "scene=…".
inline std::string runnerName(engine::Scene* scene) {
    if (!scene) return "";
    engine::Node* main = scene->getMainLayer();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(typeid(*main).name(), nullptr, nullptr, &status),
                                               std::free);
    std::string full = status == 0 && out ? out.get() : typeid(*main).name();
    const size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace scenetest
