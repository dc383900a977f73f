// The lucky-wheel popup ("csb/lucky_wheel.csb") the hub's "btn_turntable_game"
// opens: five spins a day ("key_wheel_num" counts them), the first two free,
// the next three for a watched "spinwin" video. A spin draws one of twelve
// sectors by weight, turns the wheel for six seconds and then hands the
// sector's reward over: gold or diamonds through the reward popup, a gift
// bag through the gift-bag popup (its fallback when no video is ready).
//
// The drawn sector is stored ("key_wheel_pending_sector") in the commit that
// counts the spin and cleared in the one that opens its reward popup, so a
// kill during the reveal loses nothing: the next opening hands it over.
// While the wheel turns the buttons, the background and the back key do
// nothing (the key is still taken).
#pragma once

#include <functional>
#include <string>

#include "Popups/VideoOffer.h"
#include "TessoFramework/Layer/StudioLayer.h"
#include "TessoFramework/YRAdsDelegate.h"
#include "Welfare/FortuneWheelSectors.h"

class FortuneWheel : public StudioLayer, public YRAdsDelegate {
public:
    static constexpr int kZOrder = 2147483637;
    static constexpr const char* kLayout = "csb/lucky_wheel.csb";
    static constexpr const char* kSpinsKey = "key_wheel_num";
    static constexpr const char* kPendingKey = "key_wheel_pending_sector";
    static constexpr const char* kVideoPlacement = "spinwin";
    static constexpr const char* kReadyPlacement = "main";
    static constexpr int kFreeSpins = 2;
    static constexpr int kDailySpins = 5;
    static constexpr float kSpinSeconds = 6.0f;

    // Builds the popup on the running scene at kZOrder; null (logged) when
    // its layout cannot be loaded. The callback runs at the start of every spin.
    static FortuneWheel* show(std::function<void()> onSpin);
    ~FortuneWheel() override;

    bool initlize();
    void updateUI();
    void updateVideoBtnState();
    // Draws the sector, stores it as pending, starts the turn and the
    // six-second reveal; answers the sector.
    int startWheel();
    // Opens the sector's reward popup and clears the pending sector in the
    // commit of its grant; a gift bag stays pending until its popup settles it
    // (its video watched or skipped, or the bag dismissed), so a bag cut off
    // before that is offered again at the next opening.
    void showRewardPopup(int k);
    void showRewardGold(int n);
    void rewardDiamond(int n);
    void rewardOneLevelBag();
    void rewardTwoLevelBag();
    void rewardSpecailLevelBag();
    void setBtnsTouchEnable(bool enable) { _buttonsEnabled = enable; }
    void dismiss();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onWidgetClick(engine::Ref* sender, TouchEventType type);
    void onAdsLoaded(int kind) override;
    void onAdsRewarded(int kind, std::string key, int amount, bool skipped) override;

    bool isSpinning() const { return _spinning; }
    bool isDismissing() const { return _dismissing; }
    engine::Node* getWheel() const { return _wheel; }
    // The rotation the current spin started from, whole degrees.
    float getStartAngle() const { return _startAngle; }
    static int spinsUsed();

private:
    using StudioLayer::init;
    explicit FortuneWheel(std::function<void()> onSpin);
    void openBag(const wheel::GiftBag& bag);
    void giveFallback(const wheel::GiftBag& bag);
    void handOverPending();
    void clearPending();
    void tip(const std::string& text);

    float _startAngle = 0;
    engine::Node* _wheel = nullptr;    // "Panel_all" of the layout
    engine::Node* _buttons = nullptr;  // "bg_btn" of the layout
    std::function<void()> _onSpin;
    bool _buttonsEnabled = true;
    bool _spinning = false;
    bool _dismissing = false;
    VideoOffer::PendingVideo _video;
};
