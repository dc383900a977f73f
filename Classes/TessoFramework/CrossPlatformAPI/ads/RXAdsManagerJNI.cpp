/*
 * Carries the game's calls into a Java ads object and that object's events back to the game.
 * init() binds the object and fills the table of method ids; outgoing calls then pass through
 * callVoid() or callBool(), which let callable() decide whether a JNI call can be made at all. Ad
 * events come back through queue(), which moves them to the engine thread, where the delegates of
 * RXAdsManager hear them before the matching std::function does. The exit answer takes a separate
 * way, through the stored exitCallback.
 */
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManagerJNI.h"

#include <cstdarg>

#include "TessoFramework/CrossPlatformAPI/jni/JNIHelper.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/jni/JavaVm.h"
#include "platform/jni/JniMethod.h"
#include "platform/jni/JniString.h"

namespace {

constexpr const char* kTag = "from jni";

// The registration's look-ups, in their order, with the line logged when one is missing.
struct LookUp {
    // Index into `methods`, taken from the Method enum. Rows and enum differ in order, so each row
    // carries its own: showNative is the fourth row but fills methods[6].
    int method;
    const char* name;
    const char* signature;
    const char* failure;
};

}  // namespace

RXAdsManagerJNI* RXAdsManagerJNI::getInstance() {
    // Created once and never deleted, so the `this` that onExitCallback() captures is still valid
    // when the queued work runs.
    static RXAdsManagerJNI* instance = new RXAdsManagerJNI();
    return instance;
}

// Clears the method ids along with the references, because an id belongs to the class it was found
// in. `_ready` and `exitCallback` are left alone, so a second registration keeps both.
void RXAdsManagerJNI::releaseReferences(JNIEnv* env) {
    if (env && javaObject) env->DeleteGlobalRef(javaObject);
    if (env && javaClass) env->DeleteGlobalRef(javaClass);
    javaObject = nullptr;
    javaClass = nullptr;
    for (jmethodID& id : methods) id = nullptr;
}

void RXAdsManagerJNI::resetForTesting() {
    releaseReferences(engine::jni::env());
    exitCallback = nullptr;
    _ready = false;
}

bool RXAdsManagerJNI::init(JNIEnv* env, jobject object) {
    if (!env || !object) {
        engine::androidLog(engine::LOG_ERROR, kTag, "initial JNI BannerAds class Failed!");
        return false;
    }
    // The Java VM comes with the first environment any bridge registers with.
    JNIHelper::getInstance()->init(env);
    // The last registration owns the bridge; no method id of an earlier class may survive it.
    releaseReferences(env);
    jclass type = env->GetObjectClass(object);
    if (!type) {
        env->ExceptionClear();
        engine::androidLog(engine::LOG_ERROR, kTag, "initial JNI BannerAds class Failed!");
        return false;
    }
    // Local references end with the native call that got them, so the class and the object are
    // both promoted to global ones for later calls.
    javaClass = static_cast<jclass>(env->NewGlobalRef(type));
    env->DeleteLocalRef(type);
    javaObject = env->NewGlobalRef(object);
    engine::androidLog(engine::LOG_ERROR, kTag, "Cache JNI jobject Java _adsJava");
    if (!javaObject || !javaClass) {
        engine::androidLog(engine::LOG_ERROR, kTag, "Cache JNI jobject Java Failed!");
        return false;
    }
    static const LookUp kLookUps[] = {
        {kPreloadAllAds, "preloadAllAds", "()V", "JNI get Java method preload Failed!"},
        {kShow, "show", "(I)V", "JNI get Java method show Failed!"},
        {kShowBannerAds, "showBannerAds", "()V", "JNI get Java method showBannerAds Failed!"},
        {kShowNative, "showNative", "(IIIILjava/lang/String;)V", "JNI get Java method showNative Failed!"},
        {kHideNative, "hideNative", "()V", "JNI get Java method hideNative Failed!"},
        {kShowInterstitialAds, "showInterstitialAds", "(Ljava/lang/String;)V",
         "JNI get Java method showInterstitialAds Failed!"},
        {kShowCrosspromoAds, "showCrosspromoAds", "()V", "JNI get Java method showCrosspromoAds Failed!"},
        {kShowRewardedAds, "showRewardedAds", "()Z", "JNI get Java method showRewardedAds Failed!"},
        {kSetBannerAdsVisibility, "setBannerAdsVisibility", "(Z)V",
         "JNI get Java method setBannerAdsVisibility Failed!"},
        {kRemoveBannerAds, "removeBannerAds", "()V", "JNI get Java method removeBannerAds Failed!"},
        {kSetLayout, "setLayout", "(I)V", "JNI get Java method setLayout Failed!"},
        {kSetDebugMode, "setDebugMode", "(Z)V", "JNI get Java method setDebugMode Failed!"},
        {kSetAdsActive, "setAdsActive", "(Z)V", "JNI get Java method setAdsActive Failed!"},
        {kIsRewardAdsAvailable, "isRewardAdsAvailable", "()Z", "JNI get Java method isRewardAdsAvailable Failed!"},
    };
    // Stops at the first missing method but keeps the object and the ids found so far. With
    // setLayout missing, init() answers false and setDebugMode, setAdsActive and
    // isRewardAdsAvailable keep null ids, while removeBannerAds and the rows before it can still
    // be called.
    for (const LookUp& lookUp : kLookUps) {
        methods[lookUp.method] = engine::jni::findMethod(env, javaClass, lookUp.name, lookUp.signature);
        if (!methods[lookUp.method]) {
            engine::androidLog(engine::LOG_ERROR, kTag, "%s", lookUp.failure);
            return false;
        }
    }
    return true;
}

// Null stands for three cases: no registered object, no id for the method, or no environment.
// Callers need to test only this one result before they touch JNI.
JNIEnv* RXAdsManagerJNI::callable(Method method) const {
    if (!javaObject || !methods[method]) return nullptr;
    return engine::jni::env();
}

// The arguments travel as C varargs, so nothing checks them against the Java signature at compile
// time. Callers cast to JNI types in signature order: "(IIIILjava/lang/String;)V" needs four jint
// values, then a reference. `what` only labels the exception clean-up.
void RXAdsManagerJNI::callVoid(Method method, const char* what, ...) {
    JNIEnv* env = callable(method);
    if (!env) return;
    va_list args;
    va_start(args, what);
    env->CallVoidMethodV(javaObject, methods[method], args);
    va_end(args);
    engine::jni::clearException(env, what);
}

bool RXAdsManagerJNI::callBool(Method method, const char* what) {
    JNIEnv* env = callable(method);
    if (!env) return false;
    const jboolean answer = env->CallBooleanMethod(javaObject, methods[method]);
    // A value returned alongside a pending exception means nothing, so the exception is tested
    // first and becomes false. To the caller, false can thus mean "no", "not bound" or "threw".
    if (engine::jni::clearException(env, what)) return false;
    return answer == JNI_TRUE;
}

void RXAdsManagerJNI::preload() {
    engine::androidLog(engine::LOG_ERROR, kTag, "RXAdsManagerJNI------------------->call preload!");
    if (!javaObject) return;
    engine::androidLog(engine::LOG_ERROR, kTag, "RXAdsManagerJNI------------------->call preload");
    callVoid(kPreloadAllAds, "preloadAllAds");
}

void RXAdsManagerJNI::show(int kind) { callVoid(kShow, "show", static_cast<jint>(kind)); }

void RXAdsManagerJNI::showBannerAds() { callVoid(kShowBannerAds, "showBannerAds"); }

void RXAdsManagerJNI::showNativeAds(int x, int y, int width, int height, const char* name) {
    // Asked here as well as inside callVoid(), because building the string already needs an
    // environment. A null name is sent as an empty string.
    JNIEnv* env = callable(kShowNative);
    if (!env) return;
    jstring text = engine::jni::newString(env, name ? name : "");
    callVoid(kShowNative, "showNative", static_cast<jint>(x), static_cast<jint>(y), static_cast<jint>(width),
             static_cast<jint>(height), text);
    // Freed by hand, since a native thread attached to the VM has no return to Java that would
    // release it, and repeated calls would pile up local references.
    if (text) env->DeleteLocalRef(text);
}

void RXAdsManagerJNI::showNativeAdsCustom(int x, int y, int width, int height, const char* name) {
    JNIEnv* env = callable(kShowNativeCustom);
    if (!env) return;
    jstring text = engine::jni::newString(env, name ? name : "");
    callVoid(kShowNativeCustom, "showNativeCustom", static_cast<jint>(x), static_cast<jint>(y),
             static_cast<jint>(width), static_cast<jint>(height), text);
    if (text) env->DeleteLocalRef(text);
}

void RXAdsManagerJNI::hideNativeAds() { callVoid(kHideNative, "hideNative"); }

void RXAdsManagerJNI::showInterstitialAds(const char* name) {
    JNIEnv* env = callable(kShowInterstitialAds);
    if (!env) return;
    jstring text = engine::jni::newString(env, name ? name : "");
    callVoid(kShowInterstitialAds, "showInterstitialAds", text);
    if (text) env->DeleteLocalRef(text);
}

void RXAdsManagerJNI::showHomePageInterstitial() { showInterstitialAds("home"); }

void RXAdsManagerJNI::showCrosspromoAds() { callVoid(kShowCrosspromoAds, "showCrosspromoAds"); }

bool RXAdsManagerJNI::showRewardedAds() { return callBool(kShowRewardedAds, "showRewardedAds"); }

void RXAdsManagerJNI::setVisible(bool visible) {
    callVoid(kSetBannerAdsVisibility, "setBannerAdsVisibility", static_cast<jboolean>(visible));
}

void RXAdsManagerJNI::removeBannerAds() { callVoid(kRemoveBannerAds, "removeBannerAds"); }

void RXAdsManagerJNI::setLayout(LAYOUT_TYPE layout) { callVoid(kSetLayout, "setLayout", static_cast<jint>(layout)); }

void RXAdsManagerJNI::setDebugMode(bool debug) { callVoid(kSetDebugMode, "setDebugMode", static_cast<jboolean>(debug)); }

void RXAdsManagerJNI::setAdsActive(bool active) {
    callVoid(kSetAdsActive, "setAdsActive", static_cast<jboolean>(active));
}

bool RXAdsManagerJNI::isRewardAvailable() { return callBool(kIsRewardAdsAvailable, "isRewardAdsAvailable"); }

bool RXAdsManagerJNI::isInterstitialShowing() { return callBool(kIsInterstitialShowing, "isInterstitialShowing"); }

bool RXAdsManagerJNI::isAdsVersionPack() { return callBool(kIsAdsVersionPack, "isAdsVersionPack"); }

bool RXAdsManagerJNI::needShowAdsTips() { return callBool(kNeedShowAdsTips, "needShowAdsTips"); }

bool RXAdsManagerJNI::isFamilySwitchOpen() { return callBool(kIsFamilySwitchOpen, "isFamilySwitchOpen"); }

void RXAdsManagerJNI::showExit(const std::function<void(bool)>& callback) {
    // Stored only while an object is registered, replacing any earlier callback. Running it does
    // not clear it, so each further exit answer runs it again.
    if (javaObject) exitCallback = callback;
    callVoid(kShowExit, "showExit");
}

void RXAdsManagerJNI::queue(std::function<void()> work) {
    // Work that arrives while not ready, or before a Director exists, is discarded rather than
    // kept; nothing replays it once that changes.
    if (!_ready) return;
    engine::Director* director = engine::Director::getInstanceIfExists();
    if (!director) {
        engine::androidLog(engine::LOG_ERROR, kTag, "RXAdsManagerJNI: an ad event arrived before the engine runs");
        return;
    }
    director->getScheduler()->performFunctionInEngineThread(std::move(work));
}

void RXAdsManagerJNI::onAdsLoaded(int kind) {
    // The lambda runs after this method has returned, so `kind` is captured by value. The facade
    // is fetched inside the lambda, which keeps its delegates and callbacks on the engine thread.
    queue([kind] {
        RXAdsManager* ads = RXAdsManager::getInstance();
        ads->dispatchDelegateEvent(&YRAdsDelegate::onAdsLoaded, kind);
        if (ads->onAdsLoadedCallback) ads->onAdsLoadedCallback(kind);
    });
}

void RXAdsManagerJNI::onAdsLoadFailed(int kind, const std::string& message) {
    // Copies the message, because the reference may point to a temporary that is gone when the
    // engine thread gets here.
    queue([kind, message] {
        RXAdsManager* ads = RXAdsManager::getInstance();
        ads->dispatchDelegateEvent(&YRAdsDelegate::onAdsLoadFailed, kind, message);
        if (ads->onAdsLoadFailedCallback) ads->onAdsLoadFailedCallback(kind, message);
    });
}

void RXAdsManagerJNI::onAdsClicked(int kind) {
    queue([kind] {
        RXAdsManager* ads = RXAdsManager::getInstance();
        ads->dispatchDelegateEvent(&YRAdsDelegate::onAdsClicked, kind);
        if (ads->onAdsClickedCallback) ads->onAdsClickedCallback(kind);
    });
}

void RXAdsManagerJNI::onAdsExpanded(int kind) {
    queue([kind] {
        RXAdsManager* ads = RXAdsManager::getInstance();
        ads->dispatchDelegateEvent(&YRAdsDelegate::onAdsExpanded, kind);
        if (ads->onAdsExpandedCallback) ads->onAdsExpandedCallback(kind);
    });
}

void RXAdsManagerJNI::onAdsCollapsed(int kind) {
    queue([kind] {
        RXAdsManager* ads = RXAdsManager::getInstance();
        ads->dispatchDelegateEvent(&YRAdsDelegate::onAdsCollapsed, kind);
        if (ads->onAdsCollapsedCallback) ads->onAdsCollapsedCallback(kind);
    });
}

void RXAdsManagerJNI::onAdsRewarded(const std::string& key, int amount, bool skipped) {
    queue([key, amount, skipped] {
        RXAdsManager* ads = RXAdsManager::getInstance();
        // The event brings no ad kind, so the delegates get the constant in front and the
        // std::function gets none: ("k", 1, false) reaches a delegate as (3571, "k", 1, false) and
        // the function as ("k", 1, false).
        ads->dispatchDelegateEvent(&YRAdsDelegate::onAdsRewarded, kAdsTypeRewardVideo, key, amount, skipped);
        if (ads->onAdsRewardedCallback) ads->onAdsRewardedCallback(key, amount, skipped);
    });
}

void RXAdsManagerJNI::onExitCallback(bool exit) {
    // Not gated by `ready`; the callback belongs to the game, so it runs on the engine thread.
    engine::Director* director = engine::Director::getInstanceIfExists();
    if (!director) return;
    director->getScheduler()->performFunctionInEngineThread([this, exit] {
        // Read when the queued work runs, so the callback stored at that moment is the one used,
        // and an empty one is skipped.
        if (exitCallback) exitCallback(exit);
    });
}
