/*
 * Runs the versus lobby: it builds the screen, routes button taps by node name, and decides
 * whether a challenge starts at once, after a rewarded video or not at all. Both ways end in
 * matchPkModel(); for a video, _videoStarted links the tap to the result that onAdsRewarded()
 * receives later. refreshMatchPkState() redraws the challenge button from the stored counts.
 * onEnter() and onExit() form a pair around the ad delegates and the guide observer, while paused
 * music resumes at the video's result or on leaving, whichever comes first.
 */
#include "PK/PKScene.h"

#include "Hub/MainInterfaceScene.h"
#include "Items/CurrencyStores.h"
#include "Items/PropManager.h"
#include "Items/VirtualCurrencyLayer.h"
#include "PK/PKManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "Hub/NoviceGuideLayer.h"
#include "Welfare/FreeStoreLayer.h"
#include "platform/core/Log.h"
#include "platform/events/NotificationCenter.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kButtonsLayout = "csb/btn_back.csb";
constexpr const char* kEnteredSound = "sounds/ui/lingo.mp3";
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr int kBarZOrder = 100;

// A count that was never stored reads as 3, a full day's allowance, so a new player can challenge
// before any daily reset has run.
int storedCount(const char* key) { return engine::UserDefault::getInstance()->getIntegerForKey(key, 3); }

}  // namespace

engine::Scene* PKScene::createScene() {
    engine::Scene* scene = ClickEffectScene::create();
    if (PKScene* lobby = PKScene::create()) scene->addChild(lobby);
    return scene;
}

PKScene* PKScene::show(engine::Node* parent, const Callback& onClose) {
    if (!parent) {
        engine::log("PKScene: no parent to show the lobby in");
        return nullptr;
    }
    PKScene* lobby = create(onClose);
    if (lobby) parent->addChild(lobby, kZOrder);
    return lobby;
}

PKScene* PKScene::create() { return create(nullptr); }

PKScene* PKScene::create(const Callback& onClose) {
    auto* lobby = new PKScene();
    // A failed lobby is deleted directly, which is right only because autorelease() comes after
    // init; the other way round it would be freed twice.
    if (!lobby->init(onClose)) {
        delete lobby;
        return nullptr;
    }
    lobby->autorelease();
    return lobby;
}

// Functions that share this flag can outlive the lobby; they see false here and know that their
// pointer to it is no longer valid.
PKScene::~PKScene() { *_alive = false; }

bool PKScene::init(const Callback& onClose) {
    _onClose = onClose;
    return init();
}

bool PKScene::init() {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("PKScene: cannot load %s", kLayout);
        return false;
    }
    SuitManager::getInstance()->getSuits(_suits, SUIT_GET_PK);
    // Needs the list filled by the line above. The position starts at 1, so this is the first
    // suit, or null when the player has none to show.
    _currentSuit = suitAt(_suitPosition);
    if (_timeline) _timeline->play("default", false);
    setBackground(kBackground);

    _currencyBar = VirtualCurrencyLayer::create(kCurrencyCoin);
    if (_currencyBar) addToUILayer(_currencyBar, kBarZOrder, 0);
    _buttons = UIButtonLayer::create(kButtonsLayout, false);
    if (_buttons) {
        _buttons->setDelegate([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
        addToUILayer(_buttons, kBarZOrder, 0);
    }

    refreshMatchPkState();
    initSuitGrid();
    registerTouchEvent();
    addModel();

    // Only a player without the guide prop is guided. Until the guided challenge is marked done
    // the steps lead to it (60); afterwards they lead into the shop and to its cell (62, 63).
    if (!ownsGuideProp()) {
        const bool guided = engine::UserDefault::getInstance()->getBoolForKey(kGuideDoneKey, false);
        NoviceGuideLayer::showNoviceGuide(this, guided ? std::vector<int>{59, 62, 63} : std::vector<int>{59, 60});
    }
    return true;
}

void PKScene::onEnter() {
    // Taken before the children enter: a match screen over the lobby takes
    // the list over from the lobby, not the other way round.
    _adDelegates.take(this);
    StudioLayer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(this, &PKScene::noviveGuideNofication,
                                                           NoviceGuideLayer::kNotification);
}

void PKScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    RXAudioUtil::getInstance()->playEffect(kEnteredSound, false);
}

void PKScene::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this, NoviceGuideLayer::kNotification);
    StudioLayer::onExit();
    // Leaving any way (a pushed dress-up, a replaced scene, the host closing):
    // only delegates still on the stage come back.
    giveAdDelegatesBack(true);
    resumeMusicPausedForVideo();
}

// With true, delegates that have left the stage are dropped instead of restored. The list comes
// back once, so the call in onExit() does nothing after "btn_back" has already made one.
void PKScene::giveAdDelegatesBack(bool onlyLiveNodes) { _adDelegates.giveBack(onlyLiveNodes); }

void PKScene::onButtonClick(engine::Ref* sender, TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    const std::string name = node ? node->getName() : "";
    if (name == "btn_back") {
        // The delegates go back and the sound plays before the close function runs, because that
        // function may remove the lobby. For the same reason the branch returns at once and
        // touches no member afterwards.
        giveAdDelegatesBack(false);
        playClickSound();
        if (_onClose)
            _onClose();
        else
            SceneManager::getInstance()->replaceLoaing(MainInterfaceScene::createScene());
        return;
    }
    if (name == "left") {
        switchFace(true);
    } else if (name == "right") {
        switchFace(false);
    } else if (name == "btn_clothstore") {
        FreeStoreLayer::showInNode(this);
    } else if (name == "btn_award") {
        showSuitGrid();
    } else if (name == "btn_challenge") {
        RXAnalysis::getInstance()->sendEvent("PK_Click", "");
        if (storedCount(PKManager::kFreeChallengeKey) != 0) {
            // The free count is not lowered here; the tap only starts the search for an opponent.
            matchPkModel();
        } else if (!_videoStarted) {
            GXHelper::getInstance()->setPlayVideo(true);
            // Set before the video is requested, since onAdsRewarded() ignores a result that
            // arrives while it is false. It also makes further taps do nothing but click until the
            // result is in.
            _videoStarted = true;
            if (RXAdsManager::getInstance()->showRewardAds(kVideoPlacement)) {
                RXAudioUtil::getInstance()->pauseBackgroundMusic();
                _musicPausedForVideo = true;
            } else {
                engine::log("PKScene: the challenge video did not start");
                // No result will follow a video that did not start, so both marks are taken back
                // here; otherwise the button would stay dead for the rest of the visit.
                GXHelper::getInstance()->setPlayVideo(false);
                _videoStarted = false;
                refreshMatchPkState();
            }
        }
    } else if (name == "btn_rule") {
        showPkRule();
    }
    playClickSound();
}

void PKScene::playClickSound() { RXAudioUtil::getInstance()->playEffect(kClickSound, false); }

void PKScene::refreshMatchPkState() {
    auto* button = findViewByName<engine::ui::Button>(_rootNode, "btn_challenge", nullptr);
    if (!button) {
        engine::log("PKScene: no \"btn_challenge\"");
        return;
    }
    engine::Node* mark = button->findByName("btn_video");
    auto* text = dynamic_cast<engine::ui::Text*>(button->findByName("txt_explain"));
    auto say = [text](const std::string& s) {
        if (text) text->setString(s);
    };
    if (mark) mark->setVisible(false);
    const int free = storedCount(PKManager::kFreeChallengeKey);
    const int video = storedCount(PKManager::kVideoChallengeKey);
    // The cases are tried in order: free challenges, then whether a video can be played, then the
    // video count. With 0 free and 2 video challenges the button shows the video mark and 2 if an
    // ad is ready, but is disabled if none is, whatever the count.
    if (free != 0) {
        say(engine::formatString("今日剩余挑战数:%d", free));
    } else if (!RXAdsManager::getInstance()->isRewardAvailable(kVideoPlacement)) {
        button->setEnabled(false);
        say("无免费挑战机会");
    } else if (video > 0) {
        if (mark) mark->setVisible(true);
        say(engine::formatString("剩余免费挑战数:%d", video));
        button->setEnabled(true);
    } else {
        button->setEnabled(false);
        say("明日再来哦");
    }
}

void PKScene::updateChallengeNum(int delta) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const int free = storedCount(PKManager::kFreeChallengeKey);
    const int video = storedCount(PKManager::kVideoChallengeKey);
    // Picks the count to change by the same precedence as the button. With free 0, video 2 and
    // delta -1 the video count becomes 1; with free 1 the free count becomes 0 and video is
    // untouched. When both are 0 there is no key and nothing is stored, even for a positive delta.
    const char* key = free > 0 ? PKManager::kFreeChallengeKey : video > 0 ? PKManager::kVideoChallengeKey : nullptr;
    const int value = (free > 0 ? free : video) + delta;
    // A change that would go below 0 is dropped whole, not clamped: free 1 with delta -2 stays 1.
    if (key && value >= 0) {
        settings->setIntegerForKey(key, value);
        settings->flush();
    }
    refreshMatchPkState();
}

void PKScene::onAdsLoaded(int kind) {
    if (kind == kAdsTypeIgnored) return;
    // An ad that finishes loading while the lobby is open can turn the disabled button into a
    // video challenge.
    refreshMatchPkState();
}

void PKScene::onAdsRewarded(int, std::string, int, bool skipped) {
    // Only a video this lobby started starts a challenge.
    if (!_videoStarted) return;
    // Cleared before anything else, so a repeated result for the same video cannot start a second
    // challenge.
    _videoStarted = false;
    resumeMusicPausedForVideo();
    if (skipped)
        refreshMatchPkState();
    else
        matchPkModel();
}

void PKScene::resumeMusicPausedForVideo() {
    // Resumes only music that this lobby paused. Clearing the flag first lets both the video's
    // result and onExit() call this, with a single resume between them.
    if (!_musicPausedForVideo) return;
    _musicPausedForVideo = false;
    RXAudioUtil::getInstance()->resumeBackgroundMusic();
}

void PKScene::showPkRule() {
    engine::Node* popup = GXHelper::getInstance()->loadCSB(kRuleLayout, "");
    if (!popup) {
        engine::log("PKScene: cannot load %s", kRuleLayout);
        return;
    }
    engine::ActionTimeline* timeline = GXHelper::getInstance()->getActionTimeLine(kRuleLayout, popup);
    if (timeline) timeline->play("in", false);
    addToUILayer(popup, kRuleZOrder, 0);
    // The popup stays until its "out" animation reaches the last frame; without a timeline there
    // is no such frame to wait for, so it is removed at once.
    findViewByName<engine::ui::Button>(popup, "btn_known", [this, popup, timeline](engine::Ref*, TouchEventType type) {
        if (type != TouchEventType::ENDED) return;
        playClickSound();
        if (!timeline) {
            popup->removeFromParent();
            return;
        }
        timeline->setLastFrameCallFunc([popup, timeline] {
            timeline->clearLastFrameCallFunc();
            popup->removeFromParent();
        });
        timeline->play("out", false);
    });
}

bool PKScene::ownsGuideProp() const {
    Prop* prop = PropManager::getInstance()->getPropConfig(kGuideProp);
    // A prop missing from the configuration counts as not owned, so the guide is shown then too.
    return prop && prop->getCounts() > 0;
}
