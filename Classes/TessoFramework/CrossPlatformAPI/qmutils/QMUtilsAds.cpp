// Banner, reward videos by lock key and interstitials through the utility bridge.
#include <string>

#include "TessoFramework/CrossPlatformAPI/qmutils/QMAnswers.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtilsState.h"
#include "platform/core/Log.h"

namespace {

// These numbers are the requests as the Java side receives them, so a value must change on both
// sides together; their order here has no meaning.
enum Action {
    kActionShowChartboost = 31,
    kActionShowBanner = 12,
    kActionHideBanner = 13,
    kActionRemoveBanner = 35,
    kActionIsBannerVisible = 36,
    kActionPlayRewardVideo = 51,
    kActionIsRewardVideoReady = 52,
    kActionIsBannerReallyVisible = 57,
    kActionAdsSize = 102,
    kActionIsInterstitialReady = 118,
    kActionShowCrossInterstitial = 135,
};

// The debounce key of reward-video plays, and the time a play blocks the next one.
constexpr const char* kPlayDebounceKey = "_playGetFree_";
constexpr long kPlayDebounceMs = 2000;

}  // namespace

// Sends position, x, y, width, height, name and the two offsets as one comma-separated text.
// Position 'B' at -1,-2 with size 0 by 0 and name "main" starts "B,-1,-2,0,0,main,", followed by
// the offsets.
void QMUtils::showBanner(const char* name, char position, int x, int y, int width, int height,
                         QMAlignment alignment, const engine::Vec2& offset) {
    qmutils::State& s = qmutils::state();
    // Stored in design units and before the disabled check, so getAdsLastPosY() gives the last
    // requested y even when no banner was sent.
    s.adsLastPosY = y;
    if (s.adsDisabled) return;
    // Negative coordinates and non-positive sizes are the application's own codes: they pass as they are.
    const int sx = x >= 0 ? design2RuntimeX(static_cast<float>(x), alignment) : x;
    const int sy = y >= 0 ? design2RuntimeY(static_cast<float>(y), alignment) : y;
    const int sw = width > 0 ? design2RuntimeW(static_cast<float>(width)) : width;
    const int sh = height > 0 ? design2RuntimeH(static_cast<float>(height)) : height;
    // Offsets are converted whatever their sign. The fraction is cut before scaling: 10.9 counts
    // as 10 and -10.9 as -10.
    const int ox = design2RuntimeW(static_cast<float>(qmanswers::truncateToInt(offset.x)));
    const int oy = design2RuntimeH(static_cast<float>(qmanswers::truncateToInt(offset.y)));
    const std::string text = engine::formatString("%c,%d,%d,%d,%d,%s,%d,%d", position, sx, sy, sw, sh,
                                                  name ? name : "", ox, oy);
    callaction_void(kActionShowBanner, text.c_str());
}

int QMUtils::getAdsLastPosY() { return qmutils::state().adsLastPosY; }

void QMUtils::hideBanner() { callaction_void(kActionHideBanner, ""); }

void QMUtils::removeBanner() { callaction_void(kActionRemoveBanner, ""); }

bool QMUtils::isBannerVisible() { return qmanswers::isYes(callaction_retstr(kActionIsBannerVisible, "")); }

bool QMUtils::isBannerReallyVisible() {
    return qmanswers::isYes(callaction_retstr(kActionIsBannerReallyVisible, ""));
}

engine::Size QMUtils::getAdsSize(char kind) {
    const char text[2] = {kind, '\0'};
    // Both start at 0, so an answer that leaves them untouched is converted from 0 by 0. The
    // answer is in screen pixels, cut to whole ones before the conversion to design units.
    float width = 0;
    float height = 0;
    parsePositionString(callaction_retstr(kActionAdsSize, text), width, height);
    return engine::Size(runtime2DesignW(static_cast<float>(qmanswers::truncateToInt(width))),
                        runtime2DesignH(static_cast<float>(qmanswers::truncateToInt(height))));
}

bool QMUtils::isGetFreeUnlocked(const std::string& key) {
    const auto& map = qmutils::state().getFreeUnlockedMap;
    const auto found = map.find(key);
    return found != map.end() && found->second.unlocked;
}

void QMUtils::setGetFreeUnlocked(const std::string& key, bool unlocked) {
    auto& map = qmutils::state().getFreeUnlockedMap;
    const auto found = map.find(key);
    if (found == map.end()) {
        // Locking an unknown key stores nothing, since a missing key already reads as locked.
        if (unlocked) map.emplace(key, GetFreeUnlockedInfo{true, millisecond()});
        return;
    }
    found->second.unlocked = unlocked;
    // Locking again keeps the old unlockTime, so the waiting time in isGetFreeRewardVideoReady()
    // still counts from the last unlock.
    if (unlocked) found->second.unlockTime = millisecond();
}

// The unlock times go too, which ends the wait for every key.
void QMUtils::clearGetFreeUnlocked() { qmutils::state().getFreeUnlockedMap.clear(); }

void QMUtils::setGetFreeRewardIntervalTime(float seconds) { qmutils::state().getFreeRewardIntervalTime = seconds; }

bool QMUtils::isGetFreeRewardVideoReady(const std::string& key) {
    const qmutils::State& s = qmutils::state();
    if (s.getFreeRewardIntervalTime > 0) {
        const auto found = s.getFreeUnlockedMap.find(key);
        if (found != s.getFreeUnlockedMap.end()) {
            // Integer division counts full seconds only. With an interval of 30, 29999 ms gives 29
            // and is refused, while 30000 ms gives 30 and goes on to ask Java. An interval of 1.5
            // is passed only at 2000 ms.
            const float elapsed = static_cast<float>((millisecond() - found->second.unlockTime) / 1000);
            if (elapsed < s.getFreeRewardIntervalTime) return false;
        }
    }
    return qmanswers::isOne(callaction_retstr(kActionIsRewardVideoReady, ""));
}

bool QMUtils::playGetFreeRewardVideo(const std::string& key) {
    // The debounce comes before the key is stored, so a swallowed tap cannot change which key the
    // reward of the accepted play unlocks. One debounce key serves all lock keys.
    if (!canClick(kPlayDebounceKey, kPlayDebounceMs)) return false;
    // The key is not sent: the reward report unlocks the key of the last accepted play.
    qmutils::state().lastWatchGetFreeLockKey = key;
    callaction_void(kActionPlayRewardVideo, "");
    return true;
}

// Points into the shared state's string: copy the text if it must outlast the next accepted play.
const char* QMUtils::getLastRewardVideoLockKey() { return qmutils::state().lastWatchGetFreeLockKey.c_str(); }

bool QMUtils::isInterstitialReady(QMChartboostLocation) {
    if (qmutils::state().adsDisabled) return false;
    return qmanswers::isOne(callaction_retstr(kActionIsInterstitialReady, ""));
}

void QMUtils::showChartboost(QMChartboostLocation location) {
    if (qmutils::state().adsDisabled) return;
    callaction_void(kActionShowChartboost, std::to_string(location).c_str());
}

// Shows an interstitial on every n-th call. With every at 3 the first two calls only count, and
// the third shows and starts again from 0. A forced or immediate show restarts the count as well,
// and so does one that showChartboost(location) drops because ads are disabled. All locations
// share the one counter.
void QMUtils::showChartboost(int every, bool force, bool now, QMChartboostLocation location) {
    qmutils::State& s = qmutils::state();
    s.chartboostCount += 1;
    if (s.chartboostCount == every || force || now) {
        showChartboost(location);
        s.chartboostCount = 0;
    }
}

void QMUtils::showBrenkCrossInterstitial() { callaction_void(kActionShowCrossInterstitial, ""); }

// Stops new banners and the Chartboost interstitials. It sends nothing to Java, so a banner
// already on screen needs hideBanner() or removeBanner(); reward videos and the cross interstitial
// do not consult the flag.
void QMUtils::setAdsDisabled(bool disabled) { qmutils::state().adsDisabled = disabled; }

bool QMUtils::isAdsDisabled() { return qmutils::state().adsDisabled; }
