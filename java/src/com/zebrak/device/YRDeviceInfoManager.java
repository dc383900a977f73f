package com.zebrak.device;

import tesso.standin.Answers;
import tesso.standin.CallLog;
import tesso.standin.Services;

/** Stand-in for the application's device-information object, which measures the display notch. */
public class YRDeviceInfoManager {
    private static final String SERVICE = Services.DEVICE_INFO;

    public YRDeviceInfoManager() {
        Services.register(this);
    }

    public int getNotchHeight() {
        CallLog.record(SERVICE, "getNotchHeight");
        return Answers.integer(SERVICE, "getNotchHeight");
    }

    public boolean isNotchObtained() {
        CallLog.record(SERVICE, "isNotchObtained");
        return Answers.bool(SERVICE, "isNotchObtained");
    }

    public native boolean nativeInit();

    public native void onInfoObtained();
}
