// The engine's look-up of Java methods by class path, name and signature, as the native utility
// bridge and the other bridges use it. A look-up that fails (no class, no method, wrong signature)
// logs one line, clears the Java exception it raised and answers false or null; it never crashes.
#pragma once

#include <jni.h>

namespace engine::jni {

// A method found by getStaticMethodInfo or getMethodInfo. The class is a local reference of the
// calling thread: delete it (env->DeleteLocalRef) when done.
struct MethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// Finds a static method of a class ("qm/utils/QMUtils"; dots are accepted too) for the calling
// thread, attaching it when needed.
bool getStaticMethodInfo(MethodInfo& info, const char* className, const char* methodName,
                         const char* signature);
// Finds an instance method the same way.
bool getMethodInfo(MethodInfo& info, const char* className, const char* methodName, const char* signature);

// Method ids of a class the caller already holds; null when missing, with the exception cleared and
// nothing logged, so the caller logs its own line (the bridges' registration messages).
jmethodID findMethod(JNIEnv* env, jclass type, const char* name, const char* signature);
jmethodID findStaticMethod(JNIEnv* env, jclass type, const char* name, const char* signature);

// After a call into Java: when it threw, logs one line naming `what` and the exception, clears it
// and answers true.
bool clearException(JNIEnv* env, const char* what);

}  // namespace engine::jni
