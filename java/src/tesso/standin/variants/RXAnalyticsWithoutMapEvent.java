package tesso.standin.variants;

import tesso.standin.AnalyticsCalls;
import tesso.standin.Services;

/**
 * An analytics object that lacks the event with a parameter map, so a registration stops there after
 * the plain event was found. The host binds its natives to the real class's exports.
 */
public class RXAnalyticsWithoutMapEvent {
    public static final String STANDS_FOR = "com/zebrak/library/analyticssdk/RXAnalytics";
    private final AnalyticsCalls calls = new AnalyticsCalls(RXAnalyticsWithoutMapEvent.class.getName());

    public RXAnalyticsWithoutMapEvent() {
        Services.register(this);
    }

    public void sendEvent(String name, String value, String extra) {
        calls.record("sendEvent", name, value, extra);
    }

    public void endSession() {
        calls.record("endSession");
    }

    public void setDebugMode(boolean debug) {
        calls.setDebugMode(debug);
    }

    public boolean getDebugMode() {
        return calls.bool("getDebugMode");
    }

    public native boolean nativeInit();
}
