// The three static methods of the application side's utility class, through the engine's JNI
// look-up. A method that cannot be found ends the request: nothing is sent.
#include <jni.h>

#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtilsState.h"
#include "platform/core/Log.h"
#include "platform/jni/JniMethod.h"
#include "platform/jni/JniString.h"

namespace {

// Slashes, not dots, as JNI look-ups expect; all three methods below are found through this one
// name.
constexpr const char* kClassName = "qm/utils/QMUtils";

// A std::string must not be built from a null pointer, so null text travels as "".
std::string textOrEmpty(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace

void QMUtils::callaction_void(int action, const char* text) {
    engine::jni::MethodInfo info;
    // The signature must match the Java method exactly: int and String in, void out. A mismatch
    // ends in the same silent return as a missing class.
    if (!engine::jni::getStaticMethodInfo(info, kClassName, "cpp_actionvoid", "(ILjava/lang/String;)V")) return;
    jstring jtext = engine::jni::newString(info.env, textOrEmpty(text));
    info.env->CallStaticVoidMethod(info.classID, info.methodID, action, jtext);
    // Cleared straight after the call, because most JNI functions may not be called while an
    // exception is pending.
    engine::jni::clearException(info.env, "QMUtils.cpp_actionvoid");
    if (jtext) info.env->DeleteLocalRef(jtext);
    // Local references are otherwise freed only when control returns to Java, so a long stretch of
    // native calls could fill the reference table.
    info.env->DeleteLocalRef(info.classID);
}

void QMUtils::callaction_void_callback(int action, int param, const char* text, const ActionCallback& callback) {
    engine::printOut("callaction_void_callback");
    // Stored before the look-up, so they stay set even when the application side is missing.
    qmutils::State& s = qmutils::state();
    s.lastActionCallbackType = action;
    // Replaces the callback of an earlier request that is still unanswered; an empty one makes
    // onJavaCallback drop the answer.
    s.actionCallback = callback;
    engine::jni::MethodInfo info;
    if (!engine::jni::getStaticMethodInfo(info, kClassName, "cpp_actionvoid_callback", "(IILjava/lang/String;)V")) {
        return;
    }
    jstring jtext = engine::jni::newString(info.env, textOrEmpty(text));
    info.env->CallStaticVoidMethod(info.classID, info.methodID, action, param, jtext);
    engine::jni::clearException(info.env, "QMUtils.cpp_actionvoid_callback");
    if (jtext) info.env->DeleteLocalRef(jtext);
    info.env->DeleteLocalRef(info.classID);
}

// Returns "" for a missing method, a Java exception and a null answer alike, so callers cannot
// tell these from a truly empty answer.
std::string QMUtils::callaction_retstr(int action, const char* text) {
    engine::jni::MethodInfo info;
    if (!engine::jni::getStaticMethodInfo(info, kClassName, "cpp_action_retstring",
                                          "(ILjava/lang/String;)Ljava/lang/String;")) {
        return std::string();
    }
    jstring jtext = engine::jni::newString(info.env, textOrEmpty(text));
    auto answer = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID, action, jtext));
    std::string result;
    // After an exception the returned reference has no meaning, so it is not read and the result
    // stays "".
    if (!engine::jni::clearException(info.env, "QMUtils.cpp_action_retstring")) {
        result = engine::jni::toStdString(info.env, answer);  // a null answer reads as ""
    }
    if (answer) info.env->DeleteLocalRef(answer);
    if (jtext) info.env->DeleteLocalRef(jtext);
    info.env->DeleteLocalRef(info.classID);
    return result;
}
