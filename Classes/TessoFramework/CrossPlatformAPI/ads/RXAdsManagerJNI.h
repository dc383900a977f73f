// The bridge to an application-side ads manager object (one class per ads SDK; the one that
// registers last owns the bridge): global references to the object and its class, one method id
// per method looked up at registration, one native call per method, and the manager's ad events
// carried to the ads facade's delegates on the engine thread. In this game it stays idle: its
// events are dropped while `ready` is false, and nothing sets it.
#pragma once

#include <jni.h>

#include <atomic>
#include <functional>
#include <string>

#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"

class RXAdsManagerJNI {
public:
    static RXAdsManagerJNI* getInstance();

    // Registration by the application's native init; false at the first missing piece (logged).
    bool init(JNIEnv* env, jobject object);
    // Drops the registration (tests).
    void resetForTesting();

    // --- calls into the registered object; nothing, or false, while it or its method is missing
    void preload();
    void show(int kind);
    void showBannerAds();
    void showNativeAds(int x, int y, int width, int height, const char* name);
    void showNativeAdsCustom(int x, int y, int width, int height, const char* name);
    void hideNativeAds();
    void showInterstitialAds(const char* name);
    void showHomePageInterstitial();
    void showCrosspromoAds();
    bool showRewardedAds();
    void setVisible(bool visible);
    void removeBannerAds();
    void setLayout(LAYOUT_TYPE layout);
    void setDebugMode(bool debug);
    void setAdsActive(bool active);
    bool isRewardAvailable();
    bool isInterstitialShowing();
    bool isAdsVersionPack();
    bool needShowAdsTips();
    bool isFamilySwitchOpen();
    void showExit(const std::function<void(bool)>& callback);

    // --- events from the application side, on any thread: queued to the engine thread while ready
    void onAdsLoaded(int kind);
    void onAdsLoadFailed(int kind, const std::string& message);
    void onAdsClicked(int kind);
    void onAdsExpanded(int kind);
    void onAdsCollapsed(int kind);
    void onAdsRewarded(const std::string& key, int amount, bool skipped);
    // Runs the stored exit callback on the engine thread.
    void onExitCallback(bool exit);

    // Nothing in the game turns it on; a port whose ads manager reports here does.
    void setReady(bool ready) { _ready = ready; }
    bool isReady() const { return _ready; }

private:
    // The method ids, in field order; those marked "not looked up" stay null.
    enum Method {
        kPreloadAllAds,
        kShow,
        kShowBannerAds,
        kShowInterstitialAds,
        kShowCrosspromoAds,
        kShowRewardedAds,
        kShowNative,
        kShowNativeCustom,  // not looked up
        kHideNative,
        kSetBannerAdsVisibility,
        kRemoveBannerAds,
        kSetLayout,
        kSetDebugMode,
        kSetAdsActive,
        kIsRewardAdsAvailable,
        kIsInterstitialShowing,  // not looked up
        kShowExit,               // not looked up
        kIsAdsVersionPack,       // not looked up
        kNeedShowAdsTips,        // not looked up
        kIsFamilySwitchOpen,     // not looked up
        kMethodCount,
    };

    RXAdsManagerJNI() = default;
    void releaseReferences(JNIEnv* env);
    // The environment for a call of the method, or null when it cannot be made.
    JNIEnv* callable(Method method) const;
    void callVoid(Method method, const char* what, ...);
    bool callBool(Method method, const char* what);
    // Hands the facade's work to the engine thread; drops it while not ready.
    void queue(std::function<void()> work);

    std::function<void(bool)> exitCallback;
    std::atomic<bool> _ready{false};
    jclass javaClass = nullptr;
    jobject javaObject = nullptr;
    jmethodID methods[kMethodCount] = {};
};
