package tesso.standin.variants;

import tesso.standin.Answers;
import tesso.standin.CallLog;
import tesso.standin.Services;

/**
 * A system-function object that lacks newsBlast, so a registration stops there. The host binds its
 * natives to the real class's exports, so nativeInit reaches the library as the real one does.
 */
public class RXSystemFunctionWithoutNewsBlast {
    public static final String STANDS_FOR = "com/common/android/systemfunction/RXSystemFunction";
    private static final String SERVICE = RXSystemFunctionWithoutNewsBlast.class.getName();
    private static final String ANSWERS = Services.SYSTEM_FUNCTION;

    public RXSystemFunctionWithoutNewsBlast() {
        Services.register(this);
    }

    public void sendMailByIntent(String subject, String body) {
        CallLog.record(SERVICE, "sendMailByIntent", subject, body);
    }

    public void popAlertDialog(String title, String message) {
        CallLog.record(SERVICE, "popAlertDialog", title, message);
    }

    public void makeToast(String text) {
        CallLog.record(SERVICE, "makeToast", text);
    }

    public void showMoreGame() {
        CallLog.record(SERVICE, "showMoreGame");
    }

    public void showPrivacy() {
        CallLog.record(SERVICE, "showPrivacy");
    }

    public void go2MarketDetail() {
        CallLog.record(SERVICE, "go2MarketDetail");
    }

    public void rating() {
        CallLog.record(SERVICE, "rating");
    }

    public void contactUs() {
        CallLog.record(SERVICE, "contactUs");
    }

    public void sendEmailAndAssetPic(String subject, String body, String asset) {
        CallLog.record(SERVICE, "sendEmailAndAssetPic", subject, body, asset);
    }

    public void sendEmailAndFilePic(String subject, String body, String file) {
        CallLog.record(SERVICE, "sendEmailAndFilePic", subject, body, file);
    }

    public String getSdCardPath() {
        CallLog.record(SERVICE, "getSdCardPath");
        return Answers.text(ANSWERS, "getSdCardPath");
    }

    public boolean checkNetworkAvailable() {
        CallLog.record(SERVICE, "checkNetworkAvailable");
        return Answers.bool(ANSWERS, "checkNetworkAvailable");
    }

    public boolean isTabletAvailable() {
        CallLog.record(SERVICE, "isTabletAvailable");
        return Answers.bool(ANSWERS, "isTabletAvailable");
    }

    public float densityScale() {
        CallLog.record(SERVICE, "densityScale");
        return Answers.decimal(ANSWERS, "densityScale");
    }

    public void refreshDCIM(String path) {
        CallLog.record(SERVICE, "refreshDCIM", path);
    }

    public int listAssetFiles(String folder) {
        CallLog.record(SERVICE, "listAssetFiles", folder);
        return Answers.integer(ANSWERS, "listAssetFiles");
    }

    public void setMultipleTouchEnabled(boolean enabled) {
        CallLog.record(SERVICE, "setMultipleTouchEnabled", enabled);
    }

    public boolean isMultipleTouchEnabled() {
        CallLog.record(SERVICE, "isMultipleTouchEnabled");
        return Answers.bool(ANSWERS, "isMultipleTouchEnabled");
    }

    public String getAppVersionString() {
        CallLog.record(SERVICE, "getAppVersionString");
        return Answers.text(ANSWERS, "getAppVersionString");
    }

    public native void nativeInit();

    public native void nativeDestroy();

    public native void nativeOnRatingResult();
}
