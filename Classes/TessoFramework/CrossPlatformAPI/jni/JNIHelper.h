// The bridges' own access to the Java virtual machine. Each bridge's registration hands its
// environment to init(), which keeps the machine; afterwards any thread gets its environment from
// getJNIEnv() and the bridges keep their application-side objects as global references made here.
#pragma once

#include <jni.h>

#include <atomic>

class JNIHelper {
public:
    static JNIHelper* getInstance();
    virtual ~JNIHelper();
    // Keeps the machine of the environment; logs "get JavaVM Failed!" when it has none.
    virtual void init(JNIEnv* env);

    // The calling thread's environment, attaching the thread ("NativeThread", JNI 1.6) when needed;
    // null before any init or when attaching fails. A thread attached here is detached when it ends.
    static JNIEnv* getJNIEnv();

    // A global reference to the object, deleting the local one; null for a null object.
    static jobject makeGlobalRef(jobject object);
    static jobject makeGlobalRef(JNIEnv* env, jobject object);
    // Deletes a global reference; null is ignored.
    static void deleteGlobalRef(jobject object);
    static void deleteGlobalRef(JNIEnv* env, jobject object);

    // A new object of the class without running a constructor, as a global reference; null for a
    // null class.
    static jobject getJObject(jclass type);
    // Named class look-up is not offered (the bridges take the class from their object): null.
    static jclass getJClass(const char* name);
    static jobject getJObject(const char* name);

    static std::atomic<JavaVM*> stJavaVM;

private:
    JNIHelper() = default;
};
