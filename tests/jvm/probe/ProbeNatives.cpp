/*
 * Keeps what the exported JNI functions receive in lists behind one mutex, and hands tests copies
 * of those lists, so a test can read while Java threads still report. The two nativeInit exports
 * also keep the Java object and a method ID, which onInfoObtained and share later use to call back
 * into Java. The mutex is not recursive, so it is released before a hook or a Java method runs.
 */
#include "ProbeNatives.h"

#include <mutex>

namespace probe {
namespace {

std::mutex gMutex;
JavaVM* gLoadedBy = nullptr;
std::vector<Callback> gCallbacks;
std::vector<Registration> gRegistrations;
std::vector<Report> gReports;
std::function<void(const Callback&)> gHook;

// Each object is a global reference paired with a method ID from its class; the pair is replaced
// together under gMutex. A null ID means the look-up failed.
jobject gDeviceInfo = nullptr;
jmethodID gGetNotchHeight = nullptr;
jobject gSocial = nullptr;
jmethodID gShareWithImage = nullptr;

// A null string gives empty text. The length is counted in modified UTF-8 bytes, not characters,
// matching the buffer, which must be released after copying.
std::string copyText(JNIEnv* env, jstring text) {
    if (!text) return std::string();
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return std::string();
    std::string out(chars, static_cast<size_t>(env->GetStringUTFLength(text)));
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

struct Lookup {
    const char* name;
    const char* signature;
    const char* failure;
};

// The bridges' registration pattern: the object's class, then each method in order, stopping at
// the first one missing (its NoSuchMethodError cleared).
Registration registerObject(JNIEnv* env, jobject object, const char* service, const std::vector<Lookup>& lookups,
                            std::vector<jmethodID>& ids) {
    // ids grows in step with found, so ids[0] belongs to the first look-up. If getNotchHeight
    // exists but isNotchObtained does not, found holds one name, ids one entry, and failure the
    // second message.
    Registration registration{service, {}, {}};
    jclass type = env->GetObjectClass(object);
    for (const Lookup& lookup : lookups) {
        jmethodID id = env->GetMethodID(type, lookup.name, lookup.signature);
        if (!id) {
            // With the error still pending, the JNI calls that follow would not be allowed.
            env->ExceptionClear();
            registration.failure = lookup.failure;
            break;
        }
        registration.found.push_back(lookup.name);
        ids.push_back(id);
    }
    env->DeleteLocalRef(type);
    return registration;
}

// Takes gMutex itself, so callers must not hold it.
void addReport(const char* what, int value) {
    std::lock_guard<std::mutex> lock(gMutex);
    gReports.push_back(Report{what, value, std::this_thread::get_id()});
}

}  // namespace

JavaVM* loadedBy() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gLoadedBy;
}

std::vector<Callback> callbacks() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gCallbacks;
}

std::vector<Registration> registrations() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gRegistrations;
}

std::vector<Report> reports() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gReports;
}

void setCallbackHook(std::function<void(const Callback&)> hook) {
    std::lock_guard<std::mutex> lock(gMutex);
    gHook = std::move(hook);
}

// Clears the recordings and the hook only. The machine and the registered objects stay, because
// JNI_OnLoad does not run again for a library that is already loaded.
void reset() {
    std::lock_guard<std::mutex> lock(gMutex);
    gCallbacks.clear();
    gRegistrations.clear();
    gReports.clear();
    gHook = nullptr;
}

bool share(JNIEnv* env, const std::string& modifiedUtf8Path) {
    jobject social;
    jmethodID method;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        social = gSocial;
        method = gShareWithImage;
    }
    if (!social || !method) return false;
    jstring path = env->NewStringUTF(modifiedUtf8Path.c_str());
    env->CallVoidMethod(social, method, path);
    const bool threw = env->ExceptionCheck();
    // An exception thrown by the Java method becomes a false result, leaving the thread free for
    // further JNI calls.
    if (threw) env->ExceptionClear();
    env->DeleteLocalRef(path);
    return !threw;
}

}  // namespace probe

using namespace probe;

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    std::lock_guard<std::mutex> lock(gMutex);
    gLoadedBy = vm;
    // The JVM refuses to load a library whose JNI_OnLoad returns a version it does not support.
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_qm_utils_QMUtils_cppcallback(JNIEnv* env, jclass, jint code, jstring text, jint type) {
    Callback callback{code, copyText(env, text), type, std::this_thread::get_id()};
    std::function<void(const Callback&)> hook;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        gCallbacks.push_back(callback);
        hook = gHook;
    }
    // Called on the copy with the lock released, so a hook may call callbacks() or
    // setCallbackHook() without deadlocking.
    if (hook) hook(callback);
}

JNIEXPORT jstring JNICALL Java_qm_utils_QMUtils_javaActionRetString(JNIEnv* env, jclass, jint code) {
    // Code 52 gives "probe 52", so the answer shows which code arrived.
    const std::string text = "probe " + std::to_string(code);
    return env->NewStringUTF(text.c_str());
}

JNIEXPORT jboolean JNICALL Java_com_zebrak_device_YRDeviceInfoManager_nativeInit(JNIEnv* env, jobject object) {
    std::vector<jmethodID> ids;
    Registration registration =
        registerObject(env, object, "device info",
                       {{"getNotchHeight", "()I", "JNI get Java method getNotchHeight Failed!"},
                        {"isNotchObtained", "()Z", "JNI get Java method isNotchObtained Failed!"}},
                       ids);
    std::lock_guard<std::mutex> lock(gMutex);
    if (gDeviceInfo) env->DeleteGlobalRef(gDeviceInfo);
    // The object parameter is a local reference that ends with this call, so a global one is
    // needed for later use; the previous one is released first.
    gDeviceInfo = env->NewGlobalRef(object);
    gGetNotchHeight = ids.empty() ? nullptr : ids[0];
    gRegistrations.push_back(registration);
    return registration.failure.empty() ? JNI_TRUE : JNI_FALSE;
}

// Asks the registered object for the height on the reporting thread, as a bridge reading it at once.
JNIEXPORT void JNICALL Java_com_zebrak_device_YRDeviceInfoManager_onInfoObtained(JNIEnv* env, jobject) {
    jobject object;
    jmethodID method;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        object = gDeviceInfo;
        method = gGetNotchHeight;
    }
    // The value is -1 when no object is registered or its height method was not found.
    const int height = object && method ? env->CallIntMethod(object, method) : -1;
    addReport("onInfoObtained", height);
}

// In the export name, _1 is JNI's escape for an underscore, so the Java package is social_network.
JNIEXPORT jboolean JNICALL Java_com_common_android_social_1network_SocialNetworkCenter_nativeInit(JNIEnv* env,
                                                                                             jobject object) {
    std::vector<jmethodID> ids;
    Registration registration = registerObject(
        env, object, "social network",
        {{"shareWithImage", "(Ljava/lang/String;)V", "JNI get Java method shareWithImage(String) Failed!"}}, ids);
    std::lock_guard<std::mutex> lock(gMutex);
    if (gSocial) env->DeleteGlobalRef(gSocial);
    gSocial = env->NewGlobalRef(object);
    gShareWithImage = ids.empty() ? nullptr : ids[0];
    gRegistrations.push_back(registration);
    return registration.failure.empty() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_common_android_social_1network_SocialNetworkCenter_nativeNetworkResult(JNIEnv*, jobject,
                                                                                                 jint result) {
    addReport("nativeNetworkResult", result);
}

}  // extern "C"
