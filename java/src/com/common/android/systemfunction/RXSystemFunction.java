package com.common.android.systemfunction;

import tesso.standin.Services;
import tesso.standin.SystemFunctionCalls;

/**
 * Stand-in for the application's system-function object: network and device facts, dialogs, mail,
 * the store page and rating, the gallery. Registers itself through nativeInit; a store visit is
 * reported back through nativeOnRatingResult.
 */
public class RXSystemFunction {
    private final SystemFunctionCalls calls = new SystemFunctionCalls(Services.SYSTEM_FUNCTION);

    public RXSystemFunction() {
        Services.register(this);
    }

    public void sendMailByIntent(String subject, String body) {
        calls.record("sendMailByIntent", subject, body);
    }

    public void popAlertDialog(String title, String message) {
        calls.record("popAlertDialog", title, message);
    }

    public void makeToast(String text) {
        calls.record("makeToast", text);
    }

    public void showMoreGame() {
        calls.record("showMoreGame");
    }

    public void showPrivacy() {
        calls.record("showPrivacy");
    }

    public void go2MarketDetail() {
        calls.go2MarketDetail(this::nativeOnRatingResult);
    }

    public void rating() {
        calls.record("rating");
    }

    public void contactUs() {
        calls.record("contactUs");
    }

    public void sendEmailAndAssetPic(String subject, String body, String asset) {
        calls.record("sendEmailAndAssetPic", subject, body, asset);
    }

    public void sendEmailAndFilePic(String subject, String body, String file) {
        calls.record("sendEmailAndFilePic", subject, body, file);
    }

    public String getSdCardPath() {
        return calls.getSdCardPath();
    }

    public boolean checkNetworkAvailable() {
        return calls.bool("checkNetworkAvailable");
    }

    public boolean isTabletAvailable() {
        return calls.bool("isTabletAvailable");
    }

    public float densityScale() {
        return calls.decimal("densityScale");
    }

    public void newsBlast() {
        calls.record("newsBlast");
    }

    public void refreshDCIM(String path) {
        calls.record("refreshDCIM", path);
    }

    public int listAssetFiles(String folder) {
        return calls.listAssetFiles(folder);
    }

    public void setMultipleTouchEnabled(boolean enabled) {
        calls.setMultipleTouchEnabled(enabled);
    }

    public boolean isMultipleTouchEnabled() {
        return calls.bool("isMultipleTouchEnabled");
    }

    public String getAppVersionString() {
        return calls.text("getAppVersionString");
    }

    public native void nativeInit();

    public native void nativeDestroy();

    public native void nativeOnRatingResult();
}
