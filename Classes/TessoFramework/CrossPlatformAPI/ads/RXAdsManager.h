// The ads facade: every screen asks it for the banner, the interstitials and reward videos, and
// learns a video's outcome as a registered YRAdsDelegate. Traffic goes through the utility bridge;
// its "qvGetFreeClosedNotif" event becomes the collapse and reward callbacks, and a poll reports a
// ready video to every delegate once a second. One instance, on the engine thread.
#pragma once

#include <functional>
#include <string>

#include "TessoFramework/DelegateManager.h"
#include "TessoFramework/YRAdsDelegate.h"

namespace engine {
class EventCustom;
class EventListenerCustom;
}  // namespace engine

// The ad kind passed first to every delegate callback; the facade reports only the reward video.
using ADS_TYPE = int;
constexpr ADS_TYPE kAdsTypeRewardVideo = 3571;
constexpr ADS_TYPE kAdsTypeIgnored = 3568;
using LAYOUT_TYPE = int;

class RXAdsManager : public DelegateManager<YRAdsDelegate> {
public:
    static RXAdsManager* getInstance();
    // Drops the instance, its listener and its poll; call it while the director that got them lives.
    static void destroyInstanceForTesting();

    // Plays a reward video for the placement when one is ready; false when none is ready or none
    // was started (a play within 2 s of the last one is swallowed by the bridge).
    bool showRewardAds(const char* key);
    bool isRewardAvailable(const char* key);
    void showFullAds();
    void showCrosspromoAds();

    void setBannerVisibility(bool visible);
    void showBannerAds();
    void hideBannerAds();
    void pauseBanner();
    void resumeBanner();
    void removeBannerAds();
    int getBannerShowCount() const { return bannerShowCount; }

    // Kept for the screens that call them; the action-code path needs nothing here.
    void preload() {}
    void setAdsActive(bool) {}
    void setTessoPrepared(bool) {}
    void showHomePageInterstitial() {}
    void showSpalashAds() {}
    void setLayout(LAYOUT_TYPE) {}
    void setDebugMode(bool) {}
    void showNativeAds(int, int, int, int, const char*) {}
    void showNativeAdsCustom(int, int, int, int, const char*) {}
    void hideNativeAds() {}
    bool isAdsVersionPack() { return true; }
    bool needShowAdsTips() { return true; }

    void recieveAdsEvent();
    void handleCallBack(engine::EventCustom* event);
    void autoCheckAdsStatus();

    // Run after the delegates; nothing in the game sets them.
    std::function<void(int)> onAdsLoadedCallback;
    std::function<void(int, std::string)> onAdsLoadFailedCallback;
    std::function<void(int)> onAdsClickedCallback;
    std::function<void(int)> onAdsExpandedCallback;
    std::function<void(int)> onAdsCollapsedCallback;
    std::function<void(std::string, int, bool)> onAdsRewardedCallback;

private:
    RXAdsManager();
    ~RXAdsManager() = default;
    void checkAds(float dt);
    void requestBanner();

    int bannerShowCount = 0;
    engine::EventListenerCustom* _closeListener = nullptr;  // held by the event dispatcher
};
