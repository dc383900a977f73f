// The welfare centre ("csb/welfare_center.csb"): the currency bar, the back
// button, the free-store diamond button and three tabs (WalfareType), each a
// layer of its own made the first time it is shown and only hidden and shown
// again while the centre is open. It keeps one red dot per tab title and
// answers hasBounds() for the hub's welfare button. The hub opens it, and so
// does the ways popup's sign-in way. The back key passes on.
#pragma once

#include <functional>

#include "TessoFramework/Layer/StudioLayer.h"
#include "Welfare/WalfareType.h"

class DailyBonusLayer;
class SevenDayBonusLayer;
class StrengthRenderLayer;
class UIButtonLayer;
class VirtualCurrencyLayer;

class WalfareCenter : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 100;
    static constexpr int kCurrencyMask = 30;  // coins, gold, diamonds, energy
    static constexpr int kCurrencyZOrder = 110;
    static constexpr const char* kLayout = "csb/welfare_center.csb";

    // Added to the parent at kZOrder; null (nothing added) without the layout.
    static WalfareCenter* showInNode(engine::Node* parent, WalfareType tab, const Callback& onClose);
    static WalfareCenter* create(WalfareType tab, const Callback& onClose);

    // A claim is open on the seven-day or sign-in tab, or on the energy
    // supply while its tab has not been looked at since the title scene.
    static bool hasBounds();

    void initRedNode();
    void refreshWalfareCenterHead();
    void initCurrency();
    void initButtonLayer();
    // Runs the close function first, then leaves at once.
    void close();

    WalfareType getTab() const { return _tab; }
    SevenDayBonusLayer* getSevenDayLayer() const { return _sevenDay; }
    DailyBonusLayer* getDailyLayer() const { return _daily; }
    StrengthRenderLayer* getStrengthLayer() const { return _strength; }
    VirtualCurrencyLayer* getCurrencyLayer() const { return _currency; }

    bool onBackKeyDown() override { return false; }
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;

protected:
    WalfareCenter() = default;
    using StudioLayer::init;
    bool init(WalfareType tab, const Callback& onClose);

private:
    // Shows the tab's layer, making it the first time.
    void showTabLayer(WalfareType tab);

    WalfareType _tab = WALFARE_SEVEN_DAY;
    Callback _onClose;
    VirtualCurrencyLayer* _currency = nullptr;  // children of the scene graph
    UIButtonLayer* _buttons = nullptr;
    SevenDayBonusLayer* _sevenDay = nullptr;
    DailyBonusLayer* _daily = nullptr;
    StrengthRenderLayer* _strength = nullptr;
};
