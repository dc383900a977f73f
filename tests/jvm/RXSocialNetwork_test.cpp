// Sharing through the real JVM: the picture is saved to "share" and its path sent on; the result
// comes back from a second Java thread and reaches the screen's callback on the engine thread.
#include <gtest/gtest.h>

#include <thread>

#include "TessoFramework/CrossPlatformAPI/socialnetwork/RXSocialNetwork.h"
#include "TessoFramework/CrossPlatformAPI/socialnetwork/RXSocialNetworkJNI.h"
#include "TessoFramework/CrossPlatformAPI/systemfunction/android/SystemFunctionManager.h"
#include "TessoFramework/Util/FileUtility.h"
#include "java/host/JavaSide.h"
#include "platform/core/Log.h"
#include "platform/graphics/Image.h"
#include "platform/storage/UserDefault.h"
#include "support/GameFixture.h"
#include "support/JavaSideFixture.h"

namespace {

using standin::JavaThread;
namespace service = standin::service;
namespace variant = standin::variant;

// Exercises sharing a picture through RXSocialNetwork, with the result coming back by way of
// RXSocialNetworkJNI. The share path needs two registrations: the system function service, made in
// SetUp because it supplies the storage folder, and the social network service, which each test
// registers itself or leaves out on purpose. A share first saves the picture, then stores its path
// under "ShareAndroid", and only then sends that path to Java. Results travel the other way and
// wait for step() before the screen's callback runs. The singletons outlive a test, so they are
// reset on both sides of it.
class RXSocialNetworkTest : public jvmtest::WithJavaSide<testsupport::GameTest> {
protected:
    void SetUp() override {
        WithJavaSide::SetUp();
        if (HasFatalFailure()) return;
        director();
        SystemFunctionManager::destroy();
        RXSocialNetworkJNI::getInstance()->resetForTesting();
        RXSocialNetwork::getInstance()->setOnSocialNeworkResult(nullptr);
        // The storage answer has to be in place before a picture is saved, since the "share"
        // folder is created under it.
        side->setAnswer(service::kSystemFunction, "getSdCardPath", tempDir() + "storage");
        ASSERT_TRUE(side->createService(service::kSystemFunction));
        ASSERT_TRUE(side->initService(service::kSystemFunction));
    }
    void TearDown() override {
        // The callback may capture locals of a test body that has already returned, so it is
        // dropped before anything else is torn down.
        RXSocialNetwork::getInstance()->setOnSocialNeworkResult(nullptr);
        RXSocialNetworkJNI::getInstance()->resetForTesting();
        SystemFunctionManager::destroy();
        WithJavaSide::TearDown();
    }
    // Returns the text of the registration result, "true" or "false"; the default class has the
    // share method, and ServiceWithoutShareIsNotUsed passes one that lacks it.
    static std::string registerShare(const char* className = service::kSocialNetwork) {
        return registerService(className);
    }
    static engine::Image* picture() { return engine::Image::createWithSize(2, 2, engine::Color4B(1, 2, 3, 255)); }
};

TEST_F(RXSocialNetworkTest, ShareSavesToTheShareFolderAndSendsThePath) {
    EXPECT_EQ(registerShare(), "true");
    side->setAnswer(service::kSocialNetwork, "shareResult", "none");
    RXSocialNetwork::getInstance()->shareWithImage(picture());
    // The file name is not known beforehand, so the stored path is read back and then compared
    // with both the folder and the argument Java received.
    const std::string path = engine::UserDefault::getInstance()->getStringForKey("ShareAndroid");
    EXPECT_EQ(FileUtility::getFileDirectory(path), tempDir() + "storage/share");
    EXPECT_TRUE(FileUtility::isFile(path.c_str()));
    const auto calls = side->calls(service::kSocialNetwork);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "shareWithImage");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{path});
}

TEST_F(RXSocialNetworkTest, ResultFromASecondJavaThreadReachesTheScreenOnTheEngineThread) {
    registerShare();
    side->setAnswer(service::kSocialNetwork, "shareResult", "1");
    std::vector<std::pair<int, std::thread::id>> results;
    RXSocialNetwork::getInstance()->setOnSocialNeworkResult(
        [&](int result) { results.emplace_back(result, std::this_thread::get_id()); });
    RXSocialNetwork::getInstance()->shareWithImage(picture());
    ASSERT_EQ(side->deliverPendingReports(), 1);
    EXPECT_TRUE(results.empty()) << "ran on the Java thread";
    // Capture starts after the report was delivered, so the single line counted below must be
    // written during step(), not on the Java thread.
    engine::LogCapture log;
    step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].first, 1);
    // step() is called from the test's own thread, which therefore stands for the engine thread in
    // this comparison.
    EXPECT_EQ(results[0].second, std::this_thread::get_id());
    EXPECT_EQ(log.count("RXSocialNetworkJNI::onNetworkResult"), 1u);
}

TEST_F(RXSocialNetworkTest, ResultWithoutCallbackIsLoggedOnce) {
    registerShare();
    engine::LogCapture log;
    // No callback is set here, as SetUp cleared it. Capture already runs during the native call,
    // so the count of one covers the report and the engine step together.
    ASSERT_TRUE(side->callExport(service::kSocialNetwork, "nativeNetworkResult", {"0"}, JavaThread::New));
    step();
    EXPECT_EQ(log.count("RXSocialNetworkJNI::onNetworkResult"), 1u);
}

TEST_F(RXSocialNetworkTest, BeforeRegistrationThePictureIsSavedAndNothingSent) {
    // Only the system function service is registered at this point, which is enough to save the
    // file but not to send its path.
    RXSocialNetwork::getInstance()->shareWithImage(picture());
    const std::string path = engine::UserDefault::getInstance()->getStringForKey("ShareAndroid");
    EXPECT_TRUE(FileUtility::isFile(path.c_str()));
    EXPECT_TRUE(side->calls(service::kSocialNetwork).empty());
}

TEST_F(RXSocialNetworkTest, FailedSaveSharesNothing) {
    registerShare();
    // An image made by create() holds no pixels, so the save fails; the stored path stays empty
    // and no call goes out, although the service is registered.
    RXSocialNetwork::getInstance()->shareWithImage(engine::Image::create());
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("ShareAndroid"), "");
    EXPECT_TRUE(side->calls(service::kSocialNetwork).empty());
}

TEST_F(RXSocialNetworkTest, ServiceWithoutShareIsNotUsed) {
    engine::LogCapture log;
    // One missing method makes the whole registration answer "false", and the later share then
    // records no call on that class.
    EXPECT_EQ(registerShare(variant::kSocialNetworkWithoutShare), "false");
    EXPECT_EQ(log.count("JNI get Java method shareWithImage(String) Failed!"), 1u);
    RXSocialNetwork::getInstance()->shareWithImage(picture());
    EXPECT_TRUE(side->calls(variant::kSocialNetworkWithoutShare).empty());
}

}  // namespace
