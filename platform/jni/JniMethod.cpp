/*
 * Resolves Java classes and methods to JNI handles and turns Java exceptions into log lines. Both
 * MethodInfo look-ups share lookUp(), which gets the thread's environment itself, while
 * findMethod() and findStaticMethod() work on an environment and class the caller supplies. A
 * failed look-up clears the pending exception, because most JNI calls are not allowed while one is
 * pending.
 */
#include "platform/jni/JniMethod.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/jni/JavaVm.h"
#include "platform/jni/JniString.h"

namespace engine::jni {
namespace {

// Needs the exception already cleared, since it calls into Java itself, and leaves none pending:
// when toString() throws, that second exception is cleared and the text stays "(unknown)".
std::string describeException(JNIEnv* env, jthrowable error) {
    jclass throwable = env->FindClass("java/lang/Throwable");
    if (!throwable) {
        env->ExceptionClear();
        return "(unknown)";
    }
    jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
    std::string text = "(unknown)";
    if (toString) {
        auto description = static_cast<jstring>(env->CallObjectMethod(error, toString));
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else {
            text = toStdString(env, description);
        }
        env->DeleteLocalRef(description);
    } else {
        env->ExceptionClear();
    }
    env->DeleteLocalRef(throwable);
    return text;
}

bool lookUp(MethodInfo& info, const char* className, const char* methodName, const char* signature,
            bool isStatic) {
    // Reset first, so a failed look-up leaves null handles and no class reference to delete.
    info = MethodInfo{};
    if (!className || !methodName || !signature) {
        engine::log("jni: method look-up without a class, name or signature");
        return false;
    }
    JNIEnv* env = jni::env();
    if (!env) return false;
    std::string path(className);
    // FindClass wants slashes: a.b.C becomes a/b/C.
    for (char& c : path) {
        if (c == '.') c = '/';
    }
    jclass type = env->FindClass(path.c_str());
    if (!type) {
        env->ExceptionClear();
        engine::log("jni: class %s not found (looking up %s%s)", path.c_str(), methodName, signature);
        return false;
    }
    jmethodID method = isStatic ? env->GetStaticMethodID(type, methodName, signature)
                                : env->GetMethodID(type, methodName, signature);
    if (!method) {
        env->ExceptionClear();
        engine::log("jni: %s method %s.%s%s not found", isStatic ? "static" : "instance", path.c_str(),
                    methodName, signature);
        // The caller gets no reference on failure, so it is released here; on a thread attached by
        // env() it could otherwise stay until the thread detaches.
        env->DeleteLocalRef(type);
        return false;
    }
    // The environment is valid on this thread alone, so a filled MethodInfo must not be used on
    // another.
    info.env = env;
    info.classID = type;
    info.methodID = method;
    return true;
}

}  // namespace

bool getStaticMethodInfo(MethodInfo& info, const char* className, const char* methodName,
                         const char* signature) {
    return lookUp(info, className, methodName, signature, true);
}

bool getMethodInfo(MethodInfo& info, const char* className, const char* methodName, const char* signature) {
    return lookUp(info, className, methodName, signature, false);
}

jmethodID findMethod(JNIEnv* env, jclass type, const char* name, const char* signature) {
    if (!env || !type || !name || !signature) return nullptr;
    jmethodID method = env->GetMethodID(type, name, signature);
    if (!method) env->ExceptionClear();
    return method;
}

jmethodID findStaticMethod(JNIEnv* env, jclass type, const char* name, const char* signature) {
    if (!env || !type || !name || !signature) return nullptr;
    jmethodID method = env->GetStaticMethodID(type, name, signature);
    if (!method) env->ExceptionClear();
    return method;
}

bool clearException(JNIEnv* env, const char* what) {
    if (!env || !env->ExceptionCheck()) return false;
    // Take the reference before clearing, which forgets the exception, and clear before
    // describing, which makes JNI calls.
    jthrowable error = env->ExceptionOccurred();
    env->ExceptionClear();
    engine::log("jni: %s threw %s", what ? what : "a Java call", describeException(env, error).c_str());
    env->DeleteLocalRef(error);
    return true;
}

}  // namespace engine::jni
