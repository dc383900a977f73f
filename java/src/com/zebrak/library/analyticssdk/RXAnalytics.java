package com.zebrak.library.analyticssdk;

import java.util.HashMap;
import tesso.standin.AnalyticsCalls;
import tesso.standin.Services;

/** Stand-in for the application's analytics object: named events, with or without parameters. */
public class RXAnalytics {
    private final AnalyticsCalls calls = new AnalyticsCalls(Services.ANALYTICS);

    public RXAnalytics() {
        Services.register(this);
    }

    public void sendEvent(String name, String value, String extra) {
        calls.record("sendEvent", name, value, extra);
    }

    public void sendEvent(String name, String value, HashMap<String, String> parameters) {
        calls.record("sendEvent", name, value, parameters);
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
