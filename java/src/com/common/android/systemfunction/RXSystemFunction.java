package com.common.android.systemfunction;

import java.io.File;
import tesso.standin.Answers;
import tesso.standin.CallLog;
import tesso.standin.PendingReports;
import tesso.standin.Services;

/**
 * Stand-in for the application's system-function object: network and device facts, dialogs, mail,
 * the store page and rating, the gallery. Registers itself through nativeInit; a store visit is
 * reported back through nativeOnRatingResult.
 */
public class RXSystemFunction {
    private static final String SERVICE = Services.SYSTEM_FUNCTION;

    public RXSystemFunction() {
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
        if ("reported".equals(Answers.text(SERVICE, "ratingResult"))) {
            PendingReports.add("nativeOnRatingResult", false, this::nativeOnRatingResult);
        }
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

    // The storage exists on a device, so the stand-in makes the folder it names.
    public String getSdCardPath() {
        CallLog.record(SERVICE, "getSdCardPath");
        String path = Answers.text(SERVICE, "getSdCardPath");
        if (path != null && !path.isEmpty()) new File(path).mkdirs();
        return path;
    }

    public boolean checkNetworkAvailable() {
        CallLog.record(SERVICE, "checkNetworkAvailable");
        return Answers.bool(SERVICE, "checkNetworkAvailable");
    }

    public boolean isTabletAvailable() {
        CallLog.record(SERVICE, "isTabletAvailable");
        return Answers.bool(SERVICE, "isTabletAvailable");
    }

    public float densityScale() {
        CallLog.record(SERVICE, "densityScale");
        return Answers.decimal(SERVICE, "densityScale");
    }

    public void newsBlast() {
        CallLog.record(SERVICE, "newsBlast");
    }

    public void refreshDCIM(String path) {
        CallLog.record(SERVICE, "refreshDCIM", path);
    }

    // Counts the files of an asset folder, as the application counts its packaged assets, unless a
    // test scripted the count.
    public int listAssetFiles(String folder) {
        CallLog.record(SERVICE, "listAssetFiles", folder);
        String scripted = Answers.text(SERVICE, "listAssetFiles");
        if (scripted != null && !scripted.isEmpty()) return Answers.integer(SERVICE, "listAssetFiles");
        String assets = System.getProperty("tesso.assets");
        if (assets == null || folder == null) return 0;
        File[] files = new File(assets, folder).listFiles(File::isFile);
        return files == null ? 0 : files.length;
    }

    public void setMultipleTouchEnabled(boolean enabled) {
        CallLog.record(SERVICE, "setMultipleTouchEnabled", enabled);
        Answers.set(SERVICE, "isMultipleTouchEnabled", String.valueOf(enabled));
    }

    public boolean isMultipleTouchEnabled() {
        CallLog.record(SERVICE, "isMultipleTouchEnabled");
        return Answers.bool(SERVICE, "isMultipleTouchEnabled");
    }

    public String getAppVersionString() {
        CallLog.record(SERVICE, "getAppVersionString");
        return Answers.text(SERVICE, "getAppVersionString");
    }

    public native void nativeInit();

    public native void nativeDestroy();

    public native void nativeOnRatingResult();
}
