// The engine's access to the Java virtual machine, as the device's engine has it: the game library's
// JNI_OnLoad stores the machine, and any thread then gets its environment here. Used by the engine's
// method look-up (JniMethod.h) and by the bridges. Without a machine every call answers null, so the
// game runs on with no Java side.
#pragma once

#include <jni.h>

namespace engine::jni {

// Stores the machine (JNI_OnLoad does this when the JVM loads the game library).
void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

// The calling thread's environment, attaching the thread (as a daemon named "engine-native") when it
// is not attached yet; a thread attached here is detached when it ends. Null without a machine or
// when attaching fails (one log line the first time).
JNIEnv* env();

}  // namespace engine::jni
