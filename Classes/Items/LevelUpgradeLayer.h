// The level-up popup ("csb/grade_up.csb") that the stage and sweep result
// screens show after a level-up: the old and the new level, the energy caps
// before and after and the reward of 20 energy, over a looping celebration
// skeleton. Building it stores the new cap. A tap on the background hides
// it and opens the reward popup showing the 20 energy, which the level-up
// granted with the level (LevelManager::updateLevel), and offering 10 diamonds
// more for a video; when that closes, the caller's close function runs and
// this popup goes.
#pragma once

#include <functional>

#include "Items/Level.h"
#include "Items/LevelManager.h"
#include "TessoFramework/Layer/StudioLayer.h"
#include "platform/core/RefVector.h"

class LevelUpgradeLayer : public StudioLayer {
public:
    using CloseCallback = std::function<void()>;
    static constexpr int kZOrder = 2147483637;
    static constexpr int kEnergyReward = LevelManager::kLevelUpEnergy;
    static constexpr int kVideoDiamonds = 10;

    // Added to the parent at kZOrder; null (nothing added) when it cannot be built.
    static LevelUpgradeLayer* showInNode(engine::Node* parent, const CloseCallback& onClose);
    static LevelUpgradeLayer* create(const CloseCallback& onClose);
    ~LevelUpgradeLayer() override;

    virtual bool init(const CloseCallback& onClose);
    virtual void onWidgetClick(engine::Ref* sender, TouchEventType type);

    void levelUpdateInit(int oldLevel, int newLevel);
    void addSpinePar();
    void onEnterTransitionDidFinish() override;
    // Hides the popup and opens the reward popup; later calls do nothing.
    void close();
    void showReward();

    Level* getLevelRow() const { return _levelRow.get(); }

private:
    // The base's argument-less init stays, out of reach: this layer is made with its own.
    using StudioLayer::init;
    LevelUpgradeLayer() = default;

    engine::RefPtr<Level> _levelRow;
    CloseCallback _onClose;
    bool _closing = false;
};
