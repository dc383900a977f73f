/*
 * Keeps the process's JavaVM in one atomic pointer and derives the rest from it. An environment is
 * valid on its own thread only, so it is looked up for each request instead of being stored. The
 * helpers that take no environment fetch one through getJNIEnv() and leave the work to their
 * overloads, which do nothing when it is null.
 */
#include "TessoFramework/CrossPlatformAPI/jni/JNIHelper.h"

#include "TessoFramework/CrossPlatformAPI/jni/JniLog.h"

std::atomic<JavaVM*> JNIHelper::stJavaVM{nullptr};

namespace {

// Detaches, when the thread ends, a thread that getJNIEnv attached, so a native thread never ends
// while still attached (the machine would keep a dead thread's Java side alive).
struct AttachedHere {
    // Stays null on threads that were attached elsewhere, Java's own among them, so the destructor
    // leaves those attached.
    JavaVM* vm = nullptr;
    ~AttachedHere() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedHere tAttachedHere;

}  // namespace

JNIHelper* JNIHelper::getInstance() {
    static JNIHelper* instance = new JNIHelper();
    return instance;
}

JNIHelper::~JNIHelper() { stJavaVM.store(nullptr); }

void JNIHelper::init(JNIEnv* env) {
    JavaVM* vm = nullptr;
    // On failure a machine stored earlier stays in place.
    if (!env || env->GetJavaVM(&vm) != JNI_OK || !vm) {
        jniLog("get JavaVM Failed!");
        return;
    }
    stJavaVM.store(vm);
}

JNIEnv* JNIHelper::getJNIEnv() {
    JavaVM* vm = stJavaVM.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    // An already attached thread returns here, before tAttachedHere is touched; only an attachment
    // made below is undone at thread end.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("NativeThread"), nullptr};
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    tAttachedHere.vm = vm;
    return env;
}

jobject JNIHelper::makeGlobalRef(jobject object) { return makeGlobalRef(getJNIEnv(), object); }

jobject JNIHelper::makeGlobalRef(JNIEnv* env, jobject object) {
    if (!env || !object) return nullptr;
    jobject global = env->NewGlobalRef(object);
    // The caller must not use its local reference after this, even when null comes back.
    env->DeleteLocalRef(object);
    return global;
}

void JNIHelper::deleteGlobalRef(jobject object) { deleteGlobalRef(getJNIEnv(), object); }

void JNIHelper::deleteGlobalRef(JNIEnv* env, jobject object) {
    if (env && object) env->DeleteGlobalRef(object);
}

jobject JNIHelper::getJObject(jclass type) {
    JNIEnv* env = getJNIEnv();
    if (!env || !type) return nullptr;
    jobject object = env->AllocObject(type);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        jniLog("JNIHelper: could not allocate an object");
        return nullptr;
    }
    return makeGlobalRef(env, object);
}

jclass JNIHelper::getJClass(const char* /*name*/) { return nullptr; }

jobject JNIHelper::getJObject(const char* name) { return getJObject(getJClass(name)); }
