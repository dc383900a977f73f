/*
 * Carries calls from the engine to the application's Java system-function object over JNI and
 * brings its rating report back. The Java side calls nativeInit first, which stores the object and
 * looks up its method IDs; until then the operations log a line and answer a failure value. A call
 * then gets the environment, wraps its texts, invokes the method by its slot in _methods and
 * clears a thrown Java exception before it trusts the answer. The rating report goes the other
 * way: it is queued to the engine thread, where the callback stored by go2MarketDetail() runs.
 */
#include "TessoFramework/CrossPlatformAPI/systemfunction/android/SystemFunctionManager.h"

#include "TessoFramework/CrossPlatformAPI/jni/EngineThread.h"
#include "TessoFramework/CrossPlatformAPI/jni/JNIHelper.h"
#include "TessoFramework/CrossPlatformAPI/jni/JavaText.h"
#include "TessoFramework/CrossPlatformAPI/jni/JniLog.h"
#include "platform/jni/JniMethod.h"
#include "platform/jni/JniString.h"

namespace {

// Also read by the task that OnRatingResult() queues, so it has to be null whenever no instance
// exists.
SystemFunctionManager* gInstance = nullptr;

constexpr const char* kSourcePath =
    "jni/../../../Classes/TessoFramework/CrossPlatformAPI/systemfunction/android/SystemFunctionManager_Android";
// JNI signatures must match the Java declaration exactly: this one is a void method with two
// String parameters. A mismatch makes the method lookup fail, and init() then rejects the whole
// registration.
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kThreeTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// Turns a Java String answer into a std::string, using up the local reference. A thrown exception
// gives an empty string, so callers cannot tell it from an empty answer.
std::string takeText(JNIEnv* env, jobject answer, const char* what) {
    // Must come first: with an exception pending the answer has no meaning, and JNI forbids most
    // other calls until it is cleared.
    if (engine::jni::clearException(env, what)) return std::string();
    std::string text = engine::jni::toStdString(env, static_cast<jstring>(answer));
    // A local reference otherwise lasts until the native frame returns to Java or the thread
    // detaches, so repeated calls in one long frame would pile them up.
    if (answer) env->DeleteLocalRef(answer);
    return text;
}

}  // namespace

// Creates the instance on first use and never answers null. A fresh instance is unregistered, so
// calling it before nativeInit only leads to the failure answers.
SystemFunctionManager* SystemFunctionManager::getInstance() {
    if (!gInstance) gInstance = new SystemFunctionManager();
    return gInstance;
}

// Clearing the pointer lets getInstance() start afresh and lets a queued rating report see that
// its target is gone. Calling it with no instance is harmless, as deleting null does nothing.
void SystemFunctionManager::destroy() {
    delete gInstance;
    gInstance = nullptr;
}

// Lets go of the Java object together with the instance, so a registration never outlives the
// manager that holds it.
SystemFunctionManager::~SystemFunctionManager() { _service.release(); }

// Binds the object and then its methods, and reports success only if both steps worked. The
// environment passed in is the one of the calling thread and is used just for this call.
bool SystemFunctionManager::init(JNIEnv* env, jobject object) {
    JNI_LOG("%s", "bool SystemFunctionManager::init(JNIEnv*, jobject)");
    if (!_service.bind(env, object, "get STSystemFunction class Failed!", "Cache stSFJava Failed!")) return false;
    // Each entry names its own slot by address, so the order here need not follow the Method enum.
    // Every enumerator needs an entry, though: a slot left out would stay null while
    // isRegistered() says true, and a call through it would use a null method ID. kRating and
    // kRateUs share the Java method "rating" and differ only in their slot and log text.
    const bool found = _service.bindMethods(env, {
        {&_methods[kSendMail], "sendMailByIntent", kTwoTexts, "get Method SendEmail id Failed!"},
        {&_methods[kPopAlertDialog], "popAlertDialog", kTwoTexts, "get Method popAlertDialog id Failed!"},
        {&_methods[kMakeToast], "makeToast", "(Ljava/lang/String;)V", "get Method makeToast id Failed!"},
        {&_methods[kShowMoreGame], "showMoreGame", "()V", "get Method ShowMoreGame id Failed!"},
        {&_methods[kShowPrivacy], "showPrivacy", "()V", "get Method showPrivacy id Failed!"},
        {&_methods[kGo2MarketDetail], "go2MarketDetail", "()V", "get MethodGo2MarketDetail id Failed!"},
        {&_methods[kRating], "rating", "()V", "get MethodRating id Failed!"},
        {&_methods[kContactUs], "contactUs", "()V", "get MethodContactUs id Failed!"},
        {&_methods[kSendEmailAndAssetPic], "sendEmailAndAssetPic", kThreeTexts, "get MethodSendEmailAndAssetPic id Failed!"},
        {&_methods[kSendEmailAndFilePic], "sendEmailAndFilePic", kThreeTexts, "get MethodSendEmailAndFilePic id Failed!"},
        {&_methods[kGetSdCardPath], "getSdCardPath", "()Ljava/lang/String;", "get MethodGetSdCardPath id Failed!"},
        {&_methods[kCheckNetworkAvailable], "checkNetworkAvailable", "()Z", "get MethodCheckNetworkAvailable id Failed!"},
        {&_methods[kIsTabletAvailable], "isTabletAvailable", "()Z", "get MethodIsTableAvailable id Failed!"},
        {&_methods[kDensityScale], "densityScale", "()F", "get MethodDensityScale id Failed!"},
        {&_methods[kRateUs], "rating", "()V", "get MethodRateUs id Failed!"},
        {&_methods[kNewsBlast], "newsBlast", "()V", "get MethodNewsBlast id Failed!"},
        {&_methods[kRefreshDCIM], "refreshDCIM", "(Ljava/lang/String;)V", "get MethodRefreshDCIM id Failed!"},
        {&_methods[kListAssetFiles], "listAssetFiles", "(Ljava/lang/String;)I", "get MethodListAsset id Failed!"},
        {&_methods[kSetMultipleTouchEnabled], "setMultipleTouchEnabled", "(Z)V", "get MethodSetMultipleTouchEnabled id Failed!"},
        {&_methods[kIsMultipleTouchEnabled], "isMultipleTouchEnabled", "()Z", "get MethodIsMultipleTouchEnabled id Failed!"},
        {&_methods[kGetAppVersionString], "getAppVersionString", "()Ljava/lang/String;", "get MethodGetAppVersionString id Failed!"},
    });
    // The object counts as registered only with every method found: drop it otherwise.
    if (!found) _service.release();
    return found;
}

// Callers need to test only the returned pointer, since both a missing registration and a missing
// environment end as null with the line logged.
JNIEnv* SystemFunctionManager::ready(const char* failure) const {
    // A JNIEnv belongs to one thread, so it is fetched for each call and not kept from init().
    // Registration is tested first, which leaves the helper alone when there is no object to call.
    JNIEnv* env = isRegistered() ? JNIHelper::getJNIEnv() : nullptr;
    if (!env) jniLog(failure);
    return env;
}

// Shared path for Java methods with no arguments and no result. The failure text serves twice: as
// the log line when the call cannot be made and as the label when Java throws.
void SystemFunctionManager::callVoid(Method method, const char* failure) {
    JNIEnv* env = ready(failure);
    if (!env) return;
    env->CallVoidMethod(_service.javaObject(), _methods[method]);
    // An exception left pending would make later JNI calls invalid and would be thrown in Java
    // once this native frame returns.
    engine::jni::clearException(env, failure);
}

void SystemFunctionManager::sendEmail(const std::string& subject, const std::string& body) {
    JNIEnv* env = ready("SystemFunctionManager::sendEmail() failed!");
    if (!env) return;
    // Named locals keep both Java strings alive until the function ends, which covers the call
    // that uses them.
    JavaText s(env, subject), b(env, body);
    env->CallVoidMethod(_service.javaObject(), _methods[kSendMail], s.get(), b.get());
    engine::jni::clearException(env, "sendMailByIntent");
}

void SystemFunctionManager::popAlertDialog(const std::string& title, const std::string& message) {
    JNIEnv* env = ready("SystemFunctionManager::popAlertDialog() failed!");
    if (!env) return;
    JavaText t(env, title), m(env, message);
    env->CallVoidMethod(_service.javaObject(), _methods[kPopAlertDialog], t.get(), m.get());
    engine::jni::clearException(env, "popAlertDialog");
}

void SystemFunctionManager::makeToast(const std::string& text) {
    JNIEnv* env = ready("SystemFunctionManager::makeToast() failed!");
    if (!env) return;
    JavaText t(env, text);
    env->CallVoidMethod(_service.javaObject(), _methods[kMakeToast], t.get());
    engine::jni::clearException(env, "makeToast");
}

void SystemFunctionManager::showMoreGame() { callVoid(kShowMoreGame, "SystemFunctionManager::showMoreGame() failed!"); }

void SystemFunctionManager::showPrivacy() { callVoid(kShowPrivacy, "SystemFunctionManager::showPrivacy() failed!"); }

// Without a registration it returns before touching the callback, so the one passed in is lost and
// an earlier stored one stays.
void SystemFunctionManager::go2MarketDetail(std::function<void()> callback) {
    JNIEnv* env = ready("SystemFunctionManager::Go2MarketDetail() failed!");
    if (!env) return;
    // Stored before Java is called, so that a report arriving quickly already finds it. An empty
    // callback leaves the stored one waiting.
    if (callback) ratingCallback = std::move(callback);
    env->CallVoidMethod(_service.javaObject(), _methods[kGo2MarketDetail]);
    engine::jni::clearException(env, "go2MarketDetail");
}

void SystemFunctionManager::rating() { callVoid(kRating, "SystemFunctionManager::rating() failed!"); }

// Reaches the same Java method as rating(); only the failure line tells the two apart in the log.
void SystemFunctionManager::rateUs() { callVoid(kRateUs, "SystemFunctionManager::rateUs() failed!"); }

void SystemFunctionManager::contactUs() { callVoid(kContactUs, "SystemFunctionManager::ContactUs() failed!"); }

// Differs from sendEmailAndFilePic() only in the Java method called and in the third text, which
// here names an asset. The arguments go in the order subject, body, picture, and as all three are
// Strings a swap would pass the signature unnoticed.
void SystemFunctionManager::sendEmailAndAssetPic(const std::string& subject, const std::string& body,
                                                 const std::string& asset) {
    JNIEnv* env = ready("SystemFunctionManager::sendEmailAndAssetPic() failed!");
    if (!env) return;
    JavaText s(env, subject), b(env, body), a(env, asset);
    env->CallVoidMethod(_service.javaObject(), _methods[kSendEmailAndAssetPic], s.get(), b.get(), a.get());
    engine::jni::clearException(env, "sendEmailAndAssetPic");
}

void SystemFunctionManager::sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                                const std::string& file) {
    JNIEnv* env = ready("SystemFunctionManager::sendEmailAndFilePic() failed!");
    if (!env) return;
    JavaText s(env, subject), b(env, body), f(env, file);
    env->CallVoidMethod(_service.javaObject(), _methods[kSendEmailAndFilePic], s.get(), b.get(), f.get());
    engine::jni::clearException(env, "sendEmailAndFilePic");
}

// An empty result means unregistered, a Java exception or an empty answer, so callers have to
// check it before they append a folder.
std::string SystemFunctionManager::getSdCardPath() {
    JNIEnv* env = ready("SystemFunctionManager::getSdCardPath() failed!");
    if (!env) return std::string();
    return takeText(env, env->CallObjectMethod(_service.javaObject(), _methods[kGetSdCardPath]), "getSdCardPath");
}

bool SystemFunctionManager::checkNetworkAvailable() {
    JNIEnv* env = ready("SystemFunctionManager::checkNetworkAvailable() failed!");
    if (!env) return false;
    const jboolean available = env->CallBooleanMethod(_service.javaObject(), _methods[kCheckNetworkAvailable]);
    // The exception check stands on the left so that it always runs. If Java threw, it is true,
    // the whole expression is false, and the meaningless value in `available` is never looked at.
    return !engine::jni::clearException(env, "checkNetworkAvailable") && available == JNI_TRUE;
}

// False covers "not a tablet" as well as "could not ask", so a failure is treated as a phone.
bool SystemFunctionManager::isTabletAvailable() {
    JNIEnv* env = ready("SystemFunctionManager::isTabletAvailable() failed!");
    if (!env) return false;
    const jboolean tablet = env->CallBooleanMethod(_service.javaObject(), _methods[kIsTabletAvailable]);
    return !engine::jni::clearException(env, "isTabletAvailable") && tablet == JNI_TRUE;
}

// 0.0 stands for "unknown" when unregistered or when Java throws; callers that divide by the scale
// have to handle it.
float SystemFunctionManager::densityScale() {
    JNIEnv* env = ready("SystemFunctionManager::densityScale() failed!");
    if (!env) return 0.0f;
    const jfloat scale = env->CallFloatMethod(_service.javaObject(), _methods[kDensityScale]);
    return engine::jni::clearException(env, "densityScale") ? 0.0f : static_cast<float>(scale);
}

void SystemFunctionManager::doNewsBlast() {
    JNIEnv* env = ready("SystemFunctionManager::doNewsBlast() failed!");
    if (!env) return;
    JNI_LOG("%s %s", kSourcePath, "doNewsBlast");
    env->CallVoidMethod(_service.javaObject(), _methods[kNewsBlast]);
    engine::jni::clearException(env, "newsBlast");
}

// Makes the same test as ready(), but logs through JNI_LOG with the method name filled in.
// saveToAlbum() calls this last, after the file has been written and its callback has run.
void SystemFunctionManager::refreshDCIM(const std::string& path) {
    JNIEnv* env = isRegistered() ? JNIHelper::getJNIEnv() : nullptr;
    if (!env) {
        JNI_LOG("SystemFunctionManager::%s() failed!", "refreshDCIM");
        return;
    }
    JNI_LOG("%s %s", kSourcePath, "refreshDCIM");
    JavaText p(env, path);
    env->CallVoidMethod(_service.javaObject(), _methods[kRefreshDCIM], p.get());
    engine::jni::clearException(env, "refreshDCIM");
}

// Failure answers 0, so a result of 0 does not tell a call that could not be made from a count of
// zero.
int SystemFunctionManager::listAssetFiles(const std::string& folder) {
    JNIEnv* env = isRegistered() ? JNIHelper::getJNIEnv() : nullptr;
    if (!env) {
        JNI_LOG("SystemFunctionManager::%s() failed!", "listAssetFiles");
        return 0;
    }
    JNI_LOG("%s %s", kSourcePath, "listAssetFiles");
    JavaText f(env, folder);
    const jint count = env->CallIntMethod(_service.javaObject(), _methods[kListAssetFiles], f.get());
    return engine::jni::clearException(env, "listAssetFiles") ? 0 : static_cast<int>(count);
}

void SystemFunctionManager::setMultipleTouchEnabled(bool enabled) {
    JNIEnv* env = isRegistered() ? JNIHelper::getJNIEnv() : nullptr;
    if (!env) {
        JNI_LOG("SystemFunctionManager::%s() failed!", "setMultipleTouchEnabled");
        return;
    }
    JNI_LOG("%s %s", kSourcePath, "setMultipleTouchEnabled");
    // The "(Z)V" signature takes a jboolean, so true travels as 1 and false as 0.
    env->CallVoidMethod(_service.javaObject(), _methods[kSetMultipleTouchEnabled], static_cast<jboolean>(enabled));
    engine::jni::clearException(env, "setMultipleTouchEnabled");
}

// False means switched off, unregistered or failed; do not use it alone as proof that a call to
// setMultipleTouchEnabled(false) took effect.
bool SystemFunctionManager::isMultipleTouchEnabled() {
    JNIEnv* env = isRegistered() ? JNIHelper::getJNIEnv() : nullptr;
    if (!env) {
        JNI_LOG("SystemFunctionManager::%s() failed!", "isMultipleTouchEnabled");
        return false;
    }
    const jboolean enabled = env->CallBooleanMethod(_service.javaObject(), _methods[kIsMultipleTouchEnabled]);
    return !engine::jni::clearException(env, "isMultipleTouchEnabled") && enabled == JNI_TRUE;
}

// Empty when unregistered or when Java throws, so a caller that parses the version must accept an
// empty text.
std::string SystemFunctionManager::getAppVersionString() {
    JNIEnv* env = ready("SystemFunctionManager::getAppVersionString() failed!");
    if (!env) return std::string();
    return takeText(env, env->CallObjectMethod(_service.javaObject(), _methods[kGetAppVersionString]),
                    "getAppVersionString");
}

void SystemFunctionManager::OnRatingResult() {
    // The stored callback pays a reward on screen: run it on the engine thread, where it was stored.
    runOnEngineThread(
        [] {
            // The instance is looked up when the task runs and not captured when it is queued: a
            // destroy() in between drops the report instead of using a deleted object.
            if (gInstance) gInstance->runRatingCallback();
        },
        "SystemFunctionManager::OnRatingResult");
}

void SystemFunctionManager::runRatingCallback() {
    // One report pays once: a later report without a new store visit finds nothing.
    std::function<void()> callback = std::move(ratingCallback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. This
    // happens before the call, so a callback that itself calls go2MarketDetail() can store a
    // successor without having it wiped afterwards.
    ratingCallback = nullptr;
    if (callback) callback();
}

// JNI finds this function by its name: package com.common.android.systemfunction, class
// RXSystemFunction, method nativeInit. Renaming either side alone breaks that lookup, and extern
// "C" keeps the name unmangled.
extern "C" JNIEXPORT void JNICALL Java_com_common_android_systemfunction_RXSystemFunction_nativeInit(JNIEnv* env,
                                                                                                 jobject object) {
    JNI_LOG("%s", "Java_com_common_android_systemfunction_RXSystemFunction_nativeInit");
    // The helper comes first because later calls get their environment from it. The result of the
    // manager's init() is not passed to Java; a failed one shows in the log and in isRegistered().
    JNIHelper::getInstance()->init(env);
    SystemFunctionManager::getInstance()->init(env, object);
}

// Ends the registration. A rating callback still stored is destroyed with the instance and never
// runs.
extern "C" JNIEXPORT void JNICALL Java_com_common_android_systemfunction_RXSystemFunction_nativeDestroy(JNIEnv*,
                                                                                                    jobject) {
    SystemFunctionManager::destroy();
}

// May arrive on a Java thread, so it only hands the report over; the callback itself is not
// touched here.
extern "C" JNIEXPORT void JNICALL Java_com_common_android_systemfunction_RXSystemFunction_nativeOnRatingResult(JNIEnv*,
                                                                                                           jobject) {
    SystemFunctionManager::getInstance()->OnRatingResult();
}
