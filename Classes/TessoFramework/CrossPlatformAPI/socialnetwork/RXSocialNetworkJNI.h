// The bridge to the application's share service, which registers itself through
// Java_com_common_android_social_1network_SocialNetworkCenter_nativeInit and reports a share's
// result through ..._nativeNetworkResult, on a thread of its own.
#pragma once

#include <jni.h>

#include <string>

#include "TessoFramework/CrossPlatformAPI/jni/JavaServiceObject.h"

class RXSocialNetworkJNI {
public:
    static RXSocialNetworkJNI* getInstance();

    bool init(JNIEnv* env, jobject object);
    void shareWithImage(const std::string& path);
    // From any thread: the screen's callback runs with the result on the engine thread.
    void onNetworkResult(int result);

    // Forgets the registered object (tests).
    void resetForTesting();

private:
    RXSocialNetworkJNI() = default;

    JavaServiceObject _service;
    jmethodID shareWithImageMethod = nullptr;
};
