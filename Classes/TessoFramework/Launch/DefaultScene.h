// The logo scene, the first the game shows: the logo fades in on white over
// 1.2 s, holds for 0.75 s, and then the completion function runs (1.95 s
// after the scene starts). It takes no touches and knows nothing of what
// follows; the launch passes a function that replaces it with the title.
#pragma once

#include <functional>

#include "platform/scene/Layer.h"

namespace engine { class Scene; }

class DefaultScene : public engine::Layer {
public:
    // An engine scene holding the layer; the layer is left out when it cannot
    // initialise.
    static engine::Scene* sceneWithDelegate(std::function<void()> fn);
    static DefaultScene* createWithDelegate(std::function<void()> fn);

    DefaultScene();
    ~DefaultScene() override;

    bool initWithDelegate(std::function<void()> fn);
    void onEnter() override;
    void onExit() override;
    std::string getDescription() const override { return "DefaultScene"; }

    virtual std::function<void()> getDelegate() const { return delegate; }
    virtual void setDelegate(std::function<void()> fn) { delegate = std::move(fn); }

    static constexpr float kFadeSeconds = 1.2f;
    static constexpr float kHoldSeconds = 0.75f;

private:
    void finish();

    std::function<void()> delegate;
};
