// The pet chooser ("csb/pet_choose.csb"), opened over the dress-up screen of
// a story stage once the dog is unlocked: the four pets in the order dog,
// cat, rabbit, panda with the unlocked ones first, the bonus of the selected
// pet at its level, and three ways on: "btn_2" confirms (the result screen
// follows), a finished touch on "bg" cancels, and "btn_1" pushes the pet
// house, from which the chooser comes back refilled.
//
// Every time its enter transition finishes it refills the panels and selects
// the first unlocked pet, which becomes the dressing pet the appraisal counts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TessoFramework/Layer/StudioLayer.h"

class ChoosePetLayer : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kLayout = "csb/pet_choose.csb";
    static constexpr int kZOrder = 100;
    static constexpr const char* kLockedTip = "该宠物还未解锁哦";
    static constexpr float kRemoveDelay = 0.5f;

    // Added to the node at z 100; null when it cannot be made or already has a parent.
    static ChoosePetLayer* showInNode(engine::Node* node, const Callback& close, const Callback& confirm);
    static ChoosePetLayer* create(const Callback& close, const Callback& confirm);
    ~ChoosePetLayer() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onCheckBoxClick(engine::Ref*, CheckBoxEventType) override {}
    virtual bool init(const Callback& close, const Callback& confirm);
    virtual void onWidgetClick(engine::Ref* sender, TouchEventType type);

    void showChooseLayer();
    // n counts the unlocked pets from 1.
    void selectPet(int n);
    static std::string getPetPicPath(int petId);
    void close();
    void noviveGuideNofication(engine::Ref* step);

    int getSelectedPet() const { return _selectedPet; }
    const std::vector<int>& getUnlockedPets() const { return _unlockedPets; }

private:
    using StudioLayer::init;
    ChoosePetLayer() = default;
    void fillPanel(int n, int petId, bool unlocked);
    void writeBonusLines(int petId);
    void pushPetHouse();

    Callback _close;
    Callback _confirm;
    std::vector<int> _lockedPets;
    std::vector<int> _unlockedPets;
    int _selectedPet = 0;
    bool _observing = false;
};
