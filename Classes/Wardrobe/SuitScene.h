// The suit scene the mission centre's suit missions lead to: the showcase's
// layout ("res-normal/csb/suit.csb") as a scene of its own, whose buttons do
// nothing but the corner back button, which returns to the hub. The banner
// hides while it shows; the back key keeps the screen base's default.
#pragma once

#include <string>

#include "TessoFramework/Layer/StudioLayer.h"

namespace engine { class Scene; }
class UIButtonLayer;

class SuitScene : public StudioLayer {
public:
    static constexpr const char* kLayout = "res-normal/csb/suit.csb";
    static constexpr const char* kButtonsLayout = "csb/btn_back.csb";
    static constexpr int kButtonsTag = 100;

    // A new ClickEffectScene holding the screen (empty when the layout fails).
    static engine::Scene* createScene();
    static SuitScene* create();
    ~SuitScene() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool init() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    std::string getDescription() const override { return "SuitScene"; }

private:
    SuitScene() = default;
    UIButtonLayer* _buttons = nullptr;  // a child of the UI layer
};
