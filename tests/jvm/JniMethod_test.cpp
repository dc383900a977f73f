// The engine's method look-up against the real stand-in classes, with the game library loaded into
// the JVM as the application loads it: calls reach the stand-ins and are recorded with their
// arguments, scripted answers come back, and a wrong class, name or signature is logged, not fatal.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <thread>

#include "java/host/JavaSide.h"
#include "platform/core/Log.h"
#include "platform/jni/JavaVm.h"
#include "platform/jni/JniMethod.h"
#include "platform/jni/JniString.h"
#include "support/JavaSideFixture.h"

namespace {

namespace service = standin::service;

// Each test calls the engine's JNI helpers and then reads the effect back from outside them: in
// the calls the Java side recorded, in captured log lines, or in the JVM's pending-exception
// state. A look-up fills a MethodInfo with the environment, class and method ID. The caller then
// makes the call, clears any exception and deletes the local references, the class among them. The
// Java side's record and scripted answers are shared within a test, so the expected call counts
// include calls made through ask().
constexpr const char* kQMUtils = "qm/utils/QMUtils";

// ask() is static so that the thread test can use it from a lambda that captures nothing.
class JniMethodTest : public jvmtest::WithJavaSide<> {
protected:
    // cpp_action_retstring through the engine, as the native utility bridge asks its questions.
    static std::string ask(int action, const std::string& text) {
        // A JNIEnv belongs to one thread, so the code below uses the one the look-up put here, not
        // side->env(). That lets ask() run on a second thread too.
        engine::jni::MethodInfo info;
        if (!engine::jni::getStaticMethodInfo(info, kQMUtils, "cpp_action_retstring",
                                              "(ILjava/lang/String;)Ljava/lang/String;")) {
            // The bracketed markers keep a failed look-up or a thrown exception from passing for
            // an empty answer, which several tests expect.
            return "<lookup failed>";
        }
        jstring jtext = engine::jni::newString(info.env, text);
        // The variadic call does not check its arguments: their order and types must match the
        // signature given to the look-up, here an int and then a String.
        auto answer = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID, action, jtext));
        // Every call into Java is followed by an exception check before the next JNI call.
        std::string out = engine::jni::clearException(info.env, "cpp_action_retstring")
                              ? "<threw>"
                              : engine::jni::toStdString(info.env, answer);
        // This program calls into Java rather than being called from it, so no return to Java
        // frees these references.
        info.env->DeleteLocalRef(answer);
        info.env->DeleteLocalRef(jtext);
        info.env->DeleteLocalRef(info.classID);
        return out;
    }

};

TEST_F(JniMethodTest, TheGameLibraryLoadedByTheJvmHandsItsMachineToThisProgramsEngine) {
    // Only the library's JNI_OnLoad sets it: equal means the JVM loaded the very copy linked here.
    EXPECT_EQ(engine::jni::javaVM(), side->vm());
}

TEST_F(JniMethodTest, TheJvmLoadedTheVeryCopyOfTheGameLibraryThisProgramRuns) {
    Dl_info engineCode{};
    // dladdr names the loaded object that holds the given address, so this finds the file whose
    // engine code the test itself runs.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&engine::jni::javaVM), &engineCode), 0);
    // RTLD_NOLOAD yields a handle only for an object already in memory. Without it, dlopen could
    // load a second copy and hide the very mistake tested here. Equal handles mean the same
    // object, even if the two paths are spelled differently.
    void* linked = dlopen(engineCode.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_EQ(side->loadedLibraries().size(), 1u);
    void* loaded = dlopen(side->loadedLibraries()[0].c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(linked, nullptr);
    EXPECT_EQ(loaded, linked) << engineCode.dli_fname << " vs " << side->loadedLibraries()[0];
    // A successful dlopen raises the reference count even with RTLD_NOLOAD, so each handle is
    // closed once.
    if (linked) dlclose(linked);
    if (loaded) dlclose(loaded);
}

TEST_F(JniMethodTest, StaticCallReachesTheStandInAndIsRecorded) {
    engine::jni::MethodInfo info;
    ASSERT_TRUE(engine::jni::getStaticMethodInfo(info, kQMUtils, "cpp_actionvoid_callback", "(IILjava/lang/String;)V"));
    jstring text = engine::jni::newString(info.env, "ERROR|please set APPID");
    info.env->CallStaticVoidMethod(info.classID, info.methodID, 7, -1, text);
    EXPECT_FALSE(engine::jni::clearException(info.env, "cpp_actionvoid_callback"));
    info.env->DeleteLocalRef(text);
    info.env->DeleteLocalRef(info.classID);

    const auto calls = side->calls(service::kQMUtils);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "cpp_actionvoid_callback");
    // The record keeps arguments as text, so the ints 7 and -1 come back as "7" and "-1".
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"7", "-1", "ERROR|please set APPID"}));
    EXPECT_EQ(calls[0].thread, "main");
}

TEST_F(JniMethodTest, WrongLookUpIsLoggedAndLeavesNoPendingException) {
    // The cases spoil one part at a time: parameter order, return type, method name, package, then
    // a malformed signature and a null name. The return type matters because JNI matches it as
    // part of the signature.
    const struct {
        const char* className;
        const char* method;
        const char* signature;
        const char* logged;
    } cases[] = {
        {kQMUtils, "cpp_actionvoid", "(Ljava/lang/String;I)V", "static method qm/utils/QMUtils.cpp_actionvoid(Ljava/lang/String;I)V not found"},
        {kQMUtils, "cpp_actionvoid", "(ILjava/lang/String;)Ljava/lang/String;", "cpp_actionvoid(ILjava/lang/String;)Ljava/lang/String; not found"},
        {kQMUtils, "cpp_action_void", "(ILjava/lang/String;)V", "cpp_action_void(ILjava/lang/String;)V not found"},
        {"qm/util/QMUtils", "cpp_actionvoid", "(ILjava/lang/String;)V", "class qm/util/QMUtils not found"},
        {kQMUtils, "cpp_actionvoid", "(I", "not found"},  // a malformed signature
        {kQMUtils, nullptr, "()V", "without a class, name or signature"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case lets the count of exactly 1 refer to this look-up alone.
        engine::LogCapture log;
        engine::jni::MethodInfo info;
        EXPECT_FALSE(engine::jni::getStaticMethodInfo(info, c.className, c.method, c.signature)) << c.logged;
        EXPECT_EQ(info.methodID, nullptr);
        EXPECT_EQ(log.count(c.logged), 1u) << c.logged;
        // A failed JNI look-up raises a Java error, and most JNI functions must not be called
        // while one is pending, so the helper has to clear it.
        EXPECT_FALSE(side->env()->ExceptionCheck()) << c.logged;
    }
    // An instance method is not found as a static one.
    engine::jni::MethodInfo info;
    // The same info is used again after a failure. Only the successful look-up is followed by
    // deleting its class reference.
    EXPECT_FALSE(engine::jni::getStaticMethodInfo(info, service::kDeviceInfo, "getNotchHeight", "()I"));
    EXPECT_TRUE(engine::jni::getMethodInfo(info, service::kDeviceInfo, "getNotchHeight", "()I"));
    info.env->DeleteLocalRef(info.classID);

    EXPECT_EQ(ask(64, ""), "Y") << "the JVM still answers after the failed look-ups";
}

TEST_F(JniMethodTest, AnswersComeFromTheScriptedTable) {
    EXPECT_EQ(ask(52, ""), "1") << "a reward video is ready by default";
    EXPECT_EQ(ask(64, ""), "Y");
    EXPECT_EQ(ask(9999, ""), "") << "an action without an answer gets the empty text";

    // The number after # is the action, so this changes the answer to 52 and leaves other actions
    // of the method alone.
    side->setAnswer(service::kQMUtils, "cpp_action_retstring#52", "0");
    side->setAnswer(service::kQMUtils, "cpp_action_retstring#33", standin::kNull);
    EXPECT_EQ(ask(52, ""), "0");
    EXPECT_EQ(ask(33, ""), "") << "a null answer reads as the empty text";

    side->reset();
    EXPECT_EQ(ask(52, ""), "1");
    // Five questions came before the reset (52, 64, 9999, 52, 33). The one left is the question
    // asked just above; without the clearing there would be six.
    EXPECT_EQ(side->calls().size(), 1u) << "reset also cleared the calls";
}

TEST_F(JniMethodTest, JavaExceptionIsLoggedAndCleared) {
    engine::jni::MethodInfo info;
    ASSERT_TRUE(engine::jni::getStaticMethodInfo(info, "tesso/standin/Services", "create",
                                                 "(Ljava/lang/String;)Ljava/lang/Object;"));
    jstring name = engine::jni::newString(info.env, "no.such.Service");
    info.env->CallStaticObjectMethod(info.classID, info.methodID, name);

    // The capture can start after the throwing call because the message is logged by
    // clearException, not by the call.
    engine::LogCapture log;
    EXPECT_TRUE(engine::jni::clearException(info.env, "Services.create"));
    info.env->DeleteLocalRef(name);
    info.env->DeleteLocalRef(info.classID);
    EXPECT_TRUE(log.contains("jni: Services.create threw java.lang.ClassNotFoundException: no.such.Service"));
    EXPECT_FALSE(engine::jni::clearException(info.env, "Services.create")) << "nothing left pending";
}

TEST_F(JniMethodTest, AnotherNativeThreadIsAttachedOnceAndItsCallsAreRecorded) {
    std::thread engineSide([] {
        JNIEnv* first = engine::jni::env();
        EXPECT_NE(first, nullptr);
        EXPECT_EQ(engine::jni::env(), first);
        EXPECT_EQ(ask(104, ""), "Y");
    });
    // Joining first makes sure the thread's call is in the record before it is read.
    engineSide.join();

    const auto calls = side->calls(service::kQMUtils);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].thread, "engine-native");
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"104", ""}));
}

TEST_F(JniMethodTest, MethodIdHelpersClearTheMissingMethodError) {
    JNIEnv* env = side->env();
    jclass type = env->FindClass("com/zebrak/device/YRDeviceInfoManager");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(engine::jni::findMethod(env, type, "isNotchObtained", "()Z"), nullptr);
    // Only the return type differs from the look-up above, int instead of boolean, and that is
    // enough for a miss.
    EXPECT_EQ(engine::jni::findMethod(env, type, "isNotchObtained", "()I"), nullptr);
    EXPECT_FALSE(env->ExceptionCheck());
    // The static helper is checked separately because it goes through a different JNI look-up,
    // which raises its own error on a miss.
    EXPECT_EQ(engine::jni::findStaticMethod(env, type, "getNotchHeight", "()I"), nullptr);
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(type);
}

}  // namespace
