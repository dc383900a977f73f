// The bridges' machine access against the real JVM: the machine comes from a registration's
// environment, threads attach once under the name "NativeThread", and global references.
#include <gtest/gtest.h>

#include <thread>

#include "TessoFramework/CrossPlatformAPI/analytics/AnalyticsJNI.h"
#include "TessoFramework/CrossPlatformAPI/jni/JNIHelper.h"
#include "java/host/JavaSide.h"
#include "support/JavaSideFixture.h"

namespace {

namespace service = standin::service;

// Checks the JNI helper against the running JVM: how it finds the machine, attaches threads and
// makes global references. SetUp passes the fixture's environment to init(), which keeps its
// machine in stJavaVM, and getJNIEnv() can then serve whichever thread asks. The global references
// made in these tests are deleted again through the helper.
class JNIHelperTest : public jvmtest::WithJavaSide<> {
protected:
    void SetUp() override {
        WithJavaSide::SetUp();
        // Without a Java side there is no environment to hand to init().
        if (HasFatalFailure()) return;
        AnalyticsJNI::getInstance()->resetForTesting();
        JNIHelper::getInstance()->init(side->env());
    }
};

TEST_F(JNIHelperTest, InitKeepsTheMachineOfTheEnvironment) {
    EXPECT_EQ(JNIHelper::stJavaVM.load(), side->vm());
}

TEST_F(JNIHelperTest, SameThreadGetsTheSameEnvironmentTwice) {
    JNIEnv* first = JNIHelper::getJNIEnv();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(JNIHelper::getJNIEnv(), first);
}

TEST_F(JNIHelperTest, ANativeThreadIsAttachedAsNativeThread) {
    ASSERT_TRUE(side->createService(service::kAnalytics));
    ASSERT_TRUE(side->initService(service::kAnalytics));
    // Written by the worker and read only after join(), which orders the two accesses, so a plain
    // bool is enough.
    bool twiceSame = false;
    std::thread worker([&] {
        JNIEnv* env = JNIHelper::getJNIEnv();
        twiceSame = env && JNIHelper::getJNIEnv() == env;
        AnalyticsJNI::getInstance()->sendEvent("Get_Level", "3");
    });
    worker.join();
    EXPECT_TRUE(twiceSame);
    const auto calls = side->calls(service::kAnalytics);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].thread, "NativeThread");
}

TEST_F(JNIHelperTest, NullReferencesAreIgnored) {
    JNIEnv* env = JNIHelper::getJNIEnv();
    EXPECT_EQ(JNIHelper::makeGlobalRef(env, nullptr), nullptr);
    EXPECT_EQ(JNIHelper::makeGlobalRef(nullptr), nullptr);
    // For the two deletes, coming back without a crash is the whole check.
    JNIHelper::deleteGlobalRef(env, nullptr);
    JNIHelper::deleteGlobalRef(nullptr);
    // The cast selects the overload for a class; a bare nullptr would fit the one for a class name
    // as well.
    EXPECT_EQ(JNIHelper::getJObject(static_cast<jclass>(nullptr)), nullptr);
}

TEST_F(JNIHelperTest, GlobalReferenceOutlivesTheLocalOneItReplaces) {
    JNIEnv* env = JNIHelper::getJNIEnv();
    jstring local = env->NewStringUTF("kept");
    jobject global = JNIHelper::makeGlobalRef(env, local);
    ASSERT_NE(global, nullptr);
    // Tells a real global reference from the local one simply handed back.
    EXPECT_EQ(env->GetObjectRefType(global), JNIGlobalRefType);
    const char* text = env->GetStringUTFChars(static_cast<jstring>(global), nullptr);
    EXPECT_STREQ(text, "kept");
    env->ReleaseStringUTFChars(static_cast<jstring>(global), text);
    JNIHelper::deleteGlobalRef(env, global);
}

TEST_F(JNIHelperTest, ObjectOfAClassIsAllocatedWithoutItsConstructor) {
    JNIEnv* env = JNIHelper::getJNIEnv();
    jclass type = env->FindClass("com/zebrak/library/analyticssdk/RXAnalytics");
    ASSERT_NE(type, nullptr);
    jobject object = JNIHelper::getJObject(type);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(env->IsInstanceOf(object, type));
    EXPECT_EQ(env->GetObjectRefType(object), JNIGlobalRefType);
    // getJObject() already returns a global reference, which its caller has to delete, while the
    // class from FindClass is a local one and is released through the environment.
    JNIHelper::deleteGlobalRef(object);
    env->DeleteLocalRef(type);
}

TEST_F(JNIHelperTest, ClassByNameIsNotOffered) {
    EXPECT_EQ(JNIHelper::getJClass("com/zebrak/library/analyticssdk/RXAnalytics"), nullptr);
    EXPECT_EQ(JNIHelper::getJObject("com/zebrak/library/analyticssdk/RXAnalytics"), nullptr);
}

}  // namespace
