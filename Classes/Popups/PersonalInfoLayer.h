// The player's personal details panel ("csb/personal_details.csb"), opened
// from the hub's portrait: level, experience towards the next level, the
// collected items, the unlocked pets in the order dog, cat, rabbit, panda,
// and the music and effect volumes with a switch for all sound.
//
// The sliders and the switch act on the audio switchboard at once; the
// switchboard stores them only when the panel closes (a touch ending on
// "bg"; "panel" swallows). The banner shows while the panel is on screen.
// The back key passes on.
#pragma once

#include "TessoFramework/Layer/StudioLayer.h"

namespace engine {
class Scene;
namespace ui {
class LoadingBar;
class Slider;
}  // namespace ui
}  // namespace engine

class PersonalInfoLayer : public StudioLayer {
public:
    static constexpr int kZOrder = 2147483647;
    static constexpr const char* kLayout = "csb/personal_details.csb";
    static constexpr const char* kCollectedKey = "key_achievement_get_article";
    static constexpr const char* kEmptyPetPicture = "ui_public/personal_details/cat_d.png";
    static constexpr const char* kPetPictureFormat = "ui_public/personal_details/%s_s.png";
    static constexpr int kPetPlaces = 4;

    // Adds a new panel to the running scene at kZOrder; the node is not used.
    // Null when the panel cannot be built.
    static PersonalInfoLayer* show(engine::Node* node);
    static PersonalInfoLayer* create();
    ~PersonalInfoLayer() override;
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) override;
    bool onBackKeyDown() override { return false; }
    void nodeClick(const GXHelper::_EventParams& event);
    // Saves the audio settings and plays "out" under a screen lock; later calls do nothing.
    void closeLayer();
    bool isClosing() const { return _closing; }
    std::string getDescription() const override { return "PersonalInfoLayer"; }

private:
    PersonalInfoLayer() = default;
    void showPlayer();
    void showPets();
    void initSlider(const char* sliderName, const char* barName, float volume, bool music);

    bool _closing = false;
};
