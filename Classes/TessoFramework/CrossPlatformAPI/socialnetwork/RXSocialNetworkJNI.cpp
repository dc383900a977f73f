/*
 * Links the Java share service with RXSocialNetwork in both directions. nativeInit has to come
 * first, as it binds the Java object and finds its method; until then shareWithImage does nothing.
 * Results return through nativeNetworkResult and are handed to the engine thread.
 */
#include "TessoFramework/CrossPlatformAPI/socialnetwork/RXSocialNetworkJNI.h"

#include "TessoFramework/CrossPlatformAPI/jni/EngineThread.h"
#include "TessoFramework/CrossPlatformAPI/jni/JNIHelper.h"
#include "TessoFramework/CrossPlatformAPI/jni/JavaText.h"
#include "TessoFramework/CrossPlatformAPI/jni/JniLog.h"
#include "TessoFramework/CrossPlatformAPI/socialnetwork/RXSocialNetwork.h"
#include "platform/jni/JniMethod.h"

RXSocialNetworkJNI* RXSocialNetworkJNI::getInstance() {
    static RXSocialNetworkJNI* instance = new RXSocialNetworkJNI();
    return instance;
}

bool RXSocialNetworkJNI::init(JNIEnv* env, jobject object) {
    // The object must be bound before its methods are looked up; a failure of either reaches Java
    // as JNI_FALSE.
    if (!_service.bind(env, object, "initial JNI SocialNetwork class Failed!", "Cache JNI jobject Java Failed!")) {
        return false;
    }
    return _service.bindMethods(env, {
        {&shareWithImageMethod, "shareWithImage", "(Ljava/lang/String;)V",
         "JNI get Java method shareWithImage(String) Failed!"},
    });
}

void RXSocialNetworkJNI::shareWithImage(const std::string& path) {
    if (!_service.javaObject() || !shareWithImageMethod) return;
    JNIEnv* env = JNIHelper::getJNIEnv();
    if (!env) return;
    JavaText text(env, path);
    env->CallVoidMethod(_service.javaObject(), shareWithImageMethod, text.get());
    engine::jni::clearException(env, "SocialNetworkCenter.shareWithImage");
}

void RXSocialNetworkJNI::onNetworkResult(int result) {
    jniLog("RXSocialNetworkJNI::onNetworkResult");
    // The screen's handler touches nodes and was set on the engine thread: read and run it there.
    runOnEngineThread(
        [result] {
            // Fetched when the task runs, not when the result arrives, so a screen that has since
            // set an empty handler is not called. The copy lets a handler replace itself while it
            // runs.
            const RXSocialNetwork::ResultCallback callback = RXSocialNetwork::getInstance()->getOnSocialNeworkResult();
            if (!callback) return;
            callback(result);
            jniLog("RXSocialNetworkJNI::onNetworkResult");
        },
        "RXSocialNetworkJNI::onNetworkResult");
}

void RXSocialNetworkJNI::resetForTesting() {
    _service.release();
    // Forgotten together with the object it was looked up for, so that shareWithImage returns
    // early until the next init.
    shareWithImageMethod = nullptr;
}

// In JNI names "_1" stands for an underscore in the Java package; the name must match for Java to
// find the function.
extern "C" JNIEXPORT jboolean JNICALL
Java_com_common_android_social_1network_SocialNetworkCenter_nativeInit(JNIEnv* env, jobject object) {
    return RXSocialNetworkJNI::getInstance()->init(env, object) ? JNI_TRUE : JNI_FALSE;
}

extern "C" JNIEXPORT void JNICALL
Java_com_common_android_social_1network_SocialNetworkCenter_nativeNetworkResult(JNIEnv*, jobject, jint result) {
    RXSocialNetworkJNI::getInstance()->onNetworkResult(static_cast<int>(result));
}
