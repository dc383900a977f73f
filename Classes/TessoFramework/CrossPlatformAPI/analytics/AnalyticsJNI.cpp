/*
 * Turns C++ analytics calls into calls on a registered Java object. init() binds the object in
 * _service and then fills the method ids, and each sender checks both before it asks for an
 * environment, so a partly bound object loses only the calls whose id is null. After each call a
 * pending Java exception is cleared, so it does not reach the caller. The overload with parameters
 * also builds a Java map first and sends the event only if that worked.
 */
#include "TessoFramework/CrossPlatformAPI/analytics/AnalyticsJNI.h"

#include <cstring>

#include "TessoFramework/CrossPlatformAPI/jni/JNIHelper.h"
#include "TessoFramework/CrossPlatformAPI/jni/JniLog.h"
#include "platform/jni/JniMethod.h"
#include "platform/jni/JniString.h"

namespace {

// A java.lang.String made from the bytes of the text up to its first zero byte, decoded by the
// Java side's default charset (UTF-8 on the device).
jstring stringFromBytes(JNIEnv* env, jclass stringClass, jmethodID fromBytes, const std::string& text) {
    // Measured with strlen rather than size(), so a text of "ab", a zero byte and "c" gives two
    // bytes.
    const jsize length = static_cast<jsize>(std::strlen(text.c_str()));
    jbyteArray bytes = env->NewByteArray(length);
    if (!bytes) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.c_str()));
    auto result = static_cast<jstring>(env->NewObject(stringClass, fromBytes, bytes));
    // Only the array is released here; the returned string is a local reference that the caller
    // must delete.
    env->DeleteLocalRef(bytes);
    return result;
}

}  // namespace

AnalyticsJNI* AnalyticsJNI::getInstance() {
    static AnalyticsJNI* instance = new AnalyticsJNI();
    return instance;
}

bool AnalyticsJNI::init(JNIEnv* env, jobject object) {
    jniLog("AnalyticsJNI::init");
    if (!_service.bind(env, object, "initial JNI Analytics class Failed!", "Cache JNI Analytics jobject Java Failed!")) {
        return false;
    }
    // Two rows look up the same Java name, sendEvent; the signature picks the overload by its
    // third parameter, a String in the first and a HashMap in the second. The ids are written
    // through the field addresses given here.
    return _service.bindMethods(env, {
        {&sendEventMethod, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         "JNI get Java method sendEvent(String, String) Failed!"},
        {&sendEventWithMapMethod, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/util/HashMap;)V",
         "JNI get Java method sendEvent(String, HashMap) Failed!"},
        {&setDebugModeMethod, "setDebugMode", "(Z)V", "JNI get Java method setDubugMode Failed!"},
        {&endSessionMethod, "endSession", "()V", "JNI get Java method endSession Failed!"},
        {&getDebugModeMethod, "getDebugMode", "()Z", "JNI get Java method getDebugMode Failed!"},
    });
}

void AnalyticsJNI::sendEvent(const std::string& eventName, const std::string& value) {
    if (!_service.javaObject() || !sendEventMethod) return;
    JNIEnv* env = JNIHelper::getJNIEnv();
    if (!env) return;
    jniLog("AnalyticsJNI::sendEvent(std::string eventName, std::string value)");
    jstring name = engine::jni::newString(env, eventName);
    jstring text = engine::jni::newString(env, value);
    // The Java overload takes three strings and this method has only two, so the third is supplied
    // here.
    jstring extra = engine::jni::newString(env, "");
    env->CallVoidMethod(_service.javaObject(), sendEventMethod, name, text, extra);
    engine::jni::clearException(env, "RXAnalytics.sendEvent");
    env->DeleteLocalRef(extra);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(name);
}

void AnalyticsJNI::sendEvent(const std::string& eventName, const std::string& value,
                             const std::map<std::string, std::string>& parameters) {
    jniLog("AnalyticsJNI::sendEvent(std::string eventName, std::string value)2");
    if (!_service.javaObject() || !sendEventWithMapMethod) return;
    JNIEnv* env = JNIHelper::getJNIEnv();
    if (!env) return;

    jclass mapClass = env->FindClass("java/util/HashMap");
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID mapInit = engine::jni::findMethod(env, mapClass, "<init>", "()V");
    jmethodID put = engine::jni::findMethod(env, mapClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    jmethodID fromBytes = engine::jni::findMethod(env, stringClass, "<init>", "([B)V");
    // Needs all three ids, since every entry goes through `put` and `fromBytes`. If one is missing
    // or the map cannot be created, the event is logged and not sent, not even without its
    // parameters.
    jobject map = (mapInit && put && fromBytes) ? env->NewObject(mapClass, mapInit) : nullptr;
    if (!map) {
        engine::jni::clearException(env, "java.util.HashMap");
        JNI_LOG("AnalyticsJNI: could not build the parameters of %s", eventName.c_str());
    } else {
        // std::map visits its keys in ascending order, the order the entries are put in.
        for (const auto& [key, val] : parameters) {
            jstring jkey = stringFromBytes(env, stringClass, fromBytes, key);
            jstring jval = stringFromBytes(env, stringClass, fromBytes, val);
            // An entry is left out when either string could not be made; the others are still
            // sent.
            if (jkey && jval) {
                // put() returns the value it replaced. Keys that differ only after a zero byte
                // become equal in Java: "a" and "a", zero, "b" both arrive as "a", and the later
                // one wins.
                jobject previous = env->CallObjectMethod(map, put, jkey, jval);
                if (previous) env->DeleteLocalRef(previous);
            }
            // Cleared for each entry, because the next round makes JNI calls that are not allowed
            // with an exception pending. Freeing both strings per round keeps the number of local
            // references independent of the map's size.
            engine::jni::clearException(env, "HashMap.put");
            if (jval) env->DeleteLocalRef(jval);
            if (jkey) env->DeleteLocalRef(jkey);
        }
        jstring name = engine::jni::newString(env, eventName);
        jstring text = engine::jni::newString(env, value);
        env->CallVoidMethod(_service.javaObject(), sendEventWithMapMethod, name, text, map);
        engine::jni::clearException(env, "RXAnalytics.sendEvent");
        env->DeleteLocalRef(text);
        env->DeleteLocalRef(name);
        env->DeleteLocalRef(map);
    }
    if (stringClass) env->DeleteLocalRef(stringClass);
    if (mapClass) env->DeleteLocalRef(mapClass);
}

void AnalyticsJNI::sendAdjustEvent(const std::string& /*token*/) {}

void AnalyticsJNI::setDebugMode(bool debug) {
    if (!_service.javaObject() || !setDebugModeMethod) return;
    JNIEnv* env = JNIHelper::getJNIEnv();
    if (!env) return;
    env->CallVoidMethod(_service.javaObject(), setDebugModeMethod, static_cast<jboolean>(debug));
    engine::jni::clearException(env, "RXAnalytics.setDebugMode");
}

bool AnalyticsJNI::getDebugMode() {
    if (!_service.javaObject() || !getDebugModeMethod) return false;
    JNIEnv* env = JNIHelper::getJNIEnv();
    if (!env) return false;
    const jboolean debug = env->CallBooleanMethod(_service.javaObject(), getDebugModeMethod);
    // Checked before the answer is used, as the value means nothing after an exception; the result
    // is then false, the same as when nothing is bound.
    if (engine::jni::clearException(env, "RXAnalytics.getDebugMode")) return false;
    return debug == JNI_TRUE;
}

// Leaves the binding in place, so events sent afterwards still reach the Java object.
void AnalyticsJNI::endSession() {
    if (!_service.javaObject() || !endSessionMethod) return;
    JNIEnv* env = JNIHelper::getJNIEnv();
    if (!env) return;
    env->CallVoidMethod(_service.javaObject(), endSessionMethod);
    engine::jni::clearException(env, "RXAnalytics.endSession");
}

void AnalyticsJNI::resetForTesting() {
    _service.release();
    sendEventMethod = sendEventWithMapMethod = endSessionMethod = setDebugModeMethod = getDebugModeMethod = nullptr;
}

extern "C" JNIEXPORT jboolean JNICALL Java_com_zebrak_library_analyticssdk_RXAnalytics_nativeInit(JNIEnv* env,
                                                                                                   jobject object) {
    // Hands the result back to Java, so the registering object can tell whether its methods were
    // all found.
    return AnalyticsJNI::getInstance()->init(env, object) ? JNI_TRUE : JNI_FALSE;
}
