// The popup that celebrates a pet's new level ("csb/pet_up.csb"): the old
// and the new level, the pet, and its bonus before and after (the added
// score of up to two style features and the fraction of its clothing part)
// over a looping glow. Building it sends the pet's level event. A touch that
// ends on "bg" closes it: the screen stays locked while "out" plays, then the
// popup goes. It changes no stored data.
#pragma once

#include <string>

#include "TessoFramework/Layer/StudioLayer.h"

class PetUpgradeCfg;

class PetLevelUpgrade : public StudioLayer {
public:
    static constexpr int kZOrder = 2147483637;
    static constexpr const char* kLayout = "csb/pet_up.csb";

    // Added to the node at kZOrder; null (nothing added) when it cannot be built.
    static PetLevelUpgrade* showInNode(engine::Node* node, int pet);
    static PetLevelUpgrade* create(int pet);

    void onEnterTransitionDidFinish() override;
    bool init(int pet);
    virtual void onWidgetClick(engine::Ref* sender, TouchEventType type);

    // The level event, then every text and picture.
    void levelUpdateInit(int oldLevel, int newLevel);
    static std::string getPetTextureFile(int pet);
    void addSpinePar();
    // Plays "out" behind a screen lock and goes at its end; later calls do nothing.
    void close();

private:
    using StudioLayer::init;
    PetLevelUpgrade() = default;

    PetUpgradeCfg* _current = nullptr;   // owned by the pet manager
    PetUpgradeCfg* _previous = nullptr;  // null below level 2 or without its row
    int _pet = 0;
    bool _closing = false;
};
