// Device information through the real JVM: queries before and after registration, the variant that
// lacks isNotchObtained, and the notch report carried from a Java thread to the engine thread.
#include <gtest/gtest.h>

#include <thread>

#include "TessoFramework/CrossPlatformAPI/deviceinfo/DeviceInfoManager.h"
#include "TessoFramework/CrossPlatformAPI/deviceinfo/DeviceInfoManagerJNI.h"
#include "java/host/JavaSide.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"
#include "support/JavaSideFixture.h"

namespace {

using standin::JavaThread;
namespace service = standin::service;
namespace variant = standin::variant;

class DeviceInfoManagerTest : public jvmtest::WithJavaSide<testsupport::EngineTest> {
protected:
    void SetUp() override {
        WithJavaSide::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        // The JNI manager outlives a test; without the reset, an object registered earlier would
        // answer the test that expects none.
        DeviceInfoManagerJNI::getInstance()->resetForTesting();
        director();  // the engine the reports are handed to
    }
    void TearDown() override {
        DeviceInfoManagerJNI::getInstance()->resetForTesting();
        WithJavaSide::TearDown();
    }
    // Plays Java's notch report, on the calling thread unless told otherwise. The callback runs in
    // a later frame, so tests step after it.
    static void report(const char* className, JavaThread thread = JavaThread::Calling) {
        EXPECT_TRUE(side->callExport(className, "onInfoObtained", {}, thread));
    }
};

TEST_F(DeviceInfoManagerTest, BeforeRegistrationQueriesAnswerNothingAndReachNoOne) {
    // An answer of 80 is ready on the Java side, so reading 0 proves that the query never got
    // there.
    side->setAnswer(service::kDeviceInfo, "getNotchHeight", "80");
    EXPECT_EQ(DeviceInfoManager::getInstance()->getNotchHeight(), 0);
    EXPECT_FALSE(DeviceInfoManager::getInstance()->isNotchObtained());
    EXPECT_TRUE(side->calls().empty());
}

TEST_F(DeviceInfoManagerTest, RegisteredObjectAnswersTheNotch) {
    EXPECT_EQ(registerService(service::kDeviceInfo), "true");
    side->setAnswer(service::kDeviceInfo, "getNotchHeight", "80");
    side->setAnswer(service::kDeviceInfo, "isNotchObtained", "false");
    engine::LogCapture log;
    EXPECT_EQ(DeviceInfoManager::getInstance()->getNotchHeight(), 80);
    EXPECT_FALSE(DeviceInfoManager::getInstance()->isNotchObtained());
    side->setAnswer(service::kDeviceInfo, "isNotchObtained", "true");
    // The flag is asked for afresh each time: the same query gave false just before the Java
    // answer changed.
    EXPECT_TRUE(DeviceInfoManager::getInstance()->isNotchObtained());
    EXPECT_EQ(log.count("JNI Call getNotchHeight!"), 1u);
    EXPECT_EQ(log.count("JNI Call isNotchObtained!"), 2u);
    // One height query and two flag queries make three calls.
    EXPECT_EQ(side->calls(service::kDeviceInfo).size(), 3u);
}

TEST_F(DeviceInfoManagerTest, ANegativeHeightFromJavaIsLoggedAndReadAsNoNotch) {
    registerService(service::kDeviceInfo);
    side->setAnswer(service::kDeviceInfo, "getNotchHeight", "-80");
    engine::LogCapture log;
    // Taken as it came, it would push the top bars up off the screen.
    EXPECT_EQ(DeviceInfoManager::getInstance()->getNotchHeight(), 0);
    EXPECT_TRUE(log.contains("notch height -80"));
}

TEST_F(DeviceInfoManagerTest, WithoutTheNotchFlagTheHeightIsStillReachable) {
    engine::LogCapture log;
    // Registration reports "false" because one method is missing, yet the object is kept and its
    // height can still be read.
    EXPECT_EQ(registerService(variant::kDeviceInfoWithoutNotchFlag), "false");
    EXPECT_EQ(log.count("DeviceInfoManagerJNI::init"), 1u);
    EXPECT_EQ(log.count("JNI get Java method isNotchObtained Failed!"), 1u);
    side->setAnswer(service::kDeviceInfo, "getNotchHeight", "96");
    EXPECT_EQ(DeviceInfoManager::getInstance()->getNotchHeight(), 96);
    EXPECT_FALSE(DeviceInfoManager::getInstance()->isNotchObtained());
    const auto calls = side->calls(variant::kDeviceInfoWithoutNotchFlag);
    // Reading the flag gives false without a call into Java, so the height query is the only one
    // recorded. The size is asserted first because calls[0] would be out of range on an empty
    // list.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "getNotchHeight");
}

TEST_F(DeviceInfoManagerTest, ReportWithoutCallbackDoesNothing) {
    registerService(service::kDeviceInfo);
    report(service::kDeviceInfo);
    // Gives a report that was queued time to run; with no callback set, it must neither fail nor
    // query Java.
    step(2);
    EXPECT_TRUE(side->calls().empty());
}

TEST_F(DeviceInfoManagerTest, ReportFromAJavaThreadRunsTheLatestCallbackOnTheEngineThread) {
    registerService(service::kDeviceInfo);
    int first = 0;
    std::vector<std::thread::id> ranOn;
    DeviceInfoManager::getInstance()->setNotchObtainCallback([&] { ++first; });
    // Replaces the callback set above; the zero count at the end shows that the first one never
    // ran.
    DeviceInfoManager::getInstance()->setNotchObtainCallback([&] { ranOn.push_back(std::this_thread::get_id()); });

    report(service::kDeviceInfo, JavaThread::New);
    // The report has already come in on its own thread, but the callback waits for the next frame.
    EXPECT_TRUE(ranOn.empty()) << "ran on the Java thread";
    step();
    ASSERT_EQ(ranOn.size(), 1u);
    // The test steps the frames itself, so its own thread is the engine thread.
    EXPECT_EQ(ranOn[0], std::this_thread::get_id());

    // Every report runs it again.
    report(service::kDeviceInfo);
    step();
    EXPECT_EQ(ranOn.size(), 2u);
    EXPECT_EQ(first, 0);
}

TEST_F(DeviceInfoManagerTest, CallbackStoredBeforeRegistrationRunsOnTheFirstReport) {
    int runs = 0;
    // The callback is set while no Java object is registered, and registering one afterwards must
    // not drop it.
    DeviceInfoManager::getInstance()->setNotchObtainCallback([&] { ++runs; });
    registerService(service::kDeviceInfo);
    report(service::kDeviceInfo);
    step();
    EXPECT_EQ(runs, 1);
}

}  // namespace
