/*
 * Builds the level-up popup, fills it from the current level and hands over to the reward popup
 * when tapped. create runs init, which writes the labels and passes the new level to Energy;
 * showInNode then attaches the finished layer. The opening animation and sound wait for the end of
 * the enter transition. A finished tap runs close and then showReward, and from there the hidden
 * layer lives on until the reward popup's close function removes it.
 */
#include "Items/LevelUpgradeLayer.h"

#include "Items/Energy.h"
#include "Items/LevelManager.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/GlowEffect.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"

namespace {

constexpr const char* kLayout = "csb/grade_up.csb";
constexpr const char* kSound = "sounds/ui/lv&vector.mp3";

void setText(engine::Node* parent, const char* name, const std::string& text) {
    popuplayout::setText(parent, name, text, "LevelUpgradeLayer");
}

}  // namespace

LevelUpgradeLayer* LevelUpgradeLayer::showInNode(engine::Node* parent, const CloseCallback& onClose) {
    if (!parent) {
        engine::log("LevelUpgradeLayer: no parent to show the level-up in");
        return nullptr;
    }
    LevelUpgradeLayer* popup = create(onClose);
    if (popup) parent->addChild(popup, kZOrder);
    return popup;
}

LevelUpgradeLayer* LevelUpgradeLayer::create(const CloseCallback& onClose) {
    auto* popup = new LevelUpgradeLayer();
    // autorelease has not been called yet, so a failed init must delete the object directly.
    if (!popup->init(onClose)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

LevelUpgradeLayer::~LevelUpgradeLayer() = default;

bool LevelUpgradeLayer::init(const CloseCallback& onClose) {
    if (!initWithCSBFile(kLayout)) return false;
    _onClose = onClose;
    LevelManager* levels = LevelManager::getInstance();
    const int level = levels->getCurrentLevel();
    _levelRow.reset(levels->getLevelData(level));
    // The current level is taken as the one just reached, so the old one is derived: a current
    // level of 8 shows 7 and 8.
    levelUpdateInit(level - 1, level);
    findViewByName<engine::ui::Widget>(_rootNode, "bg", [this](engine::Ref* sender, TouchEventType type) {
        onWidgetClick(sender, type);
    });
    addSpinePar();
    return true;
}

void LevelUpgradeLayer::levelUpdateInit(int oldLevel, int newLevel) {
    engine::Node* panel = _rootNode ? _rootNode->findByName("Panel_1") : nullptr;
    if (panel) {
        // Both number labels are named "AtlasLabel_2", so each is looked up under its own parent;
        // a search from the panel could not tell them apart.
        setText(panel->findByName("txt_lv1"), "AtlasLabel_2", engine::formatString("%d", oldLevel));
        setText(panel->findByName("txt_lv2"), "AtlasLabel_2", engine::formatString("%d", newLevel));
        setText(panel->findByName("bg_2"), "txt_nb", engine::formatString("%d", kEnergyReward));
        engine::Node* caps = panel->findByName("bg_1");
        // Both caps add the same constant to a level, so the two figures differ exactly as the
        // levels do.
        setText(caps, "txt_up1", engine::formatString("%d", oldLevel + Energy::kCapAboveLevel));
        setText(caps, "txt_up2", engine::formatString("%d", newLevel + Energy::kCapAboveLevel));
    } else {
        engine::log("LevelUpgradeLayer: \"%s\" has no Panel_1", kLayout);
    }
    // Stands outside the branch so that the energy limit follows the new level even when the
    // layout has no panel to show it.
    Energy::getInstance()->udpateEnergyLimit(newLevel);
}

void LevelUpgradeLayer::addSpinePar() {
    popupglow::addGlow(_rootNode ? _rootNode->findByName("Sprite_7") : nullptr, "LevelUpgradeLayer");
}

void LevelUpgradeLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (_timeline) {
        engine::ActionTimeline* timeline = _timeline.get();
        timeline->play("in", false);
        // The callback clears itself at the first last-frame event, so it does not fire again if
        // the timeline is played later.
        timeline->setLastFrameCallFunc([timeline] { timeline->clearLastFrameCallFunc(); });
    }
    RXAudioUtil::getInstance()->playEffect(kSound, false);
}

void LevelUpgradeLayer::onWidgetClick(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::ENDED) close();
}

void LevelUpgradeLayer::close() {
    // One reward per level-up, however many taps arrive.
    if (_closing) return;
    // Set before the reward opens and never reset, so one instance can go through closing only
    // once.
    _closing = true;
    // Only the content is hidden; the layer stays attached because the reward popup's close
    // function still has to remove it.
    if (_rootNode) _rootNode->setVisible(false);
    showReward();
}

void LevelUpgradeLayer::showReward() {
    engine::Director* director = engine::Director::getInstanceIfExists();
    engine::Scene* scene = director ? director->getRunningScene() : nullptr;
    // The reward popup holds this popup until it closes, so its close
    // function never reaches a destroyed layer.
    engine::RefPtr<LevelUpgradeLayer> self(this);
    CloseCallback onClose = _onClose;
    // The level-up granted the energy with the level: shown here, stored again never.
    const CongratulationLayer::AlreadyGranted granted;
    CongratulationLayer* reward = CongratulationLayer::showInNode(
        scene, {}, 0, 0, 0, 0, kEnergyReward, 0, 0,
        [self, onClose] {
            // The caller's function runs first, while this layer is still attached to its parent;
            // an empty function is skipped.
            if (onClose) onClose();
            self->removeFromParent();
        },
        &granted);
    if (reward) reward->setWatchVideoReward(WATCH_VIDEO_REWARD_DIAMOND, kVideoDiamonds);
}
