// Shared set-up of the widget and layout tests: the drawing fixture, layout
// files looked up in the fixture folder, a running scene of the design size,
// and a loader for layouts written inline.
#pragma once

#include <string>

#include "../GraphicsTestSupport.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/layout/LayoutLoader.h"
#include "platform/scene/Scene.h"

namespace testsupport {

class UiTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        engine::setLogEcho(false);
        engine::FileUtils::getInstance()->setResourceRoot(TESSO_SOURCE_DIR "/tests/fixtures/");
        scene = runScene();
    }
    void TearDown() override {
        engine::FileUtils::destroyInstance();
        engine::setLogEcho(true);
        GraphicsTest::TearDown();
    }
    // Loads an inline layout and puts its root on the running scene.
    engine::Node* show(const std::string& json) {
        engine::Node* root = engine::LayoutLoader::createNodeFromText(json, "inline");
        if (root) scene->addChild(root);
        return root;
    }
    template <class T>
    T* find(engine::Node* root, const std::string& name) {
        return dynamic_cast<T*>(root ? root->findByName(name) : nullptr);
    }

    engine::Scene* scene = nullptr;
};

}  // namespace testsupport
