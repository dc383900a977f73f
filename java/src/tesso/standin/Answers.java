package tesso.standin;

import java.io.File;
import java.util.HashMap;
import java.util.Map;

/**
 * The answers the stand-ins give, keyed by service and key (a method name, or for the utility class
 * "cpp_action_retstring#CODE"). Tests script them through the host; the defaults let the whole game
 * be played: reward videos are ready and watched to the end, the network is up, sharing succeeds.
 */
public final class Answers {
    private static final Map<String, String> table = new HashMap<>();

    static {
        resetToDefaults();
    }

    private Answers() {}

    public static synchronized void set(String service, String key, String value) {
        table.put(service + "." + key, value);
    }

    /** The scripted text; null when the answer is the null text, "" when nothing is scripted. */
    public static synchronized String text(String service, String key) {
        String value = table.get(service + "." + key);
        if (value == null) return "";
        return CallLog.NULL.equals(value) ? null : value;
    }

    public static int integer(String service, String key) {
        try {
            return Integer.parseInt(text(service, key).trim());
        } catch (RuntimeException e) {
            return 0;
        }
    }

    public static float decimal(String service, String key) {
        try {
            return Float.parseFloat(text(service, key).trim());
        } catch (RuntimeException e) {
            return 0f;
        }
    }

    public static boolean bool(String service, String key) {
        String value = text(service, key);
        return "true".equals(value) || "1".equals(value);
    }

    public static synchronized void resetToDefaults() {
        table.clear();
        String tmp = System.getProperty("java.io.tmpdir");

        String qm = Services.QMUTILS;
        String[][] actionAnswers = {
            {"32", "0"},                  // back press not taken by the application
            {"33", "phone"},              // device type
            {"36", "N"},                  // banner visible
            {"40", tmp},                  // temporary folder
            {"52", "1"},                  // reward video ready
            {"57", "N"},                  // banner really visible
            {"64", "Y"},                  // network available
            {"79", "1"},                  // more games enabled
            {"102", "{320,50}"},          // ad size in pixels
            {"104", "Y"},                 // wifi available
            {"106", "Linux stand-in"},    // system full name
            {"118", "1"},                 // interstitial ready
            {"126", "standin"},           // distribution channel
            {"136", "Y"},                 // native version accepted
            {"148", "{\"ifButtShow\":true}"},
        };
        for (String[] a : actionAnswers) set(qm, "cpp_action_retstring#" + a[0], a[1]);
        set(qm, "rewardVideo", "watched");  // watched | skipped | none
        for (String action : new String[] {"3", "7", "27"}) set(qm, "dialog#" + action, "1");

        String sf = Services.SYSTEM_FUNCTION;
        set(sf, "getSdCardPath", tmp + File.separator + "tesso-standin-sdcard");
        set(sf, "checkNetworkAvailable", "true");
        set(sf, "isTabletAvailable", "false");
        set(sf, "densityScale", "3.0");
        set(sf, "isMultipleTouchEnabled", "false");
        set(sf, "getAppVersionString", "1.0.0");
        set(sf, "ratingResult", "reported");  // reported | none

        for (String ads : new String[] {Services.UMBO_ADS, Services.PELMA_ADS}) {
            set(ads, "showRewardedAds", "true");
            set(ads, "isRewardAdsAvailable", "true");
        }

        set(Services.DEVICE_INFO, "getNotchHeight", "0");
        set(Services.DEVICE_INFO, "isNotchObtained", "true");

        set(Services.SOCIAL_NETWORK, "shareResult", "0");  // the code reported, or none
        set(Services.ANALYTICS, "getDebugMode", "false");
    }
}
