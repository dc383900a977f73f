// The result panel: win or loss with both totals and heads, the reports to
// the missions and analytics, the win reward (through the reward popup on a
// tap of "Panel_win", or doubled for a watched video) and the buttons.
#include "PK/PkVsLayer.h"

#include "Items/CurrencyStores.h"
#include "Missions/MissionManager.h"
#include "PK/PkPictureWindow.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "TessoFramework/Localization.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kHeadMask = "ui_public/pk/tou.png";
constexpr const char* kGlowSkeleton = "spine_par/got_effect/eff_acquisition2.json";
constexpr const char* kGlowAtlas = "spine_par/got_effect/eff_acquisition.atlas";
constexpr const char* kWinSound = "sounds/ui/lv&vector.mp3";
constexpr const char* kLoseSound = "sounds/ui/lose.mp3";
// Either outcome reports kMissionMatch. A win adds kMissionWin and kMissionDailyWin, a loss adds
// kMissionLoss, so a win makes three reports and a loss two.
constexpr int kMissionMatch = 20;
constexpr int kMissionWin = 6;
constexpr int kMissionDailyWin = 26;
constexpr int kMissionLoss = 7;
const engine::Vec2 kPlayerHeadOffset(10, -310);
const engine::Vec2 kOpponentHeadOffset(-8, -310);

void setChildText(engine::Node* parent, const char* name, const std::string& text) {
    popuplayout::setText(parent, name, text, "PkVsLayer");
}

using popuplayout::setShown;

}  // namespace

// Runs its body once per screen. It needs no earlier part event: bindNumbers() looks the texts up
// again and the totals are already known, so a match whose parts never played still ends with the
// right figures. A missing text is skipped.
void PkVsLayer::showPkResult() {
    if (_resultShown) return;
    _resultShown = true;
    // The count-up timers never stop themselves. Left running, their next tick would write the
    // last part's count over the totals set below.
    unschedule("pk_score_l");
    unschedule("pk_score_r");
    bindNumbers();
    // The part numbers also switch to the totals here, so both texts of a side end on the same
    // value.
    for (auto [text, value] : {std::pair{_playerPartNumber, _playerTotal}, std::pair{_opponentPartNumber, _opponentTotal},
                               std::pair{_playerTotalNumber, _playerTotal},
                               std::pair{_opponentTotalNumber, _opponentTotal}})
        if (text) text->setString(std::to_string(value));

    const bool win = isWin();
    _resultPanel = GXHelper::getInstance()->loadCSB(kResultLayout, "");
    if (_resultPanel) {
        if (engine::ActionTimeline* clip = GXHelper::getInstance()->getActionTimeLine(kResultLayout, _resultPanel))
            clip->play("in", false);
        addChild(_resultPanel, kZOrder);
        // Heads are looked up inside the panel of this outcome, so the other panel is left as the
        // layout has it. The panel may be null, which the helpers below accept.
        engine::Node* panel = _resultPanel->findByName(win ? "Panel_win" : "Panel_lose");
        cutModelPkResultHeadPicture(panel);

        const auto onButton = [this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); };
        _videoButton = findViewByName<engine::ui::Button>(_resultPanel, "btn_video", onButton);
        findViewByName<engine::ui::Button>(_resultPanel, "btn_replay", onButton);
        findViewByName<engine::ui::Button>(_resultPanel, "btn_continue", onButton);

        // Both panels are set explicitly, so the result does not depend on which one the layout
        // leaves visible.
        setShown(_resultPanel, "Panel_win", win);
        setShown(_resultPanel, "Panel_lose", !win);
        if (win) {
            setChildText(_resultPanel->findByName("Panel_currency"), "Text_1", std::to_string(kWinCoins));
            setChildText(_resultPanel->findByName("Panel_gold"), "Text_1", std::to_string(kWinGold));
            refreshVideoButton();
            // Without "Panel_win" there is nothing to tap, and the plain reward is then paid by
            // the continue button.
            if (panel) {
                GXHelper::getInstance()->addNodeEvent(
                    panel,
                    [this](GXHelper::_EventParams touch) {
                        if (touch.isTouchEndedInSide()) onWinPanelTapped();
                    },
                    false);
            }
        } else {
            setShown(_resultPanel, "Panel_ward_off", false);
        }
        const std::string opponentName = _opponent ? _opponent->getName() : "";
        // The winner flags are opposites, so one head gets the mark and the other loses it, also
        // on a tie, where the opponent gets it.
        fillResultHead(panel, "tou1", _playerTotal, tessoFramework::Localization::getInstance()->getString(101), win);
        fillResultHead(panel, "tou2", _opponentTotal, opponentName, !win);
    } else {
        engine::log("PkVsLayer: cannot load %s; the match is reported without its panel, a win pays its plain "
                    "reward and the screen closes",
                    kResultLayout);
    }
    // From here on everything runs with or without the panel, so a layout that fails to load costs
    // no mission progress and no analytics event.
    RXAudioUtil::getInstance()->playEffect(win ? kWinSound : kLoseSound, false);
    if (win) {
        RXAnalysis::getInstance()->sendEvent("PK_Success", "");
        addRewardGlow();
    }
    MissionManager* missions = MissionManager::getInstance();
    missions->finishMission(kMissionMatch, 1);
    if (win) {
        missions->finishMission(kMissionWin, 1);
        missions->finishMission(kMissionDailyWin, 1);
    } else {
        missions->finishMission(kMissionLoss, 1);
    }
    RXAnalysis::getInstance()->sendEvent("PK_Complete", "");
    if (!_resultPanel) {
        // Without the panel there is nothing to tap: leave as its continue button does.
        if (win) grantWinReward(false);
        // The reward is granted before close() runs onMatchClosed, so the callback already finds
        // it paid.
        close();
    }
}

// Writes one head of the result panel. A null panel or a missing head ends it quietly, and a head
// without "winer" still gets its number and name.
void PkVsLayer::fillResultHead(engine::Node* panel, const char* head, int total, const std::string& name,
                               bool winner) {
    engine::Node* node = panel ? panel->findByName(head) : nullptr;
    if (!node) return;
    setChildText(node, "number", std::to_string(total));
    setChildText(node, "Text_name", name);
    if (engine::Node* mark = node->findByName("winer")) mark->setVisible(winner);
}

// Uses the same two figure pictures as the part windows of the reveal, here with the head mask and
// one offset per side.
void PkVsLayer::cutModelPkResultHeadPicture(engine::Node* panel) {
    if (!panel) return;
    putPictureInWindow(panel->findByName("tou1"), kHeadMask, kPlayerPicture, kPlayerHeadOffset);
    putPictureInWindow(panel->findByName("tou2"), kHeadMask, kOpponentPicture, kOpponentHeadOffset);
}

// Called on every win, even when the panel failed to load, so each lookup may come back empty and
// the glow is then left out.
void PkVsLayer::addRewardGlow() {
    engine::Node* panel = _resultPanel ? _resultPanel->findByName("Panel_win") : nullptr;
    engine::Node* image = panel ? panel->findByName("Image_1") : nullptr;
    if (!image) return;
    auto* glow = engine::skeleton::SkeletonAnimation::createWithFile(kGlowSkeleton, kGlowAtlas, 1.0f);
    if (!glow) return;
    const engine::Size& size = image->getContentSize();
    // Centred on the image and raised by 50: an image of 200 by 100 puts the glow at (100, 100).
    // The order of -1 draws it behind the image.
    glow->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f + 50));
    image->addChild(glow, -1);
    glow->setToSetupPose();
    glow->setAnimation(0, "animation", true);
}

// The tap route to the plain reward. The amounts go to the popup and not through grantWinReward(),
// so this method has to set _rewardGranted itself.
void PkVsLayer::onWinPanelTapped() {
    if (_leaving || _rewardGranted) return;
    if (engine::Node* panel = _resultPanel ? _resultPanel->findByName("Panel_win") : nullptr)
        GXHelper::getInstance()->removeNodeEvent(panel);
    // Set before the popup opens, so that the continue button or a finished video cannot pay a
    // second time while it is up.
    _rewardGranted = true;
    // The popup may outlive the screen (it sits in the parent); its close
    // function reaches the screen only while the screen exists.
    std::weak_ptr<bool> alive = _alive;
    // Lives until the method returns, so what the popup stores while it is being opened falls
    // inside one batch.
    engine::UserDefault::Batch batch;
    CongratulationLayer::showInNode(getParent(), {}, 0, kWinGold, kWinCoins, 0, 0, 0, 0, [this, alive] {
        if (auto live = alive.lock(); live && *live) close();
    });
}

// One flag covers the tap, the video and the continue button, and the first to come decides the
// amount. After a video has paid 200 gold and 20 coins, a later plain call adds nothing.
void PkVsLayer::grantWinReward(bool video) {
    if (_rewardGranted) return;
    _rewardGranted = true;
    // Covers both updates below, so coins and gold are written together.
    engine::UserDefault::Batch batch;
    Coin::getInstance()->updateCoin(video ? kVideoCoins : kWinCoins);
    Gold::getInstance()->updateGold(video ? kVideoGold : kWinGold);
}

void PkVsLayer::onButtonClick(engine::Ref* sender, TouchEventType) {
    // Acts on the press; the pressed button takes no more touches.
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    if (!button || _leaving) return;
    // Turned off before the branch runs, so a second press cannot repeat the action. playVideo()
    // turns it on again when it refuses to start.
    button->setTouchEnabled(false);
    const std::string& name = button->getName();
    if (name == "btn_video") {
        playVideo(button);
    } else if (name == "btn_continue") {
        // A win closed before its panel was tapped still pays the plain reward.
        if (isWin()) grantWinReward(false);
        close();
    } else if (name == "btn_replay") {
        replay();
    }
}

// Starts the doubled reward's video, or hands the button back untouched when the match was lost,
// the reward is gone, a video is already running or none is ready. Readiness is asked for "free",
// while the video itself is shown under "main".
void PkVsLayer::playVideo(engine::ui::Button* button) {
    RXAdsManager* ads = RXAdsManager::getInstance();
    if (!isWin() || _rewardGranted || _videoStarted || !ads->isRewardAvailable(kVideoReadyPlacement)) {
        button->setTouchEnabled(true);
        return;
    }
    GXHelper::getInstance()->setPlayVideo(true);
    // Set before the video is requested, because onAdsRewarded() ignores any report that arrives
    // while it is false.
    _videoStarted = true;
    if (!ads->showRewardAds(kVideoPlacement)) {
        engine::log("PkVsLayer: the reward video did not start");
        GXHelper::getInstance()->setPlayVideo(false);
        _videoStarted = false;
        // The press switched the button's touches off. Refreshing restores them if a video is
        // still ready, and hides the button otherwise.
        refreshVideoButton();
        return;
    }
    button->setVisible(false);
    RXAudioUtil::getInstance()->pauseBackgroundMusic();
    // Remembers that this screen paused the music; onAdsRewarded() resumes it whether the video
    // was watched or skipped.
    _musicPausedForVideo = true;
}

// Visibility and touch follow readiness together, so a visible button can be pressed. The pointer
// is null until the result panel has loaded.
void PkVsLayer::refreshVideoButton() {
    if (!_videoButton) return;
    const bool ready = RXAdsManager::getInstance()->isRewardAvailable(kVideoReadyPlacement);
    _videoButton->setVisible(ready);
    _videoButton->setTouchEnabled(ready);
}

void PkVsLayer::onAdsLoaded(int kind) {
    // While a video runs or after the reward is paid, a newly loaded ad must not bring the button
    // back.
    if (kind == kAdsTypeIgnored || !_resultPanel || _videoStarted || _rewardGranted) return;
    refreshVideoButton();
}

// The amount paid comes from kVideoGold and kVideoCoins; the kind, key and amount reported by the
// ad are not used.
void PkVsLayer::onAdsRewarded(int, std::string, int, bool skipped) {
    // Only a video this screen started counts, and it pays once.
    if (!_videoStarted) return;
    // Cleared first, so a repeated report of the same video stops at the check above.
    _videoStarted = false;
    resumeMusicPausedForVideo();
    if (skipped) {
        // A skipped video pays nothing and leaves the screen open: the player may try again or
        // take the plain reward.
        refreshVideoButton();
        return;
    }
    grantWinReward(true);
    close();
}
