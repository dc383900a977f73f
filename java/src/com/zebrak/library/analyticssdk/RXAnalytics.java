package com.zebrak.library.analyticssdk;

import java.util.HashMap;
import tesso.standin.Answers;
import tesso.standin.CallLog;
import tesso.standin.Services;

/** Stand-in for the application's analytics object: named events, with or without parameters. */
public class RXAnalytics {
    private static final String SERVICE = Services.ANALYTICS;

    public RXAnalytics() {
        Services.register(this);
    }

    public void sendEvent(String name, String value, String extra) {
        CallLog.record(SERVICE, "sendEvent", name, value, extra);
    }

    public void sendEvent(String name, String value, HashMap<String, String> parameters) {
        CallLog.record(SERVICE, "sendEvent", name, value, parameters);
    }

    public void endSession() {
        CallLog.record(SERVICE, "endSession");
    }

    public void setDebugMode(boolean debug) {
        CallLog.record(SERVICE, "setDebugMode", debug);
        Answers.set(SERVICE, "getDebugMode", String.valueOf(debug));
    }

    public boolean getDebugMode() {
        CallLog.record(SERVICE, "getDebugMode");
        return Answers.bool(SERVICE, "getDebugMode");
    }

    public native boolean nativeInit();
}
