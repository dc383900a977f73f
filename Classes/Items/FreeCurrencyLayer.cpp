/*
 * Offers one currency for a watched reward video and pays it when the ads facade reports the video
 * done. show() filters out offers that may not open, create() and init() bind the popup to its
 * entry in the offer table, and onEnter() takes over the ad events. From there a tap on "btn_free"
 * starts a video, onAdsRewarded() counts the claim and pays, and close() or onExit() ends the
 * takeover. _offer is set first in init() and used without a null check afterwards, and
 * _musicPausedForVideo keeps pausing and resuming the music in step.
 */
#include "Items/FreeCurrencyLayer.h"

#include "Popups/CongratulationLayer.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "TessoFramework/CrossPlatformAPI/systemfunction/RXSystemFunction.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kLayout = "csb/free_currency.csb";
constexpr const char* kRewardSound = "sounds/got.mp3";
constexpr const char* kCloseSound = "sounds/ui/bt_folder.mp3";

void setText(engine::Node* root, const char* name, const std::string& text) {
    popuplayout::setText(root, name, text, "FreeCurrencyLayer");
}

int storedCount(const char* key) { return engine::UserDefault::getInstance()->getIntegerForKey(key, 0); }

// A limited offer whose claims are used up (the hub does not open it then, but
// an open popup must not keep paying).
bool usedUp(const FreeCurrencyOffer& offer) {
    // An empty key means no limit and skips the stored count. With the energy limit of 2, counts 0
    // and 1 still allow a claim and 2 does not.
    return *offer.counterKey && storedCount(offer.counterKey) >= offer.counterLimit;
}

}  // namespace

FreeCurrencyLayer* FreeCurrencyLayer::show(engine::Node* node, CurrencyType kind, const Callback& onClose) {
    const FreeCurrencyOffer* offer = freeCurrencyOfferOf(kind);
    // Only limited offers are held back here. The diamond offer has an empty key, so its popup
    // opens even with no video ready, and refreshBtnVideo() then shows "txt_prepare" on a disabled
    // button.
    if (offer && *offer->counterKey) {
        if (usedUp(*offer)) return nullptr;
        if (!RXAdsManager::getInstance()->isRewardAvailable(kPlacement)) return nullptr;
    }
    if (!node) {
        engine::log("FreeCurrencyLayer: no node to show the offer in");
        return nullptr;
    }
    FreeCurrencyLayer* popup = create(kind, onClose);
    if (popup) node->addChild(popup, kZOrder);
    return popup;
}

FreeCurrencyLayer* FreeCurrencyLayer::create(CurrencyType kind, const Callback& onClose) {
    auto* popup = new FreeCurrencyLayer();
    if (!popup->init(kind, onClose)) {
        // Not yet autoreleased and held by no parent, so a failed popup is deleted directly.
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

FreeCurrencyLayer::~FreeCurrencyLayer() = default;

bool FreeCurrencyLayer::init(CurrencyType kind, const Callback& onClose) {
    _offer = freeCurrencyOfferOf(kind);
    if (!_offer) {
        engine::log("FreeCurrencyLayer: no offer for currency %d", static_cast<int>(kind));
        return false;
    }
    // The layout must be loaded before refreshInfo() and the "bg" lookup, which both search
    // _rootNode.
    if (!initWithCSBFile(kLayout)) return false;
    currencyType = kind;
    closeCallback = onClose;
    refreshInfo();
    findViewByName<engine::ui::Widget>(_rootNode, "bg", [this](engine::Ref* sender, TouchEventType type) {
        onWidgetClick(sender, type);
    });
    if (*_offer->openEvent) RXAnalysis::getInstance()->sendEvent(_offer->openEvent, "");
    return true;
}

void FreeCurrencyLayer::refreshInfo() {
    setText(_rootNode, "Text_name", _offer->title);
    setText(_rootNode, "Text_2", _offer->unit);
    if (auto* icon = _rootNode ? dynamic_cast<engine::ui::ImageView*>(_rootNode->findByName("icon")) : nullptr)
        icon->loadTexture(_offer->icon);
    setText(_rootNode, "Text_1", engine::formatString("%d", _offer->amount));
    refreshBtnVideo();
}

// Hides both labels, then shows at most one: "Text_free" when a claim is left, the network is up
// and a video is ready, else "txt_prepare". Runs again after an ad loads and from the reward
// popup's callback, since these conditions change while the popup is open.
void FreeCurrencyLayer::refreshBtnVideo() {
    auto* button = findViewByName<engine::ui::Button>(_rootNode, "btn_free", nullptr);
    engine::Node* preparing = button ? button->findByName("txt_prepare") : nullptr;
    engine::Node* free = button ? button->findByName("Text_free") : nullptr;
    if (preparing) preparing->setVisible(false);
    if (free) free->setVisible(false);
    const bool ready = !usedUp(*_offer) && RXSystemFunction().checkNetworkAvailable() &&
                       RXAdsManager::getInstance()->isRewardAvailable(kPlacement) && button;
    if (button) button->setEnabled(ready);
    if (ready) {
        if (free) free->setVisible(true);
    } else if (preparing) {
        preparing->setVisible(true);
    }
}

void FreeCurrencyLayer::onEnter() {
    StudioLayer::onEnter();
    if (_timeline) _timeline->play("in", false);
    _adsTakeover.take(this);
}

void FreeCurrencyLayer::onExit() {
    // Leaving the stage by any way but close gives the receivers back too,
    // so the facade's poll never calls this popup once it is gone; receivers
    // that are nodes leaving with it are not given back.
    _adsTakeover.giveBack(true);
    resumeMusicPausedForVideo();
    StudioLayer::onExit();
}

bool FreeCurrencyLayer::onBackKeyDown() {
    close();
    return true;
}

void FreeCurrencyLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node || node->getName() != "btn_free") return;
    // Only a video that really started sends the game away: pausing the
    // music or flagging the video without one would leave both that way.
    if (!RXAdsManager::getInstance()->showRewardAds(kPlacement)) {
        engine::log("FreeCurrencyLayer: no reward video started");
        return;
    }
    GXHelper::getInstance()->setPlayVideo(true);
    RXAudioUtil::getInstance()->pauseBackgroundMusic();
    _musicPausedForVideo = true;
}

void FreeCurrencyLayer::onWidgetClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type == TouchEventType::ENDED && node && node->getName() == "bg") close();
}

void FreeCurrencyLayer::onAdsLoaded(int kind) {
    if (kind != kAdsTypeIgnored) refreshBtnVideo();
}

void FreeCurrencyLayer::onAdsRewarded(int, std::string, int, bool skipped) {
    // Worked out before the counter rises, so the last allowed claim is still paid. Energy with a
    // stored count of 1: not used up, the count becomes 2 and 20 energy are paid; a further video
    // finds 2 >= 2 and pays nothing.
    const bool spent = !skipped && usedUp(*_offer);
    if (spent) engine::log("FreeCurrencyLayer: the offer's claims are used up; the video pays nothing");
    if (!skipped && !spent) {
        RXAnalysis::getInstance()->sendEvent(_offer->rewardEvent, "");
        // The used-up counter and the reward it pays for reach the file together.
        engine::UserDefault::Batch batch;
        if (*_offer->counterKey) {
            engine::UserDefault* settings = engine::UserDefault::getInstance();
            settings->setIntegerForKey(_offer->counterKey, storedCount(_offer->counterKey) + 1);
            settings->flush();
        }
        // At most one of the three amounts is non-zero; the gold offer passes 0, 600 and 0.
        const int diamonds = currencyType == kCurrencyDiamond ? _offer->amount : 0;
        const int gold = currencyType == kCurrencyGold ? _offer->amount : 0;
        const int energy = currencyType == kCurrencyEnergy ? _offer->amount : 0;
        // The reward popup is a child: it goes if this popup goes, so the pointer holds.
        CongratulationLayer::showInNode(this, {}, diamonds, gold, 0, 0, energy, 0, 0, [this] { refreshBtnVideo(); });
    }
    // Cleared here so that a later close() or onExit() does not resume the music a second time.
    _musicPausedForVideo = false;
    RXAudioUtil::getInstance()->resumeBackgroundMusic();
    RXAudioUtil::getInstance()->playEffect(kRewardSound, false);
}

void FreeCurrencyLayer::resumeMusicPausedForVideo() {
    if (!_musicPausedForVideo) return;
    _musicPausedForVideo = false;
    RXAudioUtil::getInstance()->resumeBackgroundMusic();
}

void FreeCurrencyLayer::close() {
    // The popup stays on stage while "out" plays, so a second tap or back key can still arrive;
    // without this guard closeCallback would run twice.
    if (_closing) return;
    _closing = true;
    // The receivers go back before closeCallback runs, so code in the callback no longer meets
    // this popup as the receiver.
    _adsTakeover.giveBack(false);
    // A video that never reported back must not leave the music paused.
    resumeMusicPausedForVideo();
    if (closeCallback) closeCallback();
    if (_timeline) {
        engine::ActionTimeline* timeline = _timeline.get();
        _timeline->play("out", false);
        timeline->setLastFrameCallFunc([this, timeline] {
            timeline->clearLastFrameCallFunc();
            removeFromParent();
        });
    } else {
        removeFromParent();
    }
    // Touches no member: without a timeline, removeFromParent() may already have deleted this
    // popup.
    RXAudioUtil::getInstance()->playEffect(kCloseSound, false);
}
