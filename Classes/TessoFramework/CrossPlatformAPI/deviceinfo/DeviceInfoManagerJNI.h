// The bridge to the application's device-information object, which registers itself through
// Java_com_zebrak_device_YRDeviceInfoManager_nativeInit and reports the notch measurement through
// ..._onInfoObtained. The report may come on any Java thread; the callback runs on the engine thread.
#pragma once

#include <jni.h>

#include <functional>

#include "TessoFramework/CrossPlatformAPI/jni/JavaServiceObject.h"

class DeviceInfoManagerJNI {
public:
    static DeviceInfoManagerJNI* getInstance();

    bool init(JNIEnv* env, jobject object);
    // Notch height in screen pixels; 0 until registered.
    int getNotchHeight();
    bool isNotchObtained();
    void setNotchObtainCallback(std::function<void()> callback);
    // The application side's report: the callback runs on the engine thread's next frame (every report).
    void onNotchInfoObtained();

    // Forgets the registered object and the callback (tests).
    void resetForTesting();

private:
    DeviceInfoManagerJNI() = default;

    JavaServiceObject _service;
    jmethodID getNotchHeightMethod = nullptr;
    jmethodID isNotchObtainedMethod = nullptr;
    std::function<void()> notchObtainCallback;
};
