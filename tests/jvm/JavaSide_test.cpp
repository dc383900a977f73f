// The host with native test exports: Java reaches exports in a test library (cppcallback, the
// service inits and reports), from the calling thread and from new Java threads; variants lacking a
// method fail registration; pending reports follow the default answers.
#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "ProbeNatives.h"
#include "java/host/JavaSide.h"
#include "platform/core/Log.h"
#include "platform/jni/JavaVm.h"
#include "platform/jni/JniMethod.h"
#include "platform/jni/JniString.h"
#include "support/JavaSideFixture.h"
#include "support/JvmTestSupport.h"

namespace {

using standin::JavaSide;
using standin::JavaThread;
namespace service = standin::service;
namespace variant = standin::variant;

// What a bridge does with a report that arrives on a Java thread: queue it for the engine thread,
// which drains the queue on its next frame.
class EngineThreadQueue {
public:
    // May be called from any thread. The task is only stored here and runs on the thread that
    // calls drain().
    void post(std::function<void()> task) {
        std::lock_guard<std::mutex> lock(_mutex);
        _tasks.push_back(std::move(task));
    }
    // Swaps the whole queue out under the lock and runs the tasks after releasing it. A task may
    // therefore call post() without a deadlock, and what it posts waits for the next drain.
    // Returns the number of tasks run, 0 for an empty queue.
    int drain() {
        std::deque<std::function<void()>> tasks;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            tasks.swap(_tasks);
        }
        for (auto& task : tasks) task();
        return static_cast<int>(tasks.size());
    }

private:
    std::mutex _mutex;
    std::deque<std::function<void()>> _tasks;
};

class JavaSideTest : public jvmtest::WithJavaSide<> {
protected:
    // The JVM is started once for the whole suite, with the probe library as the one that holds
    // the native methods Java calls.
    static void SetUpTestSuite() {
        side = jvmtest::startJavaSide({JVM_PROBE_LIBRARY});
        // The game library is not loaded here, so the engine gets the machine as its JNI_OnLoad would.
        if (side) engine::jni::setJavaVM(side->vm());
    }
    void SetUp() override {
        WithJavaSide::SetUp();
        // The probe keeps its records in the library, where they outlive a test, so each test
        // starts by emptying them.
        probe::reset();
    }
};

// The engine's own way of calling the utility class, as the native utility bridge will.
void callActionVoid(int action, const std::string& text) {
    engine::jni::MethodInfo info;
    // A failure here ends only this helper; the test that called it goes on.
    ASSERT_TRUE(engine::jni::getStaticMethodInfo(info, "qm/utils/QMUtils", "cpp_actionvoid", "(ILjava/lang/String;)V"));
    jstring jtext = engine::jni::newString(info.env, text);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, action, jtext);
    // Most JNI functions must not be called while a Java exception is pending, so it is looked for
    // and cleared right after the call.
    EXPECT_FALSE(engine::jni::clearException(info.env, "cpp_actionvoid"));
    // The string and the class are local references that this helper has to release. The test
    // thread does not return into Java, so nothing else would free them between calls.
    info.env->DeleteLocalRef(jtext);
    info.env->DeleteLocalRef(info.classID);
}

// Works like callActionVoid() with one more number, which the later report brings back as its
// text: a param of 9 arrives as "9".
void callActionVoidCallback(int action, int param, const std::string& text) {
    engine::jni::MethodInfo info;
    ASSERT_TRUE(engine::jni::getStaticMethodInfo(info, "qm/utils/QMUtils", "cpp_actionvoid_callback",
                                                 "(IILjava/lang/String;)V"));
    jstring jtext = engine::jni::newString(info.env, text);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, action, param, jtext);
    EXPECT_FALSE(engine::jni::clearException(info.env, "cpp_actionvoid_callback"));
    info.env->DeleteLocalRef(jtext);
    info.env->DeleteLocalRef(info.classID);
}

TEST_F(JavaSideTest, TheJvmLoadedTheTestLibraryThatThisProgramLinks) {
    // Shows that the JVM and this program share one copy of the library. With two copies, Java's
    // calls would be recorded in one while the tests read the other.
    EXPECT_EQ(probe::loadedBy(), side->vm());
}

TEST_F(JavaSideTest, JavaHelperCallsCppcallbackOnTheCallingThread) {
    // The arguments travel as strings and are converted on the Java side, so "3" and "56" reach
    // the export as numbers.
    ASSERT_TRUE(side->callExport(service::kQMUtils, "cppcallback", {"3", "yes", "56"}));

    const auto callbacks = probe::callbacks();
    ASSERT_EQ(callbacks.size(), 1u);
    EXPECT_EQ(callbacks[0].code, 3);
    EXPECT_EQ(callbacks[0].text, "yes");
    EXPECT_EQ(callbacks[0].type, 56);
    EXPECT_EQ(callbacks[0].thread, std::this_thread::get_id());
}

TEST_F(JavaSideTest, CallsFromASecondJavaThreadAreHandedToTheEngineThreadInOrder) {
    EngineThreadQueue engineQueue;
    std::vector<std::pair<int, std::thread::id>> handled;  // touched on the engine thread only
    // The hook runs on the Java thread that made the call, so all it does is post a task. The code
    // is copied into the task, because the callback reference need not be valid any more when the
    // task runs.
    probe::setCallbackHook([&](const probe::Callback& callback) {
        engineQueue.post([&handled, code = callback.code] { handled.emplace_back(code, std::this_thread::get_id()); });
    });

    // Each call has finished by the time callExport() returns, so the two threads never overlap
    // and the order 1, 2 is fixed.
    ASSERT_TRUE(side->callExport(service::kQMUtils, "cppcallback", {"1", "", "53"}, JavaThread::New));
    ASSERT_TRUE(side->callExport(service::kQMUtils, "cppcallback", {"2", "", "55"}, JavaThread::New));

    const auto callbacks = probe::callbacks();
    ASSERT_EQ(callbacks.size(), 2u);
    EXPECT_NE(callbacks[0].thread, std::this_thread::get_id());
    EXPECT_NE(callbacks[1].thread, std::this_thread::get_id());
    EXPECT_TRUE(handled.empty()) << "nothing runs before the engine thread drains its queue";

    EXPECT_EQ(engineQueue.drain(), 2);
    ASSERT_EQ(handled.size(), 2u);
    EXPECT_EQ(handled[0], std::make_pair(1, std::this_thread::get_id()));
    EXPECT_EQ(handled[1], std::make_pair(2, std::this_thread::get_id()));
}

TEST_F(JavaSideTest, ChineseTextReachesTheExportAsModifiedUtf8) {
    const std::string text = "分享成功😀";  // the emoji lies outside the BMP
    ASSERT_TRUE(side->callExport(service::kQMUtils, "cppcallback", {"0", text, "56"}));

    const auto callbacks = probe::callbacks();
    ASSERT_EQ(callbacks.size(), 1u);
    // The JVM hands the emoji over as two 3-byte surrogate halves, not as UTF-8's four bytes.
    EXPECT_EQ(callbacks[0].text, "分享成功\xED\xA0\xBD\xED\xB8\x80");
    // The halves D83D and DE00 join to U+1F600 again, so the conversion gives back exactly the
    // text that was sent.
    EXPECT_EQ(engine::jni::fromModifiedUtf8(callbacks[0].text.data(), callbacks[0].text.size()), text);
}

TEST_F(JavaSideTest, AnExportsResultReachesJava) {
    std::string result;
    ASSERT_TRUE(side->callExport(service::kQMUtils, "javaActionRetString", {"7"}, JavaThread::New, &result));
    EXPECT_EQ(result, "probe 7");
}

TEST_F(JavaSideTest, BadExportCallsAreReportedAndTheJvmGoesOn) {
    // With the analytics object in place, the first case can fail only for its missing export. The
    // device information service is left uncreated on purpose, as the fourth case needs its object
    // to be absent.
    ASSERT_TRUE(side->createService(service::kAnalytics));
    const struct {
        const char* className;
        const char* method;
        std::vector<std::string> args;
        const char* logged;
    } cases[] = {
        {service::kAnalytics, "nativeInit", {}, "UnsatisfiedLinkError"},  // no such export in the library
        {service::kQMUtils, "cppcallback", {"x", "", "1"}, "NumberFormatException"},
        {service::kQMUtils, "cppcallback", {"1"}, "no native cppcallback with 1 arguments"},
        {service::kDeviceInfo, "onInfoObtained", {}, "no com.zebrak.device.YRDeviceInfoManager object"},
        {"no.such.Service", "nativeInit", {}, "ClassNotFoundException"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(side->callExport(c.className, c.method, c.args)) << c.method;
        EXPECT_TRUE(log.contains(c.logged)) << c.method;
        // An exception left pending would disturb the next JNI call on this thread, so a failed
        // call has to clear its own.
        EXPECT_FALSE(side->env()->ExceptionCheck());
    }
    // A good call after the five bad ones. The single record also shows that neither of the two
    // bad cppcallback calls got as far as the export.
    EXPECT_TRUE(side->callExport(service::kQMUtils, "cppcallback", {"1", "", "1"}));
    EXPECT_EQ(probe::callbacks().size(), 1u);
}

TEST_F(JavaSideTest, ServiceRegistersThroughItsNativeInit) {
    std::string result;
    ASSERT_TRUE(side->createService(service::kDeviceInfo));
    ASSERT_TRUE(side->initService(service::kDeviceInfo, &result));

    EXPECT_EQ(result, "true");
    const auto registrations = probe::registrations();
    ASSERT_EQ(registrations.size(), 1u);
    // The export records each Java method it finds, in the order it looks them up. The empty
    // failure text means that it got to the end of its list.
    EXPECT_EQ(registrations[0].found, (std::vector<std::string>{"getNotchHeight", "isNotchObtained"}));
    EXPECT_EQ(registrations[0].failure, "");
}

TEST_F(JavaSideTest, VariantLackingAMethodStopsTheRegistrationThere) {
    std::string result;
    ASSERT_TRUE(side->createService(variant::kDeviceInfoWithoutNotchFlag));
    // The call itself succeeds, because the native init did run; that the registration failed is
    // told by the "false" it hands back in result.
    ASSERT_TRUE(side->initService(variant::kDeviceInfoWithoutNotchFlag, &result));

    EXPECT_EQ(result, "false");
    const auto registrations = probe::registrations();
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].found, (std::vector<std::string>{"getNotchHeight"}));
    EXPECT_EQ(registrations[0].failure, "JNI get Java method isNotchObtained Failed!");

    // Its other native is bound to the real export too, and the method it has still answers.
    side->setAnswer(service::kDeviceInfo, "getNotchHeight", "64");
    ASSERT_TRUE(side->callExport(variant::kDeviceInfoWithoutNotchFlag, "onInfoObtained", {}));
    ASSERT_EQ(probe::reports().size(), 1u);
    EXPECT_EQ(probe::reports()[0].value, 64);
}

TEST_F(JavaSideTest, ExportOnASecondJavaThreadCallsBackIntoJavaThere) {
    ASSERT_TRUE(side->createService(service::kDeviceInfo));
    ASSERT_TRUE(side->initService(service::kDeviceInfo));
    side->setAnswer(service::kDeviceInfo, "getNotchHeight", "88");
    // Drops what was recorded during the registration, so that the one call counted below belongs
    // to onInfoObtained.
    side->clearCalls();

    ASSERT_TRUE(side->callExport(service::kDeviceInfo, "onInfoObtained", {}, JavaThread::New));

    const auto reports = probe::reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].value, 88);
    EXPECT_NE(reports[0].thread, std::this_thread::get_id());
    const auto calls = side->calls(service::kDeviceInfo);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "getNotchHeight");
    // Searching backwards from position 0 is a test for a prefix: the thread's name must begin
    // with java-caller-, whatever follows.
    EXPECT_EQ(calls[0].thread.rfind("java-caller-", 0), 0u) << calls[0].thread;
}

TEST_F(JavaSideTest, RewardVideoReportsFollowTheScriptedOutcome) {
    // The types are listed in the order they arrive. A skipped video lacks the 53 that a watched
    // one sends between 54 and 55, and "none" sends nothing, so the deliveries count 3, 2 and 0.
    const struct {
        const char* outcome;
        std::vector<int> types;
    } cases[] = {
        {"watched", {54, 53, 55}},
        {"skipped", {54, 55}},
        {"none", {}},
    };
    for (const auto& c : cases) {
        side->reset();
        probe::reset();
        if (std::string(c.outcome) != "watched") side->setAnswer(service::kQMUtils, "rewardVideo", c.outcome);

        callActionVoid(51, "");
        EXPECT_TRUE(probe::callbacks().empty()) << "no report during the library's own call";
        EXPECT_EQ(side->deliverPendingReports(), static_cast<int>(c.types.size())) << c.outcome;

        std::vector<int> types;
        for (const auto& callback : probe::callbacks()) {
            types.push_back(callback.type);
            // These reports run on the thread that asks for their delivery, here the test's own.
            EXPECT_EQ(callback.thread, std::this_thread::get_id());
        }
        EXPECT_EQ(types, c.types) << c.outcome;
    }
}

TEST_F(JavaSideTest, DialogAnswerComesBackWithTheCallersParam) {
    // Only action 27 gets a scripted answer; action 3 falls back to the default code 1.
    side->setAnswer(service::kQMUtils, "dialog#27", "2");
    callActionVoidCallback(3, 9, "title|message");
    callActionVoidCallback(27, 4, "|m|a|c");
    ASSERT_EQ(side->pendingReports().size(), 2u);

    EXPECT_EQ(side->deliverPendingReports(), 2);
    const auto callbacks = probe::callbacks();
    ASSERT_EQ(callbacks.size(), 2u);
    // A report carries the dialog's answer, the caller's param as text and the action as type. The
    // call (3, 9) therefore comes back as (1, "9", 3), and (27, 4) as (2, "4", 27).
    EXPECT_EQ(std::make_tuple(callbacks[0].code, callbacks[0].text, callbacks[0].type), std::make_tuple(1, std::string("9"), 3));
    EXPECT_EQ(std::make_tuple(callbacks[1].code, callbacks[1].text, callbacks[1].type), std::make_tuple(2, std::string("4"), 27));
    // Delivered reports leave the pending list, so a second delivery would not repeat them.
    EXPECT_TRUE(side->pendingReports().empty());
}

TEST_F(JavaSideTest, ShareResultArrivesOnTheServicesOwnThread) {
    ASSERT_TRUE(side->createService(service::kSocialNetwork));
    ASSERT_TRUE(side->initService(service::kSocialNetwork));

    ASSERT_TRUE(probe::share(side->env(), "/sdcard/share/1767225600000.png"));
    const auto calls = side->calls(service::kSocialNetwork);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "shareWithImage");
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"/sdcard/share/1767225600000.png"}));
    EXPECT_TRUE(probe::reports().empty());

    EXPECT_EQ(side->deliverPendingReports(), 1);
    const auto reports = probe::reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].what, "nativeNetworkResult");
    EXPECT_EQ(reports[0].value, 0);
    // The utility class reports on the delivering thread, but this service uses another one, so a
    // handler has to pass the result on to the engine thread.
    EXPECT_NE(reports[0].thread, std::this_thread::get_id());
}

TEST_F(JavaSideTest, StartUpRegistersEveryServiceThatHasAnExport) {
    // The test library serves device information and sharing only; the others' inits are missing.
    EXPECT_EQ(side->startServices(), 2);

    std::vector<std::string> registered;
    for (const auto& registration : probe::registrations()) registered.push_back(registration.service);
    // Compares the services and their order in one go. A service whose init is missing leaves no
    // entry, which is why two names are enough.
    EXPECT_EQ(registered, (std::vector<std::string>{"device info", "social network"}));
}

}  // namespace
