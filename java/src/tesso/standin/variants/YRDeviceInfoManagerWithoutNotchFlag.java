package tesso.standin.variants;

import tesso.standin.Answers;
import tesso.standin.CallLog;
import tesso.standin.Services;

/**
 * A device-information object that lacks isNotchObtained, so a registration stops there after
 * getNotchHeight was found. The host binds its natives to the real class's exports.
 */
public class YRDeviceInfoManagerWithoutNotchFlag {
    public static final String STANDS_FOR = "com/zebrak/device/YRDeviceInfoManager";
    private static final String SERVICE = YRDeviceInfoManagerWithoutNotchFlag.class.getName();

    public YRDeviceInfoManagerWithoutNotchFlag() {
        Services.register(this);
    }

    public int getNotchHeight() {
        CallLog.record(SERVICE, "getNotchHeight");
        return Answers.integer(Services.DEVICE_INFO, "getNotchHeight");
    }

    public native boolean nativeInit();

    public native void onInfoObtained();
}
