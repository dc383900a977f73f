// Analytics events through the real JVM: registration in its fixed order (and the variant that lacks
// the parameter event), the three-string event, parameters with Chinese text, timed events on the
// virtual clock, debug mode and the silence before registration.
#include <gtest/gtest.h>

#include "TessoFramework/CrossPlatformAPI/analytics/AnalyticsJNI.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "java/host/JavaSide.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "support/JavaSideFixture.h"

namespace {

using standin::RecordedCall;
namespace service = standin::service;
namespace variant = standin::variant;

// Midnight UTC at the start of 2026, in milliseconds. A fixed start keeps the timed events
// independent of the real time.
constexpr int64_t kNewYear2026Millis = 1767225600000LL;

class RXAnalysisTest : public jvmtest::WithJavaSide<> {
protected:
    void SetUp() override {
        WithJavaSide::SetUp();
        // A fatal failure in the base SetUp returns only from that function. Without this check
        // the lines below would go on with a Java side that did not start.
        if (HasFatalFailure()) return;
        // Both singletons are cleared so that an object registered by an earlier test cannot
        // receive this test's events.
        AnalyticsJNI::getInstance()->resetForTesting();
        RXAnalysis::resetForTesting();
        engine::wallclock::useVirtualClock(kNewYear2026Millis);
    }
    // The clock is global to the process, so later tests would otherwise keep running at the fixed
    // time.
    void TearDown() override { engine::wallclock::useRealClock(); }

    // Both event forms use the Java name sendEvent, so this returns them together in the order
    // sent. They differ in the third argument: a string for the plain form, the printed map for
    // the one with parameters.
    static std::vector<RecordedCall> events(const std::string& className = service::kAnalytics) {
        std::vector<RecordedCall> out;
        for (const RecordedCall& call : side->calls(className)) {
            if (call.method == "sendEvent") out.push_back(call);
        }
        return out;
    }
    // Counts by tag and not by text, so that zero means the JNI side wrote nothing at all.
    static size_t jniLines(const engine::LogCapture& log) {
        size_t n = 0;
        for (const engine::LogLine& line : log.lines()) n += line.tag == "from jni" ? 1 : 0;
        return n;
    }
};

TEST_F(RXAnalysisTest, BeforeRegistrationEventsAreDroppedSilently) {
    engine::LogCapture log;
    RXAnalysis::getInstance()->sendEvent("FreeCoin_Get", "");
    RXAnalysis::getInstance()->setDebugMode(true);
    RXAnalysis::getInstance()->endSession();
    // The true set above was not kept on the native side: the mode is asked of Java, and without
    // an object the answer is false.
    EXPECT_FALSE(RXAnalysis::getInstance()->getDebugMode());
    EXPECT_EQ(jniLines(log), 0u);
    // The parameter form announces itself even with nothing registered, and sends nothing.
    RXAnalysis::getInstance()->sendEvent("Get_Clothe", "1", {{"id", "10101"}});
    EXPECT_EQ(log.count("AnalyticsJNI::sendEvent(std::string eventName, std::string value)2"), 1u);
    EXPECT_TRUE(side->calls().empty());
}

TEST_F(RXAnalysisTest, PlainEventReachesJavaAsThreeStringsTheLastEmpty) {
    EXPECT_EQ(registerService(service::kAnalytics), "true");
    engine::LogCapture log;
    RXAnalysis::getInstance()->sendEvent("Get_Clothe", "衣服 10101");
    const auto sent = events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args, (std::vector<std::string>{"Get_Clothe", "衣服 10101", ""}));
    EXPECT_EQ(log.count("AnalyticsJNI::sendEvent(std::string eventName, std::string value)"), 1u);
}

// The map arrives as a Java HashMap and is compared in printed form, with the keys sorted and not
// in the order given here. The empty value has to survive as "a=" instead of dropping its key.
TEST_F(RXAnalysisTest, ParametersWithChineseValuesReachJavaIntact) {
    registerService(service::kAnalytics);
    RXAnalysis::getInstance()->sendEvent("Get_Suit", "2",
                                         {{"suit", "春日花园"}, {"chapter", "第一章"}, {"a", ""}});
    const auto sent = events();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].args.size(), 3u);
    EXPECT_EQ(sent[0].args[0], "Get_Suit");
    EXPECT_EQ(sent[0].args[1], "2");
    EXPECT_EQ(sent[0].args[2], "{a=, chapter=第一章, suit=春日花园}");
}

TEST_F(RXAnalysisTest, EmptyParameterMapSendsAnEmptyHashMap) {
    registerService(service::kAnalytics);
    // An explicit empty map still takes the parameter form: Java receives "{}", where the plain
    // form would give an empty string.
    RXAnalysis::getInstance()->sendEvent("Pet_Unlock", "701", {});
    const auto sent = events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args[2], "{}");
}

// There is a single start time, not one for each name. Beginning "Second" three seconds after
// "First" overwrites it, so ending "First" two seconds later reports 2 and not 5.
TEST_F(RXAnalysisTest, TimedEventsMeasureWholeSecondsFromTheLatestBegin) {
    registerService(service::kAnalytics);
    RXAnalysis* analysis = RXAnalysis::getInstance();
    analysis->beginEvent("Story");
    // 5.4 s are reported as "5": the fraction is cut off.
    engine::wallclock::advanceMillis(5400);
    analysis->endEvent("Story");

    analysis->beginEvent("First");
    engine::wallclock::advanceSeconds(3);
    analysis->beginEvent("Second");
    engine::wallclock::advanceSeconds(2);
    analysis->endEvent("First");

    const auto sent = events();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].args[0], "Story");
    EXPECT_EQ(sent[0].args[1], "5");
    EXPECT_EQ(sent[1].args[0], "First");
    EXPECT_EQ(sent[1].args[1], "2");
}

TEST_F(RXAnalysisTest, EndWithoutBeginMeasuresFromTheEpochInSixtyFourBits) {
    registerService(service::kAnalytics);
    // Past 2038 the seconds no longer fit 32 bits; the elapsed value must not wrap.
    engine::wallclock::setVirtualMillis(4102444800000LL);  // 2100-01-01
    // With no begin the start time is 0, so the result is the whole time since 1970. The value is
    // above 2147483647, the largest signed 32-bit number, and cut to 32 bits it would come out as
    // -192522496.
    RXAnalysis::getInstance()->endEvent("Freestyle_Complete");
    const auto sent = events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args[1], "4102444800");
}

TEST_F(RXAnalysisTest, DebugModeAndSessionEndReachJava) {
    registerService(service::kAnalytics);
    RXAnalysis::getInstance()->setDebugMode(true);
    EXPECT_TRUE(RXAnalysis::getInstance()->getDebugMode());
    RXAnalysis::getInstance()->setDebugMode(false);
    EXPECT_FALSE(RXAnalysis::getInstance()->getDebugMode());
    RXAnalysis::getInstance()->endSession();
    std::vector<std::string> methods;
    for (const RecordedCall& call : side->calls(service::kAnalytics)) methods.push_back(call.method);
    // Every getDebugMode is a call into Java, not a remembered value, and so each set is followed
    // by its own get in the list.
    EXPECT_EQ(methods, (std::vector<std::string>{"setDebugMode", "getDebugMode", "setDebugMode", "getDebugMode",
                                                 "endSession"}));
}

TEST_F(RXAnalysisTest, AdjustEventSendsNothing) {
    // The object is registered so that the empty call list shows the event itself sends nothing,
    // not that a receiver was absent.
    registerService(service::kAnalytics);
    RXAnalysis::getInstance()->sendAdjustEvent("abc123");
    EXPECT_TRUE(side->calls().empty());
}

// Look-ups run in a fixed order and end at the first method that is missing. What was bound before
// stays usable although the registration reports "false", and a method that was not bound turns
// its call into nothing or a default.
TEST_F(RXAnalysisTest, ObjectWithoutTheParameterEventStopsRegistrationThere) {
    engine::LogCapture log;
    EXPECT_EQ(registerService(variant::kAnalyticsWithoutMapEvent), "false");
    EXPECT_EQ(log.count("AnalyticsJNI::init"), 1u);
    EXPECT_EQ(log.count("JNI get Java method sendEvent(String, HashMap) Failed!"), 1u);
    // This line belongs to a later look-up, so its absence shows that the registration really
    // stopped.
    EXPECT_EQ(log.count("setDubugMode"), 0u);

    // The plain event was found before the stop; the methods after it were never bound.
    RXAnalysis::getInstance()->sendEvent("PK_Click", "1");
    RXAnalysis::getInstance()->sendEvent("PK_Click", "1", {{"k", "v"}});
    RXAnalysis::getInstance()->setDebugMode(true);
    RXAnalysis::getInstance()->endSession();
    EXPECT_FALSE(RXAnalysis::getInstance()->getDebugMode());
    const auto calls = side->calls(variant::kAnalyticsWithoutMapEvent);
    // Of the calls above only the plain event gets through. The parameter form does not fall back
    // to it, which would have made a second entry.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "sendEvent");
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"PK_Click", "1", ""}));
}

TEST_F(RXAnalysisTest, ALaterRegistrationTakesOverFromAnObjectThatFailed) {
    registerService(variant::kAnalyticsWithoutMapEvent);
    EXPECT_EQ(registerService(service::kAnalytics), "true");
    // The parameter form is used on purpose: it is the one the failed object lacks, so it arrives
    // only if the new object's own method was bound.
    RXAnalysis::getInstance()->sendEvent("Wish_Click", "1", {{"k", "v"}});
    EXPECT_EQ(events().size(), 1u);
    EXPECT_TRUE(side->calls(variant::kAnalyticsWithoutMapEvent).empty());
}

TEST_F(RXAnalysisTest, RegistrationLinesGoToTheJniTagAtErrorPriority) {
    engine::LogCapture log;
    registerService(service::kAnalytics);
    // The checks below sit inside a condition and would pass unnoticed if the line were never
    // logged; the flag turns that case into a failure.
    bool found = false;
    for (const engine::LogLine& line : log.lines()) {
        if (line.text == "AnalyticsJNI::init") {
            found = true;
            EXPECT_EQ(line.channel, engine::LogChannel::Android);
            EXPECT_EQ(line.priority, engine::LOG_ERROR);
            EXPECT_EQ(line.tag, "from jni");
        }
    }
    EXPECT_TRUE(found);
}

}  // namespace
