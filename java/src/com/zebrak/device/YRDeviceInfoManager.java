package com.zebrak.device;

import tesso.standin.Recorder;
import tesso.standin.Services;

/** Stand-in for the application's device-information object, which measures the display notch. */
public class YRDeviceInfoManager {
    private final Recorder calls = new Recorder(Services.DEVICE_INFO, Services.DEVICE_INFO);

    public YRDeviceInfoManager() {
        Services.register(this);
    }

    public int getNotchHeight() {
        return calls.integer("getNotchHeight");
    }

    public boolean isNotchObtained() {
        return calls.bool("isNotchObtained");
    }

    public native boolean nativeInit();

    public native void onInfoObtained();
}
