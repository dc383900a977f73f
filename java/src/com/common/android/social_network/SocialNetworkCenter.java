package com.common.android.social_network;

import tesso.standin.PendingReports;
import tesso.standin.Recorder;
import tesso.standin.Services;

/**
 * Stand-in for the application's share service. A share is reported back through nativeNetworkResult
 * from the service's own thread, as a share sheet reports on a device.
 */
public class SocialNetworkCenter {
    private final Recorder calls = new Recorder(Services.SOCIAL_NETWORK, Services.SOCIAL_NETWORK);

    public SocialNetworkCenter() {
        Services.register(this);
    }

    public void shareWithImage(String path) {
        calls.record("shareWithImage", path);
        String answer = calls.answer("shareResult");
        final int result;
        try {
            result = Integer.parseInt(answer == null ? "" : answer.trim());
        } catch (NumberFormatException e) {
            return;  // "none": the share never reports
        }
        PendingReports.add("nativeNetworkResult " + result, true, () -> nativeNetworkResult(result));
    }

    public native boolean nativeInit();

    public native void nativeNetworkResult(int result);
}
