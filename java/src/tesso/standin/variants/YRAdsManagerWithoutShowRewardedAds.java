package tesso.standin.variants;

import tesso.standin.Recorder;
import tesso.standin.Services;

/**
 * A first-SDK ads manager that lacks showRewardedAds, so a registration stops there. The host binds
 * its natives to the real class's exports.
 */
public class YRAdsManagerWithoutShowRewardedAds {
    public static final String STANDS_FOR = "com/zebrak/library/umbo/ads/YRAdsManager";
    private final Recorder calls =
            new Recorder(YRAdsManagerWithoutShowRewardedAds.class.getName(), Services.UMBO_ADS);

    public YRAdsManagerWithoutShowRewardedAds() {
        Services.register(this);
    }

    public void preloadAllAds() {
        calls.record("preloadAllAds");
    }

    public void show(int kind) {
        calls.record("show", kind);
    }

    public void showBannerAds() {
        calls.record("showBannerAds");
    }

    public void showInterstitialAds(String name) {
        calls.record("showInterstitialAds", name);
    }

    public void showCrosspromoAds() {
        calls.record("showCrosspromoAds");
    }

    public void showNative(int x, int y, int width, int height, String name) {
        calls.record("showNative", x, y, width, height, name);
    }

    public void hideNative() {
        calls.record("hideNative");
    }

    public void setBannerAdsVisibility(boolean visible) {
        calls.record("setBannerAdsVisibility", visible);
    }

    public void removeBannerAds() {
        calls.record("removeBannerAds");
    }

    public void setLayout(int layout) {
        calls.record("setLayout", layout);
    }

    public void setDebugMode(boolean debug) {
        calls.record("setDebugMode", debug);
    }

    public void setAdsActive(boolean active) {
        calls.record("setAdsActive", active);
    }

    public boolean isRewardAdsAvailable() {
        return calls.bool("isRewardAdsAvailable");
    }

    public native void navtiveInit();

    public native void onAdsLoaded(int kind);

    public native void onAdsClicked(int kind);

    public native void onAdsFailed(int kind, String message);

    public native void onAdsExpanded(int kind);

    public native void onAdsCollapsed(int kind);

    public native void onAdsRewarded(String key, int amount, boolean skipped);
}
