// The reward popup ("csb/congratulations.csb") through which every feature
// hands out props and currencies. showInNode grants everything before it
// builds anything, in one commit with whatever the caller changed in its own
// batch: a kill, or a scene replacing the popup, can then lose nothing and
// grant nothing twice. The popup only shows what was given, in a grid of
// cells, and may offer one currency more for a watched reward video.
//
// Closing (the first touch on "bg"; the content panel swallows) gives the ad
// receivers back, may show an interstitial, opens the obtained popups of the
// props that were new, refreshes the currency bar, runs the callback and
// plays "out". It changes no store. The back key passes on.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Items/Prop.h"
#include "Popups/RewardAmounts.h"
#include "Popups/VideoOffer.h"
#include "TessoFramework/CrossPlatformAPI/ads/AdsDelegateTakeover.h"
#include "TessoFramework/Layer/StudioLayer.h"
#include "TessoFramework/YRAdsDelegate.h"
#include "platform/core/RefVector.h"

class ItemView;

// The currency of the video bonus.
enum WATCH_VIDEO_REWARD_TYPE {
    WATCH_VIDEO_REWARD_DIAMOND = 1,
    WATCH_VIDEO_REWARD_COIN = 2,
    WATCH_VIDEO_REWARD_ENERGY = 3,
    WATCH_VIDEO_REWARD_GOLD = 4,
};

class CongratulationLayer : public StudioLayer, public YRAdsDelegate {
public:
    using CloseCallback = std::function<void()>;
    static constexpr int kZOrder = 2147483646;
    static constexpr const char* kLayout = "csb/congratulations.csb";
    static constexpr const char* kBonusLayout = "csb/get.csb";
    static constexpr const char* kVideoPlacement = "main";
    static constexpr const char* kBonusSound = "sounds/got.mp3";
    static constexpr int kRowGap = 15;

    // The trailing option of showInNode: the caller granted the amounts and
    // props in its own batch already; the popup stores nothing and shows the
    // obtained popups of these ids (the props that were new) at close.
    struct AlreadyGranted {
        std::vector<int> newPropIds;
    };

    // Grants (unless alreadyGranted) and shows the popup on the parent (the
    // running scene when null) at kZOrder. Each listed prop gains one copy;
    // one not owned before the grant is new and gets its obtained popup at
    // close (twice when listed twice). Negative amounts count as 0. An id
    // naming no prop is skipped. When the popup cannot be built, the grant
    // stands, the callback runs at once and the answer is null.
    static CongratulationLayer* showInNode(engine::Node* parent, const std::vector<int>& propIds, int diamond,
                                           int gold, int coin, int food, int energy, int goldCard, int diamondCard,
                                           const CloseCallback& callback,
                                           const AlreadyGranted* alreadyGranted = nullptr);
    ~CongratulationLayer() override;

    // Grants as showInNode does, without showing anything, for a caller that
    // shows the popup later with the answer as its AlreadyGranted option.
    static AlreadyGranted grantReward(const std::vector<int>& propIds, const RewardAmounts& amounts);

    // Offers `amount` of the currency for a watched video of "main"; the
    // button shows only with the network, a ready video and stage 4 cleared.
    void setWatchVideoReward(int type, int amount);
    // The new props' obtained popups show only their suits (see PropsPopupOneByOne).
    void setOnlyShowSuitAnimaiton(bool flag) { _suitSequence = flag; }
    // Runs once; later calls do nothing.
    void close();
    bool isClosed() const { return _closed; }

    ItemView* getGrid() const { return _grid; }
    const std::map<std::string, int>& getDisplayMap() const { return _displayMap; }
    const engine::RefVector<Prop>& getNewProps() const { return _newProps; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onAdsLoaded(int kind) override;
    void onAdsRewarded(int kind, std::string key, int amount, bool skipped) override;

private:
    using StudioLayer::init;
    CongratulationLayer() = default;
    static CongratulationLayer* create(const engine::RefVector<Prop>& props, const RewardAmounts& amounts,
                                       const engine::RefVector<Prop>& newProps, const CloseCallback& callback);
    bool init(const engine::RefVector<Prop>& props, const RewardAmounts& amounts,
              const engine::RefVector<Prop>& newProps, const CloseCallback& callback);
    void refreshVideoButton();
    void payVideoBonus();

    engine::RefVector<Prop> _props;
    RewardAmounts _amounts;
    ItemView* _grid = nullptr;
    std::map<std::string, int> _displayMap;
    CloseCallback _callback;
    bool _suitSequence = false;
    int _videoType = 0;
    int _videoAmount = 0;
    AdsDelegateTakeover _adsTakeover;
    engine::RefVector<Prop> _newProps;
    bool _videoOffered = false;
    bool _videoGranted = false;
    bool _videoPressed = false;
    VideoOffer::PendingVideo _video;
    bool _closed = false;
};
