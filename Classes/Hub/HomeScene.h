// The screen the logo scene hands over to, standing in for the title and the
// hub until they land. It is built from "csb/home.csb" under the currency bar
// (gold, diamonds and energy, as the hub shows them) and plays the layout's
// clip "standby" looped once its entry is over. Entering it on a new day runs
// the daily reset, as the hub's entry will. Its buttons:
//   "btn_free_diamond"  opens the free-diamond popup (FreeCurrencyLayer) on it;
//   "btn_props"         replaces the scene through the loading scene with the
//                       props screen (PropsScene), whose back button returns
//                       to a new HomeScene the same way;
//   "btn_freechange"    replaces the scene the same way with the free-style
//                       dress-up screen (DressUpLayer), as the hub's dress
//                       button does;
//   "btn_wishing_well"  replaces the scene at once with the wish-card screen
//                       (CardScene), as the hub's wish button does;
//   "btn_story"         fades in 0.6 s to stage 1's story before dressing;
//   "btn_decomposition_stage" replaces the scene at once with the
//                       decomposition screen (ResolveCenter), whose back
//                       button returns to a new HomeScene the same way;
//   "btn_pk"            replaces the scene at once with the versus lobby
//                       (PKScene), as the hub's versus button does;
//   "btn_freestore"     opens the free store page (FreeStoreLayer) on it;
//   "btn_turntable_game" opens the fortune wheel (FortuneWheel).
// Once its entry is over it offers the rating popup (RatingGuideLayer) when
// the Java side shows the five-star button, as the hub will.
// Its first entry grants the starting wardrobe (StartingWardrobe).
// It shows the protagonist as the hub will: in the saved free-style outfit,
// idling in the lower middle of the screen.
#pragma once

#include "TessoFramework/Layer/StudioLayer.h"

namespace engine { class Scene; }
class Protagonist;
class VirtualCurrencyLayer;

class HomeScene : public StudioLayer {
public:
    static constexpr const char* kLayout = "csb/home.csb";
    static constexpr int kCurrencyMask = 28;  // gold, diamonds, energy
    static constexpr int kCurrencyZOrder = 100;

    // A new autoreleased ClickEffectScene holding a new home layer, ready for the director.
    static engine::Scene* createScene();
    // Null only when the layer itself cannot be initialised.
    static HomeScene* create();
    ~HomeScene() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    std::string getDescription() const override { return "HomeScene"; }

    VirtualCurrencyLayer* getCurrencyLayer() const { return _currencyLayer; }
    // Null when the model could not be made.
    Protagonist* getRoleModel() const { return _roleModel; }

protected:
    HomeScene();

private:
    void buildModel();
    void openFirstStory();

    VirtualCurrencyLayer* _currencyLayer = nullptr;  // a child
    Protagonist* _roleModel = nullptr;              // a child
};
