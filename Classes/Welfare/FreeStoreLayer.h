// The free store page ("csb/freestroe.csb"): the currency bar (food, gold,
// diamonds, energy; its own free-store button off), the back button and the
// ad-reward list in the panel "Panel_2". Opened on top of the current screen
// by the currency bar's diamond, coin and food panels, the home screen's
// "btn_freestore" and the dress-up screen's free-store button. Only its back
// button closes it; the back key passes on to the screens beneath.
#pragma once

#include "TessoFramework/Layer/StudioLayer.h"

class AdsRewardLayer;
class UIButtonLayer;
class VirtualCurrencyLayer;

class FreeStoreLayer : public StudioLayer {
public:
    static constexpr int kZOrder = 100;
    static constexpr const char* kLayout = "csb/freestroe.csb";
    static constexpr const char* kNodeName = "FreeStoreLayerCommonName";
    static constexpr int kCurrencyMask = 29;

    // Added to the node at kZOrder; null (logged) without a node or a layout.
    static FreeStoreLayer* showInNode(engine::Node* node);
    static FreeStoreLayer* create(engine::Node* node);

    void initCurrency();
    void initButtonLayer();
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onEnter() override;
    void onExit() override;
    bool onBackKeyDown() override { return false; }

    VirtualCurrencyLayer* getCurrencyLayer() const { return _currency; }
    // Null when the layout has no "Panel_2".
    AdsRewardLayer* getList() const { return _list; }

protected:
    FreeStoreLayer() = default;
    using StudioLayer::init;
    bool init(engine::Node* node);

private:
    VirtualCurrencyLayer* _currency = nullptr;  // children of the UI layer
    UIButtonLayer* _buttons = nullptr;
    AdsRewardLayer* _list = nullptr;            // a child of "Panel_2"
};
