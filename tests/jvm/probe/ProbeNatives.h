// Native test exports for the host's own tests, in a shared library of their own: stand-ins for the
// exports the bridges will define, recording what Java sent them. Only the host tests load this
// library into the JVM (instead of the game library), so its export names never clash with the
// bridges'. It uses raw JNI only, like any native side the JVM calls.
#pragma once

#include <jni.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace probe {

// One call of Java_qm_utils_QMUtils_cppcallback.
struct Callback {
    int code = 0;
    std::string text;  // as GetStringUTFChars gave it: modified UTF-8
    int type = 0;
    std::thread::id thread;
};

// A registration through a nativeInit export: the methods it found, in look-up order, and the
// message of the first one missing (as the bridges word it), or empty.
struct Registration {
    std::string service;
    std::vector<std::string> found;
    std::string failure;
};

// Something a service reported (onInfoObtained, nativeNetworkResult), with the thread it came on.
struct Report {
    std::string what;
    int value = 0;
    std::thread::id thread;
};

// The machine the JVM passed to this library's JNI_OnLoad.
JavaVM* loadedBy();

std::vector<Callback> callbacks();
std::vector<Registration> registrations();
std::vector<Report> reports();
// Runs on the thread of every cppcallback, after it is recorded (tests hand it to their engine thread).
void setCallbackHook(std::function<void(const Callback&)> hook);
void reset();

// Calls shareWithImage on the registered share object, as the share bridge does; false when none.
bool share(JNIEnv* env, const std::string& modifiedUtf8Path);

}  // namespace probe
