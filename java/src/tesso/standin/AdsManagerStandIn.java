package tesso.standin;

/**
 * The methods both application ads managers offer (one class per ads SDK, each with its own native
 * exports). Calls are recorded under the concrete class's name; answers come from its table.
 */
public abstract class AdsManagerStandIn {
    private final Recorder calls = new Recorder(getClass().getName(), getClass().getName());

    protected AdsManagerStandIn() {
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

    public boolean showRewardedAds() {
        return calls.bool("showRewardedAds");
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
}
