// The application side's reports through the real export cppcallback: immediate effects on the
// engine, custom events 0.1 s of scheduler time later, answers handed to the waiting callback on a
// later tick, and custom events posted by name.
#include <gtest/gtest.h>

#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"
#include "platform/events/EventCustom.h"
#include "platform/core/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/TextureCache.h"
#include "support/BridgeFixture.h"

namespace {

using jvmtest::BridgeTest;
using Strings = std::vector<std::string>;
namespace service = standin::service;

// 0.1 s of scheduler time is six frames of 1/60 s.
constexpr int kDelayFrames = 6;

// The scene is run before the test body starts, because the delayed events and the queued answers
// below arrive only through frames that step() drives. Each test sends its report through
// javaCallback and then decides how many frames may pass, so a check placed between two steps also
// pins down when an effect happens.
class QMUtilsCallbackTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        runScene();
    }
    struct Answer {
        int code;
        // A copy of the text, so a recorded answer stays readable after the callback has returned
        // and its character pointer is no longer valid.
        std::string text;
    };
    // The returned callback holds a reference to the vector, so the vector must outlive every tick
    // on which an answer can still come. A null text is stored as "(null)" to keep it apart from
    // an empty answer, and because building a std::string from a null pointer is undefined.
    QMUtils::ActionCallback recordInto(std::vector<Answer>& answers) {
        return [&answers](int code, const char* text) { answers.push_back({code, text ? text : "(null)"}); };
    }
};

// The rows show which argument ends up in the event: type 53 passes on the code (7 becomes
// "qvGetFreeRewardNotif:7"), types 55 and 120 to 122 pass on the text, and 68 to 70 replace the
// text "x" with a fixed word. Type 76 posts nothing, which its empty list checks.
TEST_F(QMUtilsCallbackTest, EachReportTypePostsItsEventATenthOfASecondLater) {
    const struct {
        int code;
        const char* text;
        int type;
        Strings events;
    } cases[] = {
        {7, "", 53, {"qvGetFreeRewardNotif:7"}},
        {0, "t", 55, {"qvGetFreeClosedNotif:t"}},
        {0, "closed", 120, {"qvInterstitialClosedNotif:closed"}},
        {0, "no fill", 121, {"qvInterstitialFailNotif:no fill"}},
        {0, "banner", 122, {"qvAdsClick:banner"}},
        {0, "x", 68, {"qvMoreGameEvent:show"}},
        {0, "x", 69, {"qvMoreGameEvent:close"}},
        {0, "x", 70, {"qvMoreGameEvent:selected"}},
        {0, "x", 76, {}},
    };
    for (const auto& c : cases) {
        // The recorder collects across rows, so without this the previous row's event would fail
        // the "too early" check.
        recorder.events.clear();
        javaCallback(c.code, c.text, c.type);
        // Five frames are about 0.083 s, still short of the delay; the sixth reaches 0.1 s and
        // must bring the event.
        step(kDelayFrames - 1);
        EXPECT_TRUE(recorder.events.empty()) << "type " << c.type << " posted too early";
        step();
        EXPECT_EQ(recorder.events, c.events) << "type " << c.type;
        EXPECT_TRUE(director()->isAnimationRunning());
    }
}

// The delay is counted in scheduler time, so the report of type 54 keeps its full 0.1 s through
// the sixty frames of the stopped loop. Type 55 restarts the loop, both delays then run out on the
// same sixth frame, and the events come out in the order the reports came in.
TEST_F(QMUtilsCallbackTest, AStartedVideoStopsTheLoopAndItsEventsArriveAfterTheRestartInOrder) {
    javaCallback(0, "a", 54);
    EXPECT_FALSE(director()->isAnimationRunning()) << "stopped right after the callback";
    step(60);
    EXPECT_TRUE(recorder.events.empty()) << "no scheduler time passes while the loop is stopped";

    javaCallback(0, "b", 55);
    EXPECT_TRUE(director()->isAnimationRunning()) << "restarted at once";
    step(kDelayFrames - 1);
    EXPECT_TRUE(recorder.events.empty());
    step();
    EXPECT_EQ(recorder.events, (Strings{"_qvGetFreeStartedQMBase:-", "qvGetFreeStartedNotif:a", "qvGetFreeClosedNotif:b"}));
}

TEST_F(QMUtilsCallbackTest, AnInterstitialStopsTheLoopUntilItCloses) {
    javaCallback(0, "i", 119);
    EXPECT_FALSE(director()->isAnimationRunning());
    // No frame has passed since the report of type 119, so its events are still waiting when this
    // one is added behind them.
    javaCallback(0, "j", 120);
    step(kDelayFrames);
    EXPECT_EQ(recorder.events,
              (Strings{"_qvGetFreeStartedQMBase:-", "qvInterstitialStartedNotif:i", "qvInterstitialClosedNotif:j"}));
}

TEST_F(QMUtilsCallbackTest, AWatchedVideoFromTheStandInUnlocksItsKeyBeforeTheClosedEvent) {
    bool unlockedAtClose = false;
    // The listener reads the lock at the moment the closed event is posted. A check after the step
    // could not tell whether the unlock came before or after that event.
    director()->getEventDispatcher()->addCustomEventListener(
        "qvGetFreeClosedNotif", [&](engine::EventCustom*) { unlockedAtClose = QMUtils::isGetFreeUnlocked("main"); });
    ASSERT_TRUE(QMUtils::playGetFreeRewardVideo("main"));
    EXPECT_EQ(side->pendingReports(), (Strings{"cppcallback 0 54", "cppcallback 1 53", "cppcallback 0 55"}));
    EXPECT_EQ(side->deliverPendingReports(), 3);
    EXPECT_TRUE(director()->isAnimationRunning());
    // No frame has been stepped yet, so the unlock cannot depend on the delayed reward event.
    EXPECT_TRUE(QMUtils::isGetFreeUnlocked("main")) << "the reward report unlocks at once";
    step(kDelayFrames);
    EXPECT_EQ(recorder.events, (Strings{"_qvGetFreeStartedQMBase:-", "qvGetFreeStartedNotif:", "qvGetFreeRewardNotif:1",
                                        "qvGetFreeClosedNotif:"}));
    EXPECT_TRUE(unlockedAtClose);
}

// With no play there is no key to unlock. The check asks for the empty key, because that is where
// a reward without a play would otherwise leave its mark.
TEST_F(QMUtilsCallbackTest, ARewardBeforeAnyPlayUnlocksNothingButIsStillAnnounced) {
    javaCallback(3, "", 53);
    step(kDelayFrames);
    EXPECT_EQ(recorder.events, Strings{"qvGetFreeRewardNotif:3"});
    EXPECT_FALSE(QMUtils::isGetFreeUnlocked(""));
}

TEST_F(QMUtilsCallbackTest, CustomEventsByNameArePostedAtOnceExceptTheBridgesOwn) {
    // The refused names are listened to as well; otherwise an event posted under one of them would
    // go unnoticed and the empty lists below would prove nothing.
    recorder.listen({"coins", "qvGetFreeRewardNotif", "_qvGetFreeStartedQMBase", "q"});
    // The text is split at its first comma: "coins,5,6" gives the name "coins" and the data "5,6".
    // Data may be empty, but a missing comma or an empty name posts nothing, and does so without
    // an expected log line.
    const struct {
        const char* text;
        Strings events;
        const char* logged;
    } cases[] = {
        {"coins,5", {"coins:5"}, nullptr},
        {"coins,", {"coins:"}, nullptr},
        {"coins,5,6", {"coins:5,6"}, nullptr},
        {"q,1", {"q:1"}, nullptr},
        {",5", {}, nullptr},
        {"coins", {}, nullptr},
        {"", {}, nullptr},
        {"qvGetFreeRewardNotif,1", {}, "refused the custom event \"qvGetFreeRewardNotif\""},
        {"_qvGetFreeStartedQMBase,", {}, "refused the custom event \"_qvGetFreeStartedQMBase\""},
    };
    for (const auto& c : cases) {
        recorder.events.clear();
        // Made anew for each row, so a refusal logged for one name cannot satisfy the check of the
        // next.
        engine::LogCapture log;
        javaCallback(0, c.text, 56);
        EXPECT_EQ(recorder.events, c.events) << c.text;
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << c.text;
        }
        step(kDelayFrames);
        EXPECT_EQ(recorder.events, c.events) << c.text << ": nothing follows later";
    }
}

// Both reports would do something under another code: type 56 would post "coins:5" and type 3
// would answer the open dialog. The listener and the waiting callback are set up first so that
// either effect would show.
TEST_F(QMUtilsCallbackTest, CodeFifteenOnlyDropsTheTexturesNoLongerUsed) {
    recorder.listen({"coins"});
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // The cache is shared by the whole process; emptying it makes the count of 1 below belong to
    // this test's texture alone.
    cache->removeAllTextures();
    engine::Image* image = engine::Image::createWithSize(2, 2);
    ASSERT_NE(cache->addImage(image, "unused"), nullptr);
    ASSERT_EQ(cache->getTextureCount(), 1u);
    std::vector<Answer> answers;
    QMUtils::showMessageYesNo("m", 1, recordInto(answers));

    javaCallback(15, "coins,5", 56);
    javaCallback(15, "", 3);
    step(kDelayFrames);
    EXPECT_EQ(cache->getTextureCount(), 0u);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(answers.empty()) << "code 15 never reaches the waiting callback";
}

TEST_F(QMUtilsCallbackTest, TheQuitReportEndsTheGame) {
    javaCallback(0, "", 16);
    // The end is checked after one frame, not straight after the report.
    step();
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(QMUtilsCallbackTest, ADialogAnswerReachesItsCallbackOnALaterTickOnce) {
    std::vector<Answer> answers;
    QMUtils::showMessageYesNo("t", "m", 4, recordInto(answers));
    EXPECT_EQ(side->deliverPendingReports(), 1) << "the stand-in answers with code 1 and the param as text";
    EXPECT_TRUE(answers.empty()) << "not during the callback itself";
    step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, 1);
    EXPECT_EQ(answers[0].text, "4");

    // The first answer used up the request, so this one finds no callback. Two frames give a wrong
    // second delivery time to show.
    javaCallback(2, "late", 3);
    step(2);
    EXPECT_EQ(answers.size(), 1u) << "a later answer does not run the same request's callback again";
}

// Each answer must be paired with its callback when it arrives, not when it is delivered: the
// second request is made while the first answer is still queued, and would otherwise take its
// place. Answer types 3 and 27 share the one queue.
TEST_F(QMUtilsCallbackTest, AnswersInOneTickAreEachDeliveredInOrderEvenWithAHandledReportBetween) {
    std::vector<Answer> answers;
    QMUtils::showMessageYesNo("first", 1, recordInto(answers));
    javaCallback(1, "first answer", 3);
    javaCallback(0, "", 53);  // handled in between
    QMUtils::showMessage3Button("second", 2, recordInto(answers));
    javaCallback(3, "second answer", 27);
    javaCallback(9, "nobody waits", 27);  // no request outstanding: dropped
    EXPECT_TRUE(answers.empty());
    step();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].code, 1);
    EXPECT_EQ(answers[0].text, "first answer");
    EXPECT_EQ(answers[1].code, 3);
    EXPECT_EQ(answers[1].text, "second answer");
}

TEST_F(QMUtilsCallbackTest, AClearedCallbackReceivesNothing) {
    std::vector<Answer> answers;
    QMUtils::showMessageYesNo("m", 1, recordInto(answers));
    // Clearing comes before the answer, so the report finds nobody waiting and is dropped.
    QMUtils::clearActionCallback();
    javaCallback(1, "", 3);
    step(2);
    EXPECT_TRUE(answers.empty());
}

TEST_F(QMUtilsCallbackTest, DelayedFunctionsEachRunOnceInTheirOrder) {
    std::vector<int> ran;
    QMUtils::delayExecute(0.1f, [&](float) { ran.push_back(1); });
    QMUtils::delayExecute(0.1f, [&](float) { ran.push_back(2); });
    QMUtils::delayExecute(0.05f, [&](float) { ran.push_back(3); });
    // Sixty frames are a second, ten times the longest delay, so a function that repeated would
    // appear again in the list. The 0.05 s one is due after three frames and runs first although
    // it was added last; the two of 0.1 s keep the order in which they were added.
    step(60);
    EXPECT_EQ(ran, (std::vector<int>{3, 1, 2}));
}

TEST_F(QMUtilsCallbackTest, TheTextQuestionAnswersEmptyForEveryCode) {
    for (const char* code : {"0", "7", "-1"}) {
        // Starts as a non-empty word, so an empty result proves that the export wrote it.
        std::string result = "unset";
        ASSERT_TRUE(side->callExport(service::kQMUtils, "javaActionRetString", {code}, standin::JavaThread::Calling, &result));
        EXPECT_EQ(result, "") << code;
    }
}

TEST_F(QMUtilsCallbackTest, ChineseTextArrivesAsUtf8) {
    // The emoji lies outside the 16-bit range, so Java holds it as two surrogates. JNI's modified
    // UTF-8 would turn those into six bytes, while standard UTF-8 has four; the comparison fails
    // if the bridge passes on the modified form.
    javaCallback(0, "分享成功😀", 122);
    step(kDelayFrames);
    EXPECT_EQ(recorder.events, Strings{"qvAdsClick:分享成功😀"});
}

}  // namespace

namespace {

// A dialog answer that opens a second dialog, whose answer comes back while the first is still being
// delivered: the second answer must reach its callback on a following tick, not wait for some other
// answer to wake the timer.
TEST_F(QMUtilsCallbackTest, AnAnswerArrivingWhileAnswersAreDeliveredIsDeliveredOnALaterTick) {
    std::vector<Answer> answers;
    // Everything inside this callback happens during the delivery of the first answer: a new
    // request is registered and its answer comes in before the callback returns.
    QMUtils::showMessageYesNo("first", 1, [&](int code, const char* text) {
        answers.push_back({code, text});
        QMUtils::showMessageYesNo("second", 2, recordInto(answers));
        javaCallback(2, "second answer", 3);
        EXPECT_EQ(answers.size(), 1u) << "not during the delivery of the first";
    });
    javaCallback(1, "first answer", 3);
    step();
    // Still one after the whole tick, so the second answer was not picked up by the loop that was
    // delivering the first.
    ASSERT_EQ(answers.size(), 1u);
    step(2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].code, 2);
    EXPECT_EQ(answers[1].text, "second answer");
}

}  // namespace
