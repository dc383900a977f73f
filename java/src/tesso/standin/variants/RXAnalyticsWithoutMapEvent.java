package tesso.standin.variants;

import tesso.standin.Answers;
import tesso.standin.CallLog;
import tesso.standin.Services;

/**
 * An analytics object that lacks the event with a parameter map, so a registration stops there after
 * the plain event was found. The host binds its natives to the real class's exports.
 */
public class RXAnalyticsWithoutMapEvent {
    public static final String STANDS_FOR = "com/zebrak/library/analyticssdk/RXAnalytics";
    private static final String SERVICE = RXAnalyticsWithoutMapEvent.class.getName();

    public RXAnalyticsWithoutMapEvent() {
        Services.register(this);
    }

    public void sendEvent(String name, String value, String extra) {
        CallLog.record(SERVICE, "sendEvent", name, value, extra);
    }

    public void endSession() {
        CallLog.record(SERVICE, "endSession");
    }

    public void setDebugMode(boolean debug) {
        CallLog.record(SERVICE, "setDebugMode", debug);
    }

    public boolean getDebugMode() {
        CallLog.record(SERVICE, "getDebugMode");
        return Answers.bool(Services.ANALYTICS, "getDebugMode");
    }

    public native boolean nativeInit();
}
