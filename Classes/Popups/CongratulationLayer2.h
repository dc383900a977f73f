// The gift-bag popup ("csb/congratulations_2.csb"): a named bag of up to
// seven currency amounts that the player gets by watching a reward video.
// Watched: the reward popup opens with the bag's amounts (granted as it
// shows); skipped: the caller's callback runs instead; a touch on "bg":
// neither. Each way closes it with an interstitial. While it is up it is the
// ads facade's only receiver; the list comes back however it leaves.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Popups/RewardAmounts.h"
#include "Popups/VideoOffer.h"
#include "TessoFramework/CrossPlatformAPI/ads/AdsDelegateTakeover.h"
#include "TessoFramework/Layer/StudioLayer.h"
#include "TessoFramework/YRAdsDelegate.h"

class ItemView;

class CongratulationLayer2 : public StudioLayer, public YRAdsDelegate {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 2147483646;
    static constexpr const char* kLayout = "csb/congratulations_2.csb";
    static constexpr const char* kVideoPlacement = "main";
    static constexpr int kRowGap = 30;

    // Added to the parent (the running scene when null) at kZOrder; null
    // (logged) when it cannot be built. `onSkipped` runs for a skipped video.
    static CongratulationLayer2* showInNode(engine::Node* parent, int diamond, int gold, int coin, int food,
                                            int energy, int goldCard, int diamondCard, const Callback& onSkipped);
    ~CongratulationLayer2() override;

    // Runs once, when the bag is decided: inside the commit of its grant when
    // the video is watched, with onSkipped (in one commit) when it is skipped,
    // or when a background tap dismisses the bag. A popup that goes another
    // way (its scene left, the process killed) decides nothing.
    void setOnSettled(const Callback& onSettled) { _onSettled = onSettled; }
    void setGiftBagName(const std::string& name);
    void setGiftBagFilePath(const std::string& path);
    // Shows an interstitial, plays "out" and removes the popup; never runs
    // the callback. Runs once.
    void close();
    bool isClosed() const { return _closed; }

    ItemView* getGrid() const { return _grid; }
    const std::map<std::string, int>& getDisplayMap() const { return _displayMap; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onAdsLoaded(int kind) override;
    void onAdsRewarded(int kind, std::string key, int amount, bool skipped) override;

private:
    using StudioLayer::init;
    CongratulationLayer2() = default;
    bool init(const RewardAmounts& amounts, const Callback& onSkipped);
    void settle();

    RewardAmounts _amounts;
    ItemView* _grid = nullptr;
    std::map<std::string, int> _displayMap;
    Callback _onSkipped;
    Callback _onSettled;
    AdsDelegateTakeover _adsTakeover;
    VideoOffer::PendingVideo _video;
    bool _closed = false;
};
