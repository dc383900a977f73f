// The popup ("csb/free_currency.csb") that offers one currency for a watched
// reward video: 10 diamonds, 600 gold or 20 energy. The hub opens it from
// its free-diamond button and when the player runs low. While it is on stage
// it is the only receiver of the ads facade's events; the receivers it found
// come back when it closes or leaves the stage any other way. A rewarded
// video stores the offer's counter and opens the reward popup in one commit:
// the popup grants the amount as it shows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Items/CurrencyStores.h"
#include "Items/FreeCurrencyOffer.h"
#include "TessoFramework/CrossPlatformAPI/ads/AdsDelegateTakeover.h"
#include "TessoFramework/Layer/StudioLayer.h"
#include "TessoFramework/YRAdsDelegate.h"

class FreeCurrencyLayer : public StudioLayer, public YRAdsDelegate {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 100;
    static constexpr const char* kPlacement = "main";

    // Null when the offer is used up or needs a video that is not ready
    // (energy after two rewarded videos, gold after one), or when the
    // popup cannot be built; otherwise the popup, added to the node at kZOrder.
    static FreeCurrencyLayer* show(engine::Node* node, CurrencyType kind, const Callback& onClose);
    // Null for a kind without an offer (diamonds, gold and energy have one).
    static FreeCurrencyLayer* create(CurrencyType kind, const Callback& onClose);
    ~FreeCurrencyLayer() override;

    virtual bool init(CurrencyType kind, const Callback& onClose);
    void onEnter() override;
    void onExit() override;
    // Closes and keeps the key: one press closes the popup and reaches no
    // screen below (which would hand it to the Java side as well).
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onWidgetClick(engine::Ref* sender, TouchEventType type);

    void onAdsLoaded(int kind) override;
    void onAdsRewarded(int kind, std::string key, int amount, bool skipped) override;

    void refreshInfo();
    void refreshBtnVideo();
    // Gives the ad receivers back, plays "out" and removes the popup; a
    // second call does nothing.
    void close();

    CurrencyType getCurrencyType() const { return currencyType; }

private:
    // The base's argument-less init stays, out of reach: this layer is made with its own.
    using StudioLayer::init;
    FreeCurrencyLayer() = default;
    void resumeMusicPausedForVideo();

    Callback closeCallback;
    CurrencyType currencyType = kCurrencyDiamond;
    const FreeCurrencyOffer* _offer = nullptr;
    AdsDelegateTakeover _adsTakeover;
    bool _musicPausedForVideo = false;
    bool _closing = false;
};
