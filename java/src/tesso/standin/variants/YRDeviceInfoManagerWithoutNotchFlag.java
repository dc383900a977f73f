package tesso.standin.variants;

import tesso.standin.Recorder;
import tesso.standin.Services;

/**
 * A device-information object that lacks isNotchObtained, so a registration stops there after
 * getNotchHeight was found. The host binds its natives to the real class's exports.
 */
public class YRDeviceInfoManagerWithoutNotchFlag {
    public static final String STANDS_FOR = "com/zebrak/device/YRDeviceInfoManager";
    private final Recorder calls =
            new Recorder(YRDeviceInfoManagerWithoutNotchFlag.class.getName(), Services.DEVICE_INFO);

    public YRDeviceInfoManagerWithoutNotchFlag() {
        Services.register(this);
    }

    public int getNotchHeight() {
        return calls.integer("getNotchHeight");
    }

    public native boolean nativeInit();

    public native void onInfoObtained();
}
