package tesso.standin;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.HashMap;
import java.util.Map;

/**
 * The application's service objects: the current instance of each stand-in class, and the start-up
 * that creates them and calls their native init, as the application does when it starts.
 */
public final class Services {
    public static final String QMUTILS = "qm.utils.QMUtils";
    public static final String SYSTEM_FUNCTION = "com.common.android.systemfunction.RXSystemFunction";
    public static final String UMBO_ADS = "com.zebrak.library.umbo.ads.YRAdsManager";
    public static final String PELMA_ADS = "com.zebrak.libpelma.ads.YRAdsManager";
    public static final String DEVICE_INFO = "com.zebrak.device.YRDeviceInfoManager";
    public static final String SOCIAL_NETWORK = "com.common.android.social_network.SocialNetworkCenter";
    public static final String ANALYTICS = "com.zebrak.library.analyticssdk.RXAnalytics";

    /** The service objects in the order the application creates and registers them. */
    public static final String[] START_ORDER = {
        SYSTEM_FUNCTION, UMBO_ADS, PELMA_ADS, DEVICE_INFO, SOCIAL_NETWORK, ANALYTICS,
    };

    private static final Map<String, Object> instances = new HashMap<>();

    private Services() {}

    /** Called by each stand-in's constructor: the newest object of a class is the one helpers use. */
    public static synchronized void register(Object service) {
        instances.put(service.getClass().getName(), service);
    }

    public static synchronized Object current(String className) {
        return instances.get(className);
    }

    public static synchronized void forgetAll() {
        instances.clear();
    }

    public static Object create(String className) throws Exception {
        return Class.forName(className).getDeclaredConstructor().newInstance();
    }

    /** Calls the class's native init ("nativeInit", or "navtiveInit" as the ad managers spell it). */
    public static String init(String className) throws Throwable {
        return Exports.call(className, initMethod(Class.forName(className)), new String[0]);
    }

    /**
     * Creates every service object and calls its native init, in START_ORDER. Returns how many
     * registrations ran; a missing export is reported on stderr and the start goes on.
     */
    public static int startAll() {
        int ran = 0;
        for (String className : START_ORDER) {
            try {
                create(className);
                init(className);
                ran++;
            } catch (Throwable t) {
                System.err.println("standin: " + className + " not registered: " + t);
            }
        }
        return ran;
    }

    static String initMethod(Class<?> type) {
        for (Method m : type.getDeclaredMethods()) {
            if (Modifier.isNative(m.getModifiers())
                    && (m.getName().equals("nativeInit") || m.getName().equals("navtiveInit"))) {
                return m.getName();
            }
        }
        throw new IllegalArgumentException(type.getName() + " has no native init");
    }
}
