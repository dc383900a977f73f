// The native start hook: the engine calls it once when the application side
// starts the native library, before the frame loop runs.
#pragma once

#include <jni.h>

// Logs its name and creates the game's application object, which registers
// itself with the engine and lives until the process ends.
extern "C" JNIEXPORT void tesso_android_app_init(JNIEnv* env);
