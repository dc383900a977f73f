// The native methods of both application-side ads manager classes, one set per ads SDK, all
// forwarding to the one RXAdsManagerJNI. They may be called on any Java thread.
#include <jni.h>

#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManagerJNI.h"
#include "platform/jni/JniString.h"

// Pastes PREFIX in front of each method name to form the symbol the Java VM looks up for a native
// method, so PREFIX must end in an underscore and the names, navtiveInit included, must match the
// Java declarations letter for letter. navtiveInit returns void: a failed registration shows up in
// the log and is not reported to Java. The jstring arguments are turned into std::string before
// forwarding, because a jstring and its JNIEnv may not be carried over to the engine thread.
#define TESSO_ADS_EXPORTS(PREFIX)                                                                        \
    JNIEXPORT void JNICALL PREFIX##navtiveInit(JNIEnv* env, jobject object) {                            \
        RXAdsManagerJNI::getInstance()->init(env, object);                                               \
    }                                                                                                    \
    JNIEXPORT void JNICALL PREFIX##onAdsLoaded(JNIEnv*, jobject, jint kind) {                            \
        RXAdsManagerJNI::getInstance()->onAdsLoaded(kind);                                               \
    }                                                                                                    \
    JNIEXPORT void JNICALL PREFIX##onAdsClicked(JNIEnv*, jobject, jint kind) {                           \
        RXAdsManagerJNI::getInstance()->onAdsClicked(kind);                                              \
    }                                                                                                    \
    JNIEXPORT void JNICALL PREFIX##onAdsFailed(JNIEnv* env, jobject, jint kind, jstring message) {       \
        RXAdsManagerJNI::getInstance()->onAdsLoadFailed(kind, engine::jni::toStdString(env, message));   \
    }                                                                                                    \
    JNIEXPORT void JNICALL PREFIX##onAdsExpanded(JNIEnv*, jobject, jint kind) {                          \
        RXAdsManagerJNI::getInstance()->onAdsExpanded(kind);                                             \
    }                                                                                                    \
    JNIEXPORT void JNICALL PREFIX##onAdsCollapsed(JNIEnv*, jobject, jint kind) {                         \
        RXAdsManagerJNI::getInstance()->onAdsCollapsed(kind);                                            \
    }                                                                                                    \
    JNIEXPORT void JNICALL PREFIX##onAdsRewarded(JNIEnv* env, jobject, jstring key, jint amount,         \
                                                 jboolean skipped) {                                     \
        RXAdsManagerJNI::getInstance()->onAdsRewarded(engine::jni::toStdString(env, key), amount,        \
                                                      skipped == JNI_TRUE);                              \
    }

extern "C" {

// Both expansions sit inside extern "C", as C++ name mangling would hide the symbols from the VM.
// Both sets reach the same object, so an event does not tell which class sent it.
TESSO_ADS_EXPORTS(Java_com_zebrak_library_umbo_ads_YRAdsManager_)
TESSO_ADS_EXPORTS(Java_com_zebrak_libpelma_ads_YRAdsManager_)

JNIEXPORT void JNICALL Java_com_zebrak_libpelma_ads_YRAdsManager_onExitCallback(JNIEnv*, jobject, jboolean exit) {
    // Written out by hand because the macro has no exit method; only this class reports an exit
    // answer.
    RXAdsManagerJNI::getInstance()->onExitCallback(exit == JNI_TRUE);
}

}  // extern "C"
