#include "app/HostApplication.h"

#include "platform/core/Application.h"
#include "platform/core/Director.h"
#include "platform/core/GLView.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

namespace runner {
namespace {

// Stands in for the game's launch until it lands: one empty screen.
class PlaceholderLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(PlaceholderLayer)
};

class PlaceholderApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        director->setOpenGLView(engine::GLView::create("tessoGL"));
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(PlaceholderLayer::create());
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { engine::Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { engine::Director::getInstance()->startAnimation(); }
};

}  // namespace

bool launchHostApplication(const HostSettings&) {
    static PlaceholderApplication app;
    return app.run();
}

const char* builtInWalk() {
    return "wait 1\n"
           "dump\n"
           "background 5\n"
           "wait 1\n"
           "quit\n";
}

}  // namespace runner
