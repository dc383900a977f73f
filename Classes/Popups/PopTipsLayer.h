// The item tips card ("csb/prop_tips.csb"): an item's icon, name and one star
// per rarity level, and up to three buttons for its ways to obtain it, in the
// order chapter (a stage that drops it), store, versus shop. A bright chapter
// button opens that stage's popup; a dimmed one (the stage or its demands not
// yet reached) only tips. It stands beside the ways-to-obtain popup, which
// the screens use; a screen may show it with showInNode.
#pragma once

#include <functional>

#include "TessoFramework/Layer/StudioLayer.h"

class Prop;
namespace engine { namespace ui { class Button; } }

class PopTipsLayer : public StudioLayer {
public:
    // Runs with the pressed way's tag, before the popup closes.
    using Callback = std::function<void(int)>;
    static constexpr int kZOrder = 2147483647;
    static constexpr const char* kLayout = "csb/prop_tips.csb";
    static constexpr int kStarStripTag = 123123;
    static constexpr float kStarGap = 10;
    static constexpr const char* kStarPicture = "ui_public/dress/star.png";
    static constexpr int kChapterTag = 11111;
    static constexpr int kStoreTag = 22222;
    static constexpr int kShopTag = 33333;
    static constexpr int kStagePopupZOrder = 1024;
    static constexpr const char* kLockKey = "lock_btn";
    static constexpr float kLockSeconds = 0.1f;

    // Adds a new popup to the running scene at kZOrder; nothing when it cannot be built.
    static void showInNode(int itemId, const Callback& callback);
    // Null when the layout cannot be loaded.
    static PopTipsLayer* create(int itemId, const Callback& callback);
    ~PopTipsLayer() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    virtual bool init(int itemId, const Callback& callback);

    // The star strip of the item's rarity centred in the node, replacing an earlier one.
    static void addStarStrip(engine::Node* node, int rarity);
    // Whether the chapter button of stage s is bright (see showBtnChapterBright).
    static bool isStageReachable(int stageId);
    // Locks the screen and plays "sold_out", then removes the popup; later calls do nothing.
    void close();

    int getChosenStage() const { return _chosenStage; }
    bool isClosing() const { return _closing; }
    std::string getDescription() const override { return "PopTipsLayer"; }

private:
    using StudioLayer::init;
    PopTipsLayer() = default;
    void PropTipsInit();
    void showObtainApprochDetail(engine::Node* root, Prop* item);
    void showBtnChapterBright(engine::ui::Button* button);
    void nodeClick(const GXHelper::_EventParams& touch);
    // The stage the chapter button offers among the item's stages.
    int chooseStage(Prop* item) const;

    int _itemId = 0;
    int _chosenStage = 0;
    Callback _callback;
    bool _closing = false;
};
