// The currency bar at the top of most screens ("csb/currency.csb"): up to
// four panels chosen by a mask of CurrencyType bits, in bit order, each with
// the currency's icon and amount, kept current by the stores' change
// notices. The energy and gold panels offer the daily diamond exchanges, the
// diamond, coin and food panels open the free store. Reward popups find the
// bar on the running scene by kNodeName and redraw it.
//
// A granted amount can fly in as five icons. The store changes at once (so
// leaving the screen mid-flight loses nothing); only the panel's number
// follows the icons, a portion as each one lands.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Items/CurrencyStores.h"
#include "TessoFramework/Layer/StudioLayer.h"
#include "platform/labels/Label.h"

namespace engine {
class Label;
namespace ui {
class CheckBox;
}
}  // namespace engine

class VirtualCurrencyLayer : public StudioLayer {
public:
    static constexpr const char* kNodeName = "VirtualCurrencyLayerCommonName";
    static constexpr int kFlyLocalZOrder = 65534;
    static constexpr float kFlyGlobalZOrder = 65535.0f;
    static constexpr int kFlyIcons = 5;

    using TouchCallback = std::function<void(engine::Ref*, TouchEventType)>;
    using CheckCallback = std::function<void(engine::Ref*, CheckBoxEventType)>;

    // Null only when the layer itself cannot be initialised.
    static VirtualCurrencyLayer* create(int mask);

    bool init(int mask);
    void initCurrency();

    void refreshCurrency();
    void refreshCurrencyNoti(engine::Ref* sender);
    void updateEnergyUI();
    void updateGoldUI();
    void updateDiamondUI();
    void updateCoinUI();
    void updateFoodUI();

    void addVirtualCurrencyEnergy(int amount, bool allowOverCap);
    void addVirtualCurrencyGold(int amount);
    void addVirtualCurrencyDiamond(int amount);
    void addVirtualCurrencyCoin(int amount);
    void addVirtualCurrencyFood(int amount);

    // The store changes at once; the icons fly from `from` (world space) to
    // the panel, which counts up as they land. A currency without a panel
    // changes without animation.
    void addVirtualCurrencyEnergyWithAction(int amount, const engine::Vec2& from, bool allowOverCap);
    void addVirtualCurrencyGoldWithAction(int amount, const engine::Vec2& from);
    void addVirtualCurrencyDiamondWithAction(int amount, const engine::Vec2& from);
    void addVirtualCurrencyCoinWithAction(int amount, const engine::Vec2& from);
    void addVirtualCurrencyFoodWithAction(int amount, const engine::Vec2& from);

    // A floating "+N" / "-N" on the running scene, rising for 2 s; null
    // without a running scene.
    engine::Label* showText(int amount, const engine::Vec2& position, const engine::Vec2& anchor,
                            engine::TextHAlignment h, engine::TextVAlignment v);

    void uiClick(engine::Ref* sender, TouchEventType type);
    void checkboxClick(engine::Ref* sender, CheckBoxEventType type);

    // Set by an owner that wants the panels' touches and toggles too.
    void setTouchCallback(const TouchCallback& callback) { _touchCallback = callback; }
    void setCheckCallback(const CheckCallback& callback) { _checkCallback = callback; }
    // The free store page forbids opening itself from its own bar.
    void setShowFreeStoreBtnTouchEnable(bool enable) { _freeStoreEnabled = enable; }

    int getMask() const { return _mask; }
    int getShownCount() const { return _shownCount; }
    const std::vector<std::string>& getPanelNames() const { return _panelNames; }
    // The panel of a shown currency, by its panel name ("btn_gold"); else null.
    engine::ui::CheckBox* getPanel(const std::string& panelName) const;

    void onEnter() override;
    void onExit() override;
    // The bar never takes the back key.
    bool onBackKeyDown() override { return false; }

private:
    // The base's argument-less init stays, out of reach: this layer is made with its own.
    using StudioLayer::init;
    VirtualCurrencyLayer() = default;

    // What is still in flight toward one panel: the store already holds it,
    // the panel does not show it yet.
    struct Flight {
        CurrencyType kind;
        int change;     // what the store really changed by
        int landed = 0; // portions of the shown amount landed so far
        int remaining() const;
    };

    void setAmountText(const char* panelName, const std::string& text);
    void openExchange(int kind);
    int heldBack(CurrencyType kind) const;
    void flyIn(CurrencyType kind, int amount, const engine::Vec2& from, const std::function<void()>& change);
    void land(const std::shared_ptr<Flight>& flight, int portion, bool last);
    void redraw(CurrencyType kind);

    TouchCallback _touchCallback;
    CheckCallback _checkCallback;
    int _shownCount = 0;
    std::vector<std::string> _panelNames;
    std::vector<std::string> _iconPictures;
    int _mask = 0;
    bool _freeStoreEnabled = true;
    std::vector<std::shared_ptr<Flight>> _flights;
};
