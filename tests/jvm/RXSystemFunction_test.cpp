// System functions through the real JVM: the failure values before registration, the variant that
// lacks newsBlast, every forward reaching the stand-in, the rating callback carried to the engine
// thread once per report, and album saving writing a real PNG under the storage path.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "TessoFramework/CrossPlatformAPI/systemfunction/RXSystemFunction.h"
#include "TessoFramework/CrossPlatformAPI/systemfunction/android/SystemFunctionManager.h"
#include "java/host/JavaSide.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/Image.h"
#include "platform/storage/UserDefault.h"
#include "support/GameFixture.h"
#include "support/JavaSideFixture.h"

namespace {

using standin::RecordedCall;
namespace service = standin::service;
namespace variant = standin::variant;

class RXSystemFunctionTest : public jvmtest::WithJavaSide<testsupport::GameTest> {
protected:
    void SetUp() override {
        WithJavaSide::SetUp();
        if (HasFatalFailure()) return;
        SystemFunctionManager::destroy();
        director();  // the engine the rating report is handed to
        storage = tempDir() + "storage";
        // Each saving test relies on this answer, and the test of refused folders replaces it with
        // unusable ones.
        side->setAnswer(service::kSystemFunction, "getSdCardPath", storage);
    }
    void TearDown() override {
        SystemFunctionManager::destroy();
        WithJavaSide::TearDown();
    }
    // The registration's own answer is not looked at, so a class that is turned down still passes
    // here; ClassWithoutNewsBlastStaysUnregistered depends on that.
    void registerObject(const char* className = service::kSystemFunction) {
        registerService(className);
        ASSERT_FALSE(HasFailure()) << className << " was not registered";
    }
    // Lists method names in the order they were recorded, so back() is the latest call that
    // reached Java.
    static std::vector<std::string> methods(const std::string& className = service::kSystemFunction) {
        std::vector<std::string> out;
        for (const RecordedCall& call : side->calls(className)) out.push_back(call.method);
        return out;
    }
    // A 3 x 2 picture with one marked pixel, to recognise it in the written file.
    static engine::Image* picture() {
        // The marked pixel sits in the last column and last row. A picture written upside down
        // would have it at (2, 0), and reading red at (2, 1) would then give 10 instead of 200.
        engine::Image* image = engine::Image::createWithSize(3, 2, engine::Color4B(10, 20, 30, 255));
        image->setPixel(2, 1, engine::Color4B(200, 100, 50, 255));
        return image;
    }
    std::string storage;
};

TEST_F(RXSystemFunctionTest, BeforeRegistrationEveryCallFailsSafely) {
    engine::LogCapture log;
    RXSystemFunction system;
    EXPECT_FALSE(system.checkNetworkAvailable());
    EXPECT_FALSE(system.isTablet());
    EXPECT_EQ(system.densityScale(), 0.0f);
    EXPECT_EQ(system.getSDCardPath(), "");
    EXPECT_FALSE(system.isMultipleTouchEnabled());
    EXPECT_EQ(system.getAppVersionString(), "");
    EXPECT_EQ(system.listAssetFiles("dress"), 0);
    system.popAlertDialog("提示", "保存成功");
    system.go2MarketDetail([] {});
    system.showNewsBlast(NewsBlastMode::Default);
    // Ten calls were made above and each must log its own line exactly once. The lines carry the
    // manager's method names, so isTablet() shows up as isTabletAvailable().
    for (const char* line : {"SystemFunctionManager::checkNetworkAvailable() failed!",
                             "SystemFunctionManager::isTabletAvailable() failed!",
                             "SystemFunctionManager::densityScale() failed!",
                             "SystemFunctionManager::getSdCardPath() failed!",
                             "SystemFunctionManager::isMultipleTouchEnabled() failed!",
                             "SystemFunctionManager::getAppVersionString() failed!",
                             "SystemFunctionManager::listAssetFiles() failed!",
                             "SystemFunctionManager::popAlertDialog() failed!",
                             "SystemFunctionManager::Go2MarketDetail() failed!",
                             "SystemFunctionManager::doNewsBlast() failed!"}) {
        EXPECT_EQ(log.count(line), 1u) << line;
    }
    // With no class name the record of all classes is checked, so none of the calls slipped
    // through to Java.
    EXPECT_TRUE(side->calls().empty());
}

TEST_F(RXSystemFunctionTest, ClassWithoutNewsBlastStaysUnregistered) {
    engine::LogCapture log;
    side->setAnswer(service::kSystemFunction, "checkNetworkAvailable", "true");
    registerObject(variant::kSystemFunctionWithoutNewsBlast);
    EXPECT_EQ(log.count("bool SystemFunctionManager::init(JNIEnv*, jobject)"), 1u);
    // Only the lookup of the absent method is reported; the one for MethodRefreshDCIM logs no
    // failure.
    EXPECT_EQ(log.count("get MethodNewsBlast id Failed!"), 1u);
    EXPECT_EQ(log.count("get MethodRefreshDCIM id Failed!"), 0u);
    EXPECT_FALSE(SystemFunctionManager::getInstance()->isRegistered());
    RXSystemFunction system;
    EXPECT_FALSE(system.checkNetworkAvailable());
    // Registration is all or nothing: showPrivacy() has no need of newsBlast, yet it is not
    // forwarded either.
    system.showPrivacy();
    EXPECT_TRUE(side->calls(variant::kSystemFunctionWithoutNewsBlast).empty());
}

// One row of the forwarding table: name labels a failure, call runs the facade method, and method
// and args are what Java must have recorded. Arguments are compared as text, so a bool true is
// expected as "true".
struct ForwardCase {
    const char* name;
    std::function<void(RXSystemFunction&)> call;
    const char* method;
    std::vector<std::string> args;
};

TEST_F(RXSystemFunctionTest, EveryForwardReachesTheApplicationSide) {
    registerObject();
    // Facade and Java names differ in places: sendEmail() arrives as "sendMailByIntent", and
    // rateUs(), rating() and goToStoreAndRateUs() all arrive as "rating".
    const std::vector<ForwardCase> cases = {
        {"sendEmail", [](RXSystemFunction& s) { s.sendEmail("主题", "正文"); }, "sendMailByIntent", {"主题", "正文"}},
        {"filePic", [](RXSystemFunction& s) { s.sendEmailAndFilePic("a", "b", "/x.png"); }, "sendEmailAndFilePic", {"a", "b", "/x.png"}},
        {"alert", [](RXSystemFunction& s) { s.popAlertDialog("提示", "保存成功!"); }, "popAlertDialog", {"提示", "保存成功!"}},
        {"moreGame", [](RXSystemFunction& s) { s.showMoreGame(); }, "showMoreGame", {}},
        {"privacy", [](RXSystemFunction& s) { s.showPrivacy(); }, "showPrivacy", {}},
        {"newsBlast", [](RXSystemFunction& s) { s.showNewsBlast(NewsBlastMode::Default); }, "newsBlast", {}},
        {"refresh", [](RXSystemFunction& s) { s.refreshDCIM("/sd/p.png"); }, "refreshDCIM", {"/sd/p.png"}},
        {"rateUs", [](RXSystemFunction& s) { s.rateUs(); }, "rating", {}},
        {"rating", [](RXSystemFunction& s) { s.rating(); }, "rating", {}},
        {"storeAndRate", [](RXSystemFunction& s) { s.goToStoreAndRateUs(); }, "rating", {}},
        {"market", [](RXSystemFunction& s) { s.go2MarketDetail(nullptr); }, "go2MarketDetail", {}},
        {"contact", [](RXSystemFunction& s) { s.contactUs(); }, "contactUs", {}},
        {"touch", [](RXSystemFunction& s) { s.setMultipleTouchEnabled(true); }, "setMultipleTouchEnabled", {"true"}},
    };
    for (const ForwardCase& c : cases) {
        // Clearing per row makes a size of one mean that this forward made exactly one call, with
        // nothing left from the row before.
        side->clearCalls();
        RXSystemFunction system;
        c.call(system);
        const auto calls = side->calls(service::kSystemFunction);
        // Must be an ASSERT, because the next lines index calls[0].
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(calls[0].method, c.method) << c.name;
        EXPECT_EQ(calls[0].args, c.args) << c.name;
    }
}

TEST_F(RXSystemFunctionTest, AnswersComeFromTheApplicationSide) {
    registerObject();
    // Answers are given as text and converted on the way back: "true" becomes a bool, "2.75" the
    // float 2.75 and "12" the int 12.
    side->setAnswer(service::kSystemFunction, "checkNetworkAvailable", "true");
    side->setAnswer(service::kSystemFunction, "isTabletAvailable", "true");
    side->setAnswer(service::kSystemFunction, "densityScale", "2.75");
    side->setAnswer(service::kSystemFunction, "getAppVersionString", "2.1.0");
    side->setAnswer(service::kSystemFunction, "listAssetFiles", "12");
    RXSystemFunction system;
    EXPECT_TRUE(system.checkNetworkAvailable());
    EXPECT_TRUE(system.isTablet());
    EXPECT_FLOAT_EQ(system.densityScale(), 2.75f);
    EXPECT_EQ(system.getAppVersionString(), "2.1.0");
    EXPECT_EQ(system.listAssetFiles("dress"), 12);
    EXPECT_EQ(system.getSDCardPath(), storage);
    // No answer is set for the multiple touch query, so the true read next has to come from this
    // setting.
    system.setMultipleTouchEnabled(true);
    EXPECT_TRUE(system.isMultipleTouchEnabled());
    // A Java null string must come out as an empty string. Both getters were called before with
    // real values, so this also shows that neither keeps its earlier answer.
    side->setAnswer(service::kSystemFunction, "getAppVersionString", standin::kNull);
    side->setAnswer(service::kSystemFunction, "getSdCardPath", standin::kNull);
    EXPECT_EQ(system.getAppVersionString(), "");
    EXPECT_EQ(system.getSDCardPath(), "");
    system.makeToast("不显示");
    // makeToast() is not forwarded: the latest recorded call is still the getSDCardPath() query
    // made before it.
    EXPECT_EQ(methods().back(), "getSdCardPath");
}

TEST_F(RXSystemFunctionTest, RatingReportRunsTheStoredCallbackOnceOnTheEngineThread) {
    registerObject();
    // With this answer each store visit leaves one report waiting, so the two visits below give
    // two.
    side->setAnswer(service::kSystemFunction, "ratingResult", "reported");
    int paid = 0;
    RXSystemFunction system;
    system.go2MarketDetail([&] { ++paid; });
    system.go2MarketDetail(nullptr);  // an empty callback keeps the stored one
    ASSERT_EQ(side->deliverPendingReports(), 2);
    EXPECT_EQ(paid, 0) << "ran on the reporting thread";
    // Both reports are handled in this step. The first uses up the stored callback and the second
    // finds none, so paid goes from 0 to 1 and not to 2.
    step();
    EXPECT_EQ(paid, 1) << "two reports of one store visit pay once";

    // A later report without a new callback pays nothing; a new visit pays again.
    system.go2MarketDetail(nullptr);
    side->deliverPendingReports();
    step();
    EXPECT_EQ(paid, 1);
    // Adds 10 instead of 1 to tell the callbacks apart: 1 + 10 = 11 means only the new one ran,
    // whereas the old one alone would give 2 and both together 12.
    system.go2MarketDetail([&] { paid += 10; });
    side->deliverPendingReports();
    step();
    EXPECT_EQ(paid, 11);
}

TEST_F(RXSystemFunctionTest, DestroyForgetsTheRegistration) {
    registerObject();
    // Goes through the native export, the way Java would end the service, instead of calling
    // destroy() directly.
    ASSERT_TRUE(side->callExport(service::kSystemFunction, "nativeDestroy", {}));
    EXPECT_FALSE(SystemFunctionManager::getInstance()->isRegistered());
    // After the destroy the facade gives the same failure value as before any registration, and no
    // call reaches Java.
    EXPECT_FALSE(RXSystemFunction().checkNetworkAvailable());
    EXPECT_TRUE(side->calls().empty());
}

TEST_F(RXSystemFunctionTest, SaveToAlbumWritesAPngAndStoresItsPathAfterTheWrite) {
    registerObject();
    const int64_t now = engine::wallclock::nowMillis() + 86400000LL;  // ahead of earlier saves
    // The file is named after the clock in milliseconds, so setting the time lets the test work
    // out the full path in advance.
    engine::wallclock::setVirtualMillis(now);
    std::vector<bool> results;
    RXSystemFunction().saveToAlbum(picture(), [&](bool saved) { results.push_back(saved); }, "default");

    const std::string expected = storage + "/default/" + std::to_string(now) + ".png";
    // No step() comes before this check, so the callback must already have run inside
    // saveToAlbum().
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("ShareAndroid"), expected);
    engine::Image* written = engine::Image::create();
    // Loading the file back proves that it is a readable picture with the right pixels, which its
    // mere existence would not.
    ASSERT_TRUE(written->initWithImageFile(expected));
    EXPECT_EQ(written->getWidth(), 3);
    EXPECT_EQ(written->getPixel(2, 1).r, 200);
    EXPECT_EQ(written->getPixel(0, 0).b, 30);
    const auto calls = side->calls(service::kSystemFunction);
    ASSERT_FALSE(calls.empty());
    // The gallery refresh is the last call recorded and names the finished file; sent before the
    // write, it would point at nothing.
    EXPECT_EQ(calls.back().method, "refreshDCIM");
    EXPECT_EQ(calls.back().args, std::vector<std::string>{expected});

    struct stat info {};
    ASSERT_EQ(stat((storage + "/default").c_str(), &info), 0);
    // st_mode also carries the file type bits, so a folder's 040755 is masked with 0777 to leave
    // 0755.
    EXPECT_EQ(info.st_mode & 0777, 0755u);
}

TEST_F(RXSystemFunctionTest, TwoSavesInOneMillisecondKeepBothPictures) {
    registerObject();
    RXSystemFunction system;
    system.saveToAlbum(picture(), nullptr, "share");
    // Both saves store their path under the same key, so the first has to be read before the
    // second replaces it.
    const std::string first = engine::UserDefault::getInstance()->getStringForKey("ShareAndroid");
    system.saveToAlbum(picture(), nullptr, "share");
    const std::string second = engine::UserDefault::getInstance()->getStringForKey("ShareAndroid");
    EXPECT_NE(first, second);
    struct stat info {};
    // Different names are not enough; both files must still exist, so the second save has not
    // replaced or moved the first.
    EXPECT_EQ(stat(first.c_str(), &info), 0);
    EXPECT_EQ(stat(second.c_str(), &info), 0);
}

TEST_F(RXSystemFunctionTest, FailedWriteKeepsTheLastSavedPath) {
    registerObject();
    // A known earlier value shows that a failed write leaves the key untouched, neither emptied
    // nor pointing at a file that was never written.
    engine::UserDefault::getInstance()->setStringForKey("ShareAndroid", "/earlier.png");
    std::vector<bool> results;
    RXSystemFunction().saveToAlbum(engine::Image::create(), [&](bool saved) { results.push_back(saved); }, "share");
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("ShareAndroid"), "/earlier.png");
}

TEST_F(RXSystemFunctionTest, StorageThatIsNoAbsoluteExistingFolderIsRefused) {
    registerObject();
    // The stand-in makes the folder it names, so "missing" is a regular file in the way.
    const std::string aFile = tempDir() + "not-a-folder";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("x", aFile));
    // Three ways to be refused: no answer at all, a folder that exists but is relative, and an
    // absolute path that leads to a regular file.
    for (const std::string& answer : {std::string(""), std::string("."), aFile}) {
        side->setAnswer(service::kSystemFunction, "getSdCardPath", answer);
        std::vector<bool> results;
        // A fresh capture per answer keeps the count at one message for each refused save, not a
        // running total.
        engine::LogCapture log;
        RXSystemFunction().saveToAlbum(picture(), [&](bool saved) { results.push_back(saved); }, "share");
        EXPECT_EQ(results, std::vector<bool>{false}) << answer;
        EXPECT_EQ(log.count("picture not saved"), 1u) << answer;
    }
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("ShareAndroid"), "");
    // The record need not be empty, as asking for the storage path is itself a recorded call; only
    // the gallery refresh must be absent.
    for (const std::string& method : methods()) EXPECT_NE(method, "refreshDCIM");
}

TEST_F(RXSystemFunctionTest, SavingLeavesTheProcessUmaskAlone) {
    registerObject();
    // umask() returns the previous mask, kept here so that it can be put back. 027 is an uncommon
    // value, which makes a change by the save easy to notice.
    const mode_t before = umask(027);
    RXSystemFunction().saveToAlbum(picture(), nullptr, "default");
    // The mask can be read only by setting it, so this one call both fetches the value the save
    // left behind and restores the old one. It comes before the check because the mask belongs to
    // the whole process and would otherwise affect later tests.
    const mode_t during = umask(before);
    EXPECT_EQ(during, 027u);
}

}  // namespace
