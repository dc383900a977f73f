// The hook the JVM calls when it loads the game library (System.load): the engine keeps the machine,
// as it does on the device, before any Java code calls an export.
#include <jni.h>

#include "platform/jni/JavaVm.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::jni::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
