package tesso.standin.variants;

import tesso.standin.Answers;
import tesso.standin.CallLog;
import tesso.standin.Services;

/**
 * A first-SDK ads manager that lacks showRewardedAds, so a registration stops there. The host binds
 * its natives to the real class's exports.
 */
public class YRAdsManagerWithoutShowRewardedAds {
    public static final String STANDS_FOR = "com/zebrak/library/umbo/ads/YRAdsManager";
    private static final String SERVICE = YRAdsManagerWithoutShowRewardedAds.class.getName();

    public YRAdsManagerWithoutShowRewardedAds() {
        Services.register(this);
    }

    public void preloadAllAds() {
        CallLog.record(SERVICE, "preloadAllAds");
    }

    public void show(int kind) {
        CallLog.record(SERVICE, "show", kind);
    }

    public void showBannerAds() {
        CallLog.record(SERVICE, "showBannerAds");
    }

    public void showInterstitialAds(String name) {
        CallLog.record(SERVICE, "showInterstitialAds", name);
    }

    public void showCrosspromoAds() {
        CallLog.record(SERVICE, "showCrosspromoAds");
    }

    public void showNative(int x, int y, int width, int height, String name) {
        CallLog.record(SERVICE, "showNative", x, y, width, height, name);
    }

    public void hideNative() {
        CallLog.record(SERVICE, "hideNative");
    }

    public void setBannerAdsVisibility(boolean visible) {
        CallLog.record(SERVICE, "setBannerAdsVisibility", visible);
    }

    public void removeBannerAds() {
        CallLog.record(SERVICE, "removeBannerAds");
    }

    public void setLayout(int layout) {
        CallLog.record(SERVICE, "setLayout", layout);
    }

    public void setDebugMode(boolean debug) {
        CallLog.record(SERVICE, "setDebugMode", debug);
    }

    public void setAdsActive(boolean active) {
        CallLog.record(SERVICE, "setAdsActive", active);
    }

    public boolean isRewardAdsAvailable() {
        CallLog.record(SERVICE, "isRewardAdsAvailable");
        return Answers.bool(Services.UMBO_ADS, "isRewardAdsAvailable");
    }

    public native void navtiveInit();

    public native void onAdsLoaded(int kind);

    public native void onAdsClicked(int kind);

    public native void onAdsFailed(int kind, String message);

    public native void onAdsExpanded(int kind);

    public native void onAdsCollapsed(int kind);

    public native void onAdsRewarded(String key, int amount, boolean skipped);
}
