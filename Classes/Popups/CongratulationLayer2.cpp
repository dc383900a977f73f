/*
 * Turns seven reward amounts into a popup whose outcome is decided once, by a touch on "bg" or by
 * the report of the video started from "btn_video". showInNode builds it and init draws the grid.
 * From onEnter on it holds the ads receivers, and news of the video arrives through onAdsLoaded
 * and onAdsRewarded. Both outcomes give the receivers back, then settle, then close; onExit covers
 * the other ways out. The _closed flag and the emptied _onSettled keep a second outcome from
 * taking effect.
 */
#include "Popups/CongratulationLayer2.h"

#include "Popups/CongratulationLayer.h"
#include "Popups/PopupClips.h"
#include "Popups/PopupHelpers.h"
#include "Popups/PopupLayout.h"
#include "Popups/RewardGrid.h"
#include "Popups/VideoOffer.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Widget.h"

namespace {

constexpr const char* kOwner = "CongratulationLayer2";

}  // namespace

CongratulationLayer2* CongratulationLayer2::showInNode(engine::Node* parent, int diamond, int gold, int coin,
                                                       int food, int energy, int goldCard, int diamondCard,
                                                       const Callback& onSkipped) {
    if (!parent) parent = popuplayout::runningScene(kOwner);
    if (!parent) {
        engine::log("CongratulationLayer2: no scene to show the gift bag on");
        return nullptr;
    }
    auto* popup = new CongratulationLayer2();
    // The braces fill the fields by position and all seven arguments are ints, so a swapped pair
    // would compile and show the wrong currencies.
    const RewardAmounts amounts{diamond, gold, coin, food, energy, goldCard, diamondCard};
    // init stores the filtered amounts, so the grid and the later reward popup work from the same
    // numbers.
    if (!popup->init(amounts.withoutNegatives(kOwner), onSkipped)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    parent->addChild(popup, kZOrder);
    return popup;
}

CongratulationLayer2::~CongratulationLayer2() = default;

bool CongratulationLayer2::init(const RewardAmounts& amounts, const Callback& onSkipped) {
    if (!popuplayout::loadLayout(this, kLayout)) return false;
    popupclips::playIn(this);
    _amounts = amounts;
    _onSkipped = onSkipped;
    popups::closeOnFirstTouch(
        _rootNode, "bg",
        [this] {
            // The receivers go back before close(), which requests the interstitial, so this popup
            // no longer holds them at that point.
            _adsTakeover.giveBack(false);
            settle();
            close();
        },
        kOwner);
    popups::swallowTouches(_rootNode, "congratulations_get", kOwner);
    _displayMap = _amounts.displayMap();
    _grid = RewardGrid::create(_rootNode->findByName("Panel_2"), {}, _displayMap, kRowGap);
    popups::addLoopingEffect(_rootNode->findByName("congratulations_get"), RewardGrid::kEffectSkeleton,
                             RewardGrid::kEffectAtlas, "animation", 50);
    return true;
}

void CongratulationLayer2::setGiftBagName(const std::string& name) {
    if (_rootNode->findByName("txt_giftname")) popuplayout::setText(_rootNode, "txt_giftname", name, kOwner);
}

void CongratulationLayer2::setGiftBagFilePath(const std::string& path) {
    if (_rootNode->findByName("pop_gift")) popuplayout::setPicture(_rootNode, "pop_gift", path, kOwner);
}

void CongratulationLayer2::onEnter() {
    StudioLayer::onEnter();
    _adsTakeover.take(this);
}

void CongratulationLayer2::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    RXAudioUtil::getInstance()->playEffect(RewardGrid::kEnterSound, false);
}

void CongratulationLayer2::onExit() {
    // Leaving another way than its two closes gives the receivers back too.
    _adsTakeover.giveBack(true);
    _video.resumeMusicIfPending();
    StudioLayer::onExit();
}

void CongratulationLayer2::onAdsLoaded(int kind) {
    if (kind == kAdsTypeIgnored) return;
    engine::Node* button = _rootNode->findByName("btn_video");
    // Shows a button that was waiting for a video; never hides one.
    if (button && VideoOffer::isVideoReady(kVideoPlacement)) button->setVisible(true);
}

void CongratulationLayer2::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (type != TouchEventType::ENDED || !button) return;
    if (button->getName() == "btn_video" && !_closed) _video.start(kVideoPlacement, kOwner);
    // Reached for a finished press on any button, whatever its name, and after the video has been
    // asked for.
    VideoOffer::lockButton(button);
}

void CongratulationLayer2::onAdsRewarded(int, std::string, int, bool skipped) {
    // Only the video started here decides the bag.
    if (_closed || !_video.takeReport()) return;
    _adsTakeover.giveBack(false);
    // Holds the popup until the method ends, since the callbacks below are free to remove it.
    engine::RefPtr<CongratulationLayer2> self(this);
    {
        // What the bag gives (or its fallback) and its settling land together.
        engine::UserDefault::Batch batch;
        if (skipped) {
            if (_onSkipped) _onSkipped();
        } else {
            CongratulationLayer::showInNode(popuplayout::runningScene(kOwner), {}, _amounts.diamond, _amounts.gold,
                                            _amounts.coin, _amounts.food, _amounts.energy, _amounts.goldCard,
                                            _amounts.diamondCard, nullptr);
        }
        settle();
    }
    RXAudioUtil::getInstance()->resumeBackgroundMusic();
    close();
}

void CongratulationLayer2::settle() {
    // The callback is moved out and the member cleared before the call, so a callback that leads
    // back here finds nothing to run twice. With none set, the call does nothing.
    Callback settled = std::move(_onSettled);
    _onSettled = nullptr;
    if (settled) settled();
}

void CongratulationLayer2::close() {
    if (_closed) return;
    // Set before the ad and the clip start, so a report or a press on the video button that
    // arrives while "out" plays is ignored.
    _closed = true;
    RXAdsManager::getInstance()->showFullAds();
    popupclips::playOutThenRemove(this);
}
