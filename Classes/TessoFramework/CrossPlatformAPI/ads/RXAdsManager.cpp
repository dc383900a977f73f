/*
 * Puts reward videos, interstitials and banners behind one object that forwards to QMUtils and
 * reports back to the registered delegates and the optional callbacks. Construction starts both
 * sources of reports: a listener for the video-closed event and a repeating poll for a ready
 * video. A showing runs from showRewardAds, which clears the unlocked flag, to handleCallBack,
 * which reads that flag to tell a reward from a skip.
 */
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"

#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Scheduler.h"
#include "platform/events/EventCustom.h"

namespace {

RXAdsManager* gInstance = nullptr;

// The placement the poll asks about; its answer enables every screen's video buttons.
constexpr const char* kPolledKey = "GetFree";
constexpr float kPollSeconds = 1.0f;

}  // namespace

RXAdsManager* RXAdsManager::getInstance() {
    if (!gInstance) gInstance = new RXAdsManager();
    return gInstance;
}

void RXAdsManager::destroyInstanceForTesting() {
    if (!gInstance) return;
    if (engine::Director* director = engine::Director::getInstanceIfExists()) {
        // The poll and the close listener both capture the instance, so both are removed before
        // the delete.
        director->getScheduler()->unschedule("check_ads", gInstance);
        if (gInstance->_closeListener) director->getEventDispatcher()->removeEventListener(gInstance->_closeListener);
    }
    delete gInstance;
    gInstance = nullptr;
}

RXAdsManager::RXAdsManager() {
    recieveAdsEvent();
    autoCheckAdsStatus();
}

bool RXAdsManager::showRewardAds(const char* key) {
    const std::string placement = key ? key : "";
    // When no video is ready, the unlocked flag is left as it was.
    if (!QMUtils::isGetFreeRewardVideoReady(placement)) return false;
    // Only a reward reported for this showing may set the flag again.
    QMUtils::setGetFreeUnlocked(placement, false);
    return QMUtils::playGetFreeRewardVideo(placement);
}

bool RXAdsManager::isRewardAvailable(const char* key) { return QMUtils::isGetFreeRewardVideoReady(key ? key : ""); }

void RXAdsManager::showFullAds() { QMUtils::showBrenkCrossInterstitial(); }

void RXAdsManager::showCrosspromoAds() { QMUtils::showChartboost(1); }

void RXAdsManager::requestBanner() { QMUtils::showBanner("", '5', -2, -2, 0, 0, 0, engine::Vec2(0, 0)); }

void RXAdsManager::setBannerVisibility(bool visible) {
    if (visible) {
        requestBanner();
    } else {
        QMUtils::hideBanner();
    }
}

void RXAdsManager::showBannerAds() {
    // Shows and hides are counted so that screens can overlap: from 0, two shows and one hide
    // leave 1 and the banner stays; the second hide reaches 0 and hides it. Calls must therefore
    // be paired.
    bannerShowCount += 1;
    if (bannerShowCount > 0) requestBanner();
}

void RXAdsManager::hideBannerAds() {
    bannerShowCount -= 1;
    if (bannerShowCount < 1) QMUtils::hideBanner();
}

// Leaves the count alone, so resumeBanner can tell whether a banner is still wanted.
void RXAdsManager::pauseBanner() { QMUtils::hideBanner(); }

void RXAdsManager::resumeBanner() {
    if (bannerShowCount > 0) requestBanner();
}

void RXAdsManager::removeBannerAds() { QMUtils::removeBanner(); }

void RXAdsManager::recieveAdsEvent() {
    _closeListener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "qvGetFreeClosedNotif", [this](engine::EventCustom* event) { handleCallBack(event); });
}

void RXAdsManager::handleCallBack(engine::EventCustom*) {
    const std::string key = QMUtils::getLastRewardVideoLockKey();
    dispatchDelegateEvent(&YRAdsDelegate::onAdsCollapsed, kAdsTypeRewardVideo);
    // The flag showRewardAds cleared is still false unless a reward was reported, so a video
    // closed early arrives as skipped = true. Receivers must check it before granting anything.
    const bool skipped = !QMUtils::isGetFreeUnlocked(key);
    dispatchDelegateEvent(&YRAdsDelegate::onAdsRewarded, kAdsTypeRewardVideo, key, 1, skipped);
    if (onAdsRewardedCallback) onAdsRewardedCallback(key, 1, skipped);
}

void RXAdsManager::autoCheckAdsStatus() {
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { checkAds(dt); }, this, kPollSeconds,
                                                              engine::Scheduler::kRepeatForever, kPollSeconds, false,
                                                              "check_ads");
}

void RXAdsManager::checkAds(float) {
    if (!QMUtils::isGetFreeRewardVideoReady(kPolledKey)) return;
    // Sent again at every poll while a video stays ready, not just on the change, so receivers
    // must tolerate repeats.
    dispatchDelegateEvent(&YRAdsDelegate::onAdsLoaded, kAdsTypeRewardVideo);
    if (onAdsLoadedCallback) onAdsLoadedCallback(kAdsTypeRewardVideo);
}
