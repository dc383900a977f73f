/*
 * Turns the short-lived references of a registration call into global ones that outlive it, and
 * finds method ids on the class it holds. bind() has to succeed before bindMethods(), which looks
 * everything up on _javaClass.
 */
#include "TessoFramework/CrossPlatformAPI/jni/JavaServiceObject.h"

#include "TessoFramework/CrossPlatformAPI/jni/JNIHelper.h"
#include "TessoFramework/CrossPlatformAPI/jni/JniLog.h"
#include "platform/jni/JniMethod.h"

bool JavaServiceObject::bind(JNIEnv* env, jobject object, const char* noClassLine, const char* noObjectLine) {
    JNIHelper::getInstance()->init(env);
    // Comes after init(), because deleting the old references needs an environment from the stored
    // machine. A bind that fails below therefore does not bring the previous object back.
    release();
    jclass type = (env && object) ? env->GetObjectClass(object) : nullptr;
    if (!type) {
        jniLog(noClassLine);
        return false;
    }
    _javaClass = static_cast<jclass>(JNIHelper::makeGlobalRef(env, type));
    // The object is the native method's own argument: a new global reference, the local one kept.
    _javaObject = env->NewGlobalRef(object);
    if (!_javaObject) {
        jniLog(noObjectLine);
        return false;
    }
    return true;
}

bool JavaServiceObject::bindMethods(JNIEnv* env, const std::vector<JavaMethodSpec>& methods) {
    for (const JavaMethodSpec& method : methods) *method.slot = nullptr;
    for (const JavaMethodSpec& method : methods) {
        *method.slot = engine::jni::findMethod(env, _javaClass, method.name, method.signature);
        if (!*method.slot) {
            jniLog(method.missingLine);
            return false;
        }
    }
    return true;
}

void JavaServiceObject::release() {
    // With nothing held there is no need for an environment, whose look-up could attach the
    // thread.
    if (!_javaClass && !_javaObject) return;
    JNIEnv* env = JNIHelper::getJNIEnv();
    JNIHelper::deleteGlobalRef(env, _javaObject);
    JNIHelper::deleteGlobalRef(env, _javaClass);
    _javaClass = nullptr;
    _javaObject = nullptr;
}
