package tesso.standin;

/**
 * The methods both application ads managers offer (one class per ads SDK, each with its own native
 * exports). Calls are recorded under the concrete class's name; answers come from its table.
 */
public abstract class AdsManagerStandIn {
    private final String service = getClass().getName();

    protected AdsManagerStandIn() {
        Services.register(this);
    }

    public void preloadAllAds() {
        CallLog.record(service, "preloadAllAds");
    }

    public void show(int kind) {
        CallLog.record(service, "show", kind);
    }

    public void showBannerAds() {
        CallLog.record(service, "showBannerAds");
    }

    public void showInterstitialAds(String name) {
        CallLog.record(service, "showInterstitialAds", name);
    }

    public void showCrosspromoAds() {
        CallLog.record(service, "showCrosspromoAds");
    }

    public boolean showRewardedAds() {
        CallLog.record(service, "showRewardedAds");
        return Answers.bool(service, "showRewardedAds");
    }

    public void showNative(int x, int y, int width, int height, String name) {
        CallLog.record(service, "showNative", x, y, width, height, name);
    }

    public void hideNative() {
        CallLog.record(service, "hideNative");
    }

    public void setBannerAdsVisibility(boolean visible) {
        CallLog.record(service, "setBannerAdsVisibility", visible);
    }

    public void removeBannerAds() {
        CallLog.record(service, "removeBannerAds");
    }

    public void setLayout(int layout) {
        CallLog.record(service, "setLayout", layout);
    }

    public void setDebugMode(boolean debug) {
        CallLog.record(service, "setDebugMode", debug);
    }

    public void setAdsActive(boolean active) {
        CallLog.record(service, "setAdsActive", active);
    }

    public boolean isRewardAdsAvailable() {
        CallLog.record(service, "isRewardAdsAvailable");
        return Answers.bool(service, "isRewardAdsAvailable");
    }
}
