// Shared set-up of the screen and utility tests: a game test whose layouts
// and pictures come from tests/fixtures/screen/, a screen size that differs
// from the visible size (so each use shows which one it reads), a fresh
// back-key dispatcher that records what it would send to the application
// side, and a tap helper.
#pragma once

#include <gtest/gtest.h>

#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Layer/KeypadDispatchCenter.h"
#include "platform/core/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/TextureCache.h"
#include "platform/input/InputInjector.h"
#include "support/GameFixture.h"

namespace screentest {

class ScreenTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const std::string root = fixturePath("screen/");
        engine::FileUtils::getInstance()->setResourceRoot(root);
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::TextureCache::destroyInstance();
        engine::graphicsfiles::setResourceRoot(root);
        tessoFramework::SCREEN_SIZE = engine::Size(640, 1136);
        KeypadDispatchCenter::resetForTesting();
        KeypadDispatchCenter::getInstance()->setJavaBackSender([this] { ++javaBackCount; });
    }
    void TearDown() override {
        GameTest::TearDown();
        KeypadDispatchCenter::resetForTesting();
        engine::TextureCache::destroyInstance();
        tessoFramework::resetScreenMetrics();
        engine::FileUtils::destroyInstance();
    }

    // Action 16 as the application side would have received it.
    int javaBackCount = 0;
};

// Touch down at the node's centre, optional moves, then up (or cancel).
inline void touchNode(engine::Node* node, int moves = 0, bool cancel = false) {
    const engine::Vec2 at = engine::InputInjector::centreOf(node);
    const int id = engine::InputInjector::touchBegan(at);
    for (int i = 1; i <= moves; ++i) engine::InputInjector::touchMoved(id, at + engine::Vec2(i, 0));
    if (cancel) engine::InputInjector::touchCancelled(id);
    else engine::InputInjector::touchEnded(id, at + engine::Vec2(moves, 0));
}

}  // namespace screentest
