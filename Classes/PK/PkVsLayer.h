// The versus match screen ("csb/pk_progress.csb"): the player's figure in the
// confirmed outfit beside the opponent's, the four part scores revealed one by
// one on the frame events "part1" to "part4" of the clip "in" (counting
// numbers, picture windows on each figure, petals and the tug bar), then the
// result panel ("csb/pk_accounts.csb") with the win reward (100 gold and 10
// coins through the reward popup, or 200 and 20 after a "main" video) and the
// replay and continue buttons. The versus lobby opens it over itself.
//
// The scores, totals and result are worked out when the screen opens; the
// clip only shows them, so a layout whose clip lacks an event still reports
// the right result. While open the screen is the ads facade's only delegate;
// the saved list comes back once, however the screen leaves. Files:
// PkVsLayer.cpp (opening, figures, leaving), PkVsReveal.cpp (the parts and
// the bar), PkVsResult.cpp (result, rewards, buttons, videos).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Items/Prop.h"
#include "PK/PKConfig.h"
#include "TessoFramework/CrossPlatformAPI/ads/AdsDelegateTakeover.h"
#include "TessoFramework/Layer/StudioLayer.h"
#include "TessoFramework/YRAdsDelegate.h"
#include "platform/core/RefVector.h"

namespace engine {
namespace ui {
class Button;
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine

class PkVsLayer : public StudioLayer, public YRAdsDelegate {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 100;
    static constexpr const char* kLayout = "csb/pk_progress.csb";
    static constexpr const char* kResultLayout = "csb/pk_accounts.csb";
    static constexpr const char* kFireLayout = "csb/pk_confront_icon.csb";
    static constexpr const char* kPlayerPicture = "pk_model_1.png";
    static constexpr const char* kOpponentPicture = "pk_model_2.png";
    static constexpr const char* kVideoReadyPlacement = "free";
    static constexpr const char* kVideoPlacement = "main";
    static constexpr int kWinGold = 100;
    static constexpr int kWinCoins = 10;
    static constexpr int kVideoGold = 200;
    static constexpr int kVideoCoins = 20;
    static constexpr float kCountUpInterval = 0.02f;
    static constexpr float kBarInterval = 0.04f;
    static constexpr float kStartDelay = 1.0f;
    static constexpr float kCloseDelay = 0.1f;

    // Creates the screen and adds it to the parent at kZOrder; null (logged)
    // without a parent or when the layout cannot be loaded.
    static PkVsLayer* show(engine::Node* parent, const std::vector<Prop*>& props, int opponentId,
                           const Callback& onMatchClosed, const Callback& onReplay);
    static PkVsLayer* create(const std::vector<Prop*>& props, int opponentId, const Callback& onMatchClosed,
                             const Callback& onReplay);
    ~PkVsLayer() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // The screen stays; the key passes on to the screens below.
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onAdsLoaded(int kind) override;
    void onAdsRewarded(int kind, std::string key, int amount, bool skipped) override;

    // Drops the old pictures, captures both figures and plays "in".
    void startPK();
    // Shows part n (1 to 4): counts up, cuts the windows, moves the bar.
    void playScoreAction(int part);
    void showPkResult();
    // Gives the ad delegates back, runs onMatchClosed and leaves 0.1 s later;
    // only the first call (and none after the screen left) does anything.
    void close();

    // What the opening worked out.
    const std::vector<int>& getPlayerScores() const { return _playerScores; }
    const std::vector<int>& getOpponentScores() const { return _opponentScores; }
    int getPlayerTotal() const { return _playerTotal; }
    int getOpponentTotal() const { return _opponentTotal; }
    // A tie is a loss.
    bool isWin() const { return _playerTotal > _opponentTotal; }
    engine::Node* getResultPanel() const { return _resultPanel; }
    float getBarTarget() const { return _barTarget; }

private:
    using StudioLayer::init;
    PkVsLayer() = default;
    bool init(const std::vector<Prop*>& props, int opponentId, const Callback& onMatchClosed,
              const Callback& onReplay);

    // --- opening and leaving (PkVsLayer.cpp)
    void initTwoModel();
    void initTotalLoadingBarFireNode();
    void replay();
    void resumeMusicPausedForVideo();

    // --- the parts and the bar (PkVsReveal.cpp)
    void scheduleScoreL(float dt);
    void scheduleScoreR(float dt);
    void scheduleProgressTimer(float dt);
    void playLoadingBarAction(int part);
    void cutModelFourPartPicture(int part);
    void showCherrySpinePar(engine::Node* node, bool rising);
    void bindNumbers();

    // --- result, rewards and videos (PkVsResult.cpp)
    void cutModelPkResultHeadPicture(engine::Node* panel);
    void fillResultHead(engine::Node* panel, const char* head, int total, const std::string& name, bool winner);
    void onWinPanelTapped();
    // The reward not yet given, in one commit: plainly or for the video.
    void grantWinReward(bool video);
    void playVideo(engine::ui::Button* button);
    void refreshVideoButton();
    void addRewardGlow();

    Callback _onMatchClosed;
    Callback _onReplay;
    engine::RefVector<Prop> _wornProps;
    engine::ui::LoadingBar* _bar = nullptr;
    engine::RefPtr<PKConfig> _opponent;
    int _feature = 1001;
    int _playerTotal = 0;
    int _opponentTotal = 0;
    bool _rising = false;
    int _playerStep = 0;
    int _opponentStep = 0;
    std::vector<int> _playerScores;
    std::vector<int> _opponentScores;
    engine::ui::Text* _playerPartNumber = nullptr;
    engine::ui::Text* _opponentPartNumber = nullptr;
    engine::ui::Text* _playerTotalNumber = nullptr;
    engine::ui::Text* _opponentTotalNumber = nullptr;
    int _opponentBase = 0;
    int _playerBase = 0;
    int _currentPart = 1;
    int _playerShown = 0;
    int _opponentShown = 0;
    float _barTarget = 50.0f;
    engine::Node* _fireNode = nullptr;
    engine::ui::Button* _videoButton = nullptr;
    engine::Node* _resultPanel = nullptr;
    AdsDelegateTakeover _adDelegates;
    std::vector<engine::Node*> _adaptedNodes;

    bool _started = false;
    bool _resultShown = false;
    bool _rewardGranted = false;
    bool _videoStarted = false;
    bool _musicPausedForVideo = false;
    bool _leaving = false;
    // Shared with the reward popup's close function, which may outlive the screen.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
