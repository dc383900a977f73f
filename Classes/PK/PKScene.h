// The versus lobby ("csb/pk.csb"): today's challenges left, the challenge
// button (a free challenge at once, else a "main" video), the versus panel
// ("csb/pk_vs.csb") that presents the drawn opponent before the dress-up
// screen opens for its style, the match screen over the lobby, the rules
// popup, the free store and the guided first challenge for a player who owns
// no prop 107017.
//
// The lobby is also the clothing-coin shop: a showcase of two figures in the
// suits obtained by versus, sliding between suits, and a grid of the parts
// of the suit on show ("Panel_2", cells "csb/pk_icon.csb") to exchange for
// coins through the reward popup.
//
// Two forms: a scene (createScene), whose "btn_back" goes to the hub through
// the loading scene, and a layer in a host (show), whose "btn_back" runs the
// host's close function. While on the stage the lobby is the ads facade's
// only delegate; the saved list comes back at "btn_back" or when it leaves,
// once. The back key keeps the screen base's answer.
//
// Files: PKScene.cpp (creation, entering, buttons, counts, videos, rules),
// PKSceneMatch.cpp (the opponent, the panel, the dress-up and the match, the
// guide), PKSceneShop.cpp (showcase, grid, exchange).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Items/SuitManager.h"
#include "PK/PKConfig.h"
#include "TessoFramework/CrossPlatformAPI/ads/AdsDelegateTakeover.h"
#include "TessoFramework/Layer/StudioLayer.h"
#include "TessoFramework/YRAdsDelegate.h"
#include "platform/core/Ref.h"

namespace engine {
class ActionTimeline;
class Event;
class Scene;
class Touch;
}  // namespace engine
class ItemView;
class UIButtonLayer;
class VirtualCurrencyLayer;

class PKScene : public StudioLayer, public YRAdsDelegate {
public:
    using Callback = std::function<void()>;

    static constexpr int kZOrder = 100;
    static constexpr const char* kLayout = "csb/pk.csb";
    static constexpr const char* kPanelLayout = "csb/pk_vs.csb";
    static constexpr const char* kRuleLayout = "csb/pk_pop_tip.csb";
    static constexpr const char* kCellLayout = "csb/pk_icon.csb";
    static constexpr const char* kBackground = "res-normal/bg/pk_bg.png";
    static constexpr const char* kGuideDoneKey = "key_finish_guide_pk";
    static constexpr const char* kVideoPlacement = "main";
    static constexpr const char* kOpponentPicture = "pk_model_2.png";
    static constexpr const char* kMaskName = "layer_mask";
    static constexpr const char* kRewardPopupName = "congratulationLayer";
    static constexpr int kGuideProp = 107017;
    static constexpr int kGuideOpponent = 1;
    static constexpr int kCoinFloor = 114;
    static constexpr int kPanelZOrder = 101;
    static constexpr int kRuleZOrder = 110;
    static constexpr float kSlideTime = 0.25f;
    static constexpr float kSlideLock = 0.3f;

    // A ClickEffectScene holding a new lobby without a close function.
    static engine::Scene* createScene();
    // A new lobby with that close function, added to the parent at z 100;
    // null (logged) without a parent or the layout.
    static PKScene* show(engine::Node* parent, const Callback& onClose);
    static PKScene* create();
    static PKScene* create(const Callback& onClose);
    ~PKScene() override;

    bool init() override;
    bool init(const Callback& onClose);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onAdsLoaded(int kind) override;
    void onAdsRewarded(int kind, std::string key, int amount, bool skipped) override;
    std::string getDescription() const override { return "PKScene"; }

    // Counts and the challenge button (PKScene.cpp).
    void refreshMatchPkState();
    // Adds delta to the free count while it is above 0, else to the video
    // count; a count never goes below 0.
    void updateChallengeNum(int delta);
    void showPkRule();

    // The challenge (PKSceneMatch.cpp).
    void matchPkModel();
    void cutNPCModel();
    // The dress-up screen's exit callback: confirmed opens the match screen.
    void startPk(bool confirmed);
    void onMatchClosed();
    void onReplay();
    // The guide's finished step: 60 starts the guided challenge, 62 opens
    // the shop, 63 taps its third cell.
    void noviveGuideNofication(engine::Ref* step);

    // The coin shop (PKSceneShop.cpp).
    void addModel();
    void switchFace(bool left);
    void initSuitGrid();
    void showSuitGrid();
    void hideSuitGrid();
    void showItemInfo(engine::Node* cell, int index);
    void onItemClick(ItemView* grid, long index);
    void registerTouchEvent();

    engine::Node* getVersusPanel() const { return _versusPanel; }
    PKConfig* getOpponent() const { return _opponent.get(); }
    int getOpponentFeature() const { return _opponentFeature; }
    bool isShopShown() const { return _shopShown; }
    ItemView* getShopGrid() const { return _grid; }
    const SuitList& getSuitList() const { return _suits; }
    int getSuitPosition() const { return _suitPosition; }
    Suit* getCurrentSuit() const { return _currentSuit.get(); }
    bool hasSavedAdDelegates() const { return _adDelegates.isHeld(); }

protected:
    PKScene() = default;

private:
    // The suit at a 1-based position of the list, null when out of range.
    Suit* suitAt(int position) const;
    // The part prop of the current suit for a 1-based grid index.
    int partAt(long index) const;
    void dressFigure(engine::Node* figure, Suit* suit);
    // Takes the price and shows the reward popup that grants the part, in one commit.
    void exchangePart(int propId);
    void raiseCoinsToFloor();
    void finishGuidedChallenge();
    void playClickSound();
    bool ownsGuideProp() const;
    void giveAdDelegatesBack(bool onlyLiveNodes);
    void resumeMusicPausedForVideo();
    void pushDressUp();

    VirtualCurrencyLayer* _currencyBar = nullptr;
    UIButtonLayer* _buttons = nullptr;
    bool _shopShown = false;
    ItemView* _grid = nullptr;
    engine::Node* _touchMask = nullptr;
    SuitList _suits;
    engine::RefPtr<Suit> _currentSuit;
    int _suitPosition = 1;
    engine::Node* _versusPanel = nullptr;
    engine::ActionTimeline* _panelTimeline = nullptr;
    int _opponentFeature = 1001;
    engine::RefPtr<PKConfig> _opponent;
    Callback _onClose;
    AdsDelegateTakeover _adDelegates;
    bool _videoStarted = false;
    bool _musicPausedForVideo = false;
    bool _guideShown = false;
    // Shared with functions that may outlive the lobby (popups, the dress-up).
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
