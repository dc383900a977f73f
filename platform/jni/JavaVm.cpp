/*
 * Keeps one process-wide machine pointer and hands each thread its own environment. env() asks the
 * machine at each call, attaches the thread only when it is detached, and marks that thread so
 * that its end detaches it again. Until setJavaVM() has stored a machine, env() answers null.
 */
#include "platform/jni/JavaVm.h"

#include <atomic>

#include "platform/core/Log.h"

namespace engine::jni {
namespace {

std::atomic<JavaVM*> gVm{nullptr};
std::atomic<bool> gReportedNoVm{false};

// Detaches a thread that env() attached, when the thread ends. Threads the JVM made, or that
// attached themselves, are left alone.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread tAttached;

}  // namespace

void setJavaVM(JavaVM* vm) { gVm.store(vm); }

JavaVM* javaVM() { return gVm.load(); }

JNIEnv* env() {
    JavaVM* vm = gVm.load();
    if (!vm) {
        // exchange() returns the old value, so a single thread logs this even when several arrive
        // together.
        if (!gReportedNoVm.exchange(true)) engine::log("jni: no Java VM, calls to the Java side do nothing");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) {
        engine::log("jni: GetEnv failed (%d)", static_cast<int>(state));
        return nullptr;
    }
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("engine-native"), nullptr};
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        engine::log("jni: could not attach the thread to the Java VM");
        return nullptr;
    }
    // Set only after a successful attach; otherwise the destructor would detach a thread that was
    // attached elsewhere.
    tAttached.vm = vm;
    return env;
}

}  // namespace engine::jni
