// The native methods of the application side's qm.utils.QMUtils. The application calls them on
// the engine thread.
#include <jni.h>

#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "platform/jni/JniString.h"

extern "C" {

JNIEXPORT void JNICALL Java_qm_utils_QMUtils_cppcallback(JNIEnv* env, jclass, jint code, jstring text, jint type) {
    // The text is copied out of Java first; the bridge keeps its own copies from here on.
    QMUtils::onJavaCallback(code, engine::jni::toStdString(env, text), type);
}

JNIEXPORT jstring JNICALL Java_qm_utils_QMUtils_javaActionRetString(JNIEnv* env, jclass, jint) {
    return engine::jni::newString(env, std::string());
}

}  // extern "C"
