// The pet house ("csb/pet_ui.csb"): a scrolling room with the four pets
// (PetRoom.cpp), a bar of four pet check boxes with each pet's mark and
// travel countdown, the currency bar (diamonds, gold, food) and the back
// button. A tap on a pet, its bubble or its box collects a waiting gift or
// opens the pet's popup. Every look is worked out again from the pet manager
// at each refresh: on "change_pet_state_noti", after popups, and when the
// one-second check finds a travel over.
//
// Opened from the hub (replacing the scene) or pushed by the pet chooser with
// the pet whose popup opens on the feeding tab; "btn_back" pops a pushed
// house and otherwise goes to the hub through the loading scene.
#pragma once

#include "TessoFramework/Layer/StudioLayer.h"

class UIButtonLayer;
class VirtualCurrencyLayer;

namespace engine {
class Scene;
namespace skeleton {
class SkeletonAnimation;
}
namespace ui {
class ScrollView;
}
}  // namespace engine

class PetScene : public StudioLayer {
public:
    using Skeleton = engine::skeleton::SkeletonAnimation;
    static constexpr const char* kLayout = "csb/pet_ui.csb";
    static constexpr const char* kBubbleLayout = "csb/pet_state.csb";
    static constexpr const char* kBubbleName = "state_node";
    static constexpr int kCurrencyMask = 13;  // diamonds, gold, food
    static constexpr int kPopupZOrder = 99;
    static constexpr int kDoorTrack = 5;
    static constexpr float kCheckInterval = 1.0f;
    static constexpr float kCatRunInterval = 5.0f;
    static constexpr int kVideoBonusDiamonds = 10;

    // A ClickEffectScene holding a new pet house (empty when it cannot be made).
    static engine::Scene* scene(bool pushed, int petToOpen);
    static PetScene* create(bool pushed, int petToOpen);
    ~PetScene() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) override;
    bool init(bool pushed, int petToOpen);
    std::string getDescription() const override { return "PetScene"; }

    void initCurrency();
    void initUIButtonLayer();
    void refreshPetUI();
    void refreshPetTravelTime(int petId);
    void clickPet(int petId);
    void refreshPetStateNoti(engine::Ref* sender);
    void checkPetStateChange(float dt);
    void noviveGuideNofication(engine::Ref* step);

    // --- the room (PetRoom.cpp)
    void initScrollView();
    void initBg();
    void initPets();
    void addListenToAllPets();
    void refreshPetsState();
    void playPetAnimation(const std::string& word, const std::string& animation);
    void playCatRandomAction();
    void updateCatAction(float dt);
    void walkToTravel(Skeleton* pet);
    void petLayerClick(const GXHelper::_EventParams& params);

    engine::ui::ScrollView* getRoom() const { return _room; }
    Skeleton* getPet(int petId) const;
    Skeleton* getDoor() const { return _door; }
    bool isWalkingOut() const { return _walkingOut; }
    bool isPushed() const { return _pushed; }
    // The pet's check box on the bar ("dog", "cat", "rabbit", "panda"); null for another id.
    engine::Node* getPetBox(int petId) const;

private:
    using StudioLayer::init;
    PetScene() = default;

    void refresh();
    void openPopup(int petId, bool upgradeTab, bool guideAfter);
    void collectGift(int petId);
    void playBarClip(engine::ui::CheckBox* box);
    void leave();
    int petOf(Skeleton* pet) const;

    VirtualCurrencyLayer* _currencyLayer = nullptr;
    UIButtonLayer* _buttonLayer = nullptr;
    engine::ui::ScrollView* _room = nullptr;
    Skeleton* _cat = nullptr;
    Skeleton* _panda = nullptr;
    Skeleton* _dog = nullptr;
    Skeleton* _rabbit = nullptr;
    Skeleton* _door = nullptr;
    bool _catToLeft = true;
    bool _walkingOut = false;
    Skeleton* _walkingPet = nullptr;  // the pet walking out, while _walkingOut
    bool _pushed = false;
    int _petToOpen = 0;
    bool _observingState = false;
    bool _observingGuide = false;
};
