// The scene every screen lives in: at each touch it plays a short skeleton
// effect at the finger, on top of everything, and lets the touch go on to the
// screen (a tap on a button both shows the effect and clicks). Each effect
// node leaves the scene once its animation has played.
//
//   engine::Scene* scene = ClickEffectScene::create();
//   scene->addChild(MyScreen::create());
#pragma once

#include <string>

#include "platform/scene/Scene.h"

namespace engine {
class Event;
class Layer;
class Touch;
}  // namespace engine

class ClickEffectScene : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(ClickEffectScene)
    bool init() override;
    std::string getDescription() const override { return "ClickEffectScene"; }
    // The screen layer: the first child that is neither the effect layer nor
    // an effect (the scene itself while it holds no screen).
    engine::Node* getMainLayer() const override;

    // Plays the effect at the touch; claims nothing from the screen.
    virtual bool onTouchBegin(engine::Touch* touch, engine::Event* event);
    void addEffectNode(const engine::Vec2& point);

    engine::Layer* getEffectLayer() const { return _effectLayer; }

    static constexpr int kEffectZOrder = 10000;
    static constexpr const char* kEffectNodeName = "eff_click";
    static constexpr const char* kEffectSkeleton = "spine_par/click_screen/eff_click.json";
    static constexpr const char* kEffectAtlas = "spine_par/click_screen/eff_click.atlas";
    static constexpr const char* kEffectAnimation = "eff_click";

private:
    engine::Layer* _effectLayer = nullptr;  // a child
};
