// The bridge to the application's analytics object, which registers itself through
// Java_com_zebrak_library_analyticssdk_RXAnalytics_nativeInit. Until then every call does nothing
// and getDebugMode() answers false.
#pragma once

#include <jni.h>

#include <map>
#include <string>

#include "TessoFramework/CrossPlatformAPI/jni/JavaServiceObject.h"

class AnalyticsJNI {
public:
    static AnalyticsJNI* getInstance();

    bool init(JNIEnv* env, jobject object);

    void sendEvent(const std::string& eventName, const std::string& value);
    // Parameters are put into a java.util.HashMap in ascending key order.
    void sendEvent(const std::string& eventName, const std::string& value,
                   const std::map<std::string, std::string>& parameters);
    void sendAdjustEvent(const std::string& token);
    void setDebugMode(bool debug);
    bool getDebugMode();
    void endSession();

    // Forgets the registered object (tests).
    void resetForTesting();

private:
    AnalyticsJNI() = default;

    JavaServiceObject _service;
    jmethodID sendEventMethod = nullptr;
    jmethodID sendEventWithMapMethod = nullptr;
    jmethodID endSessionMethod = nullptr;
    jmethodID setDebugModeMethod = nullptr;
    jmethodID getDebugModeMethod = nullptr;
};
