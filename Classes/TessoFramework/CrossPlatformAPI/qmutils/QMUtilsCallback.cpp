// The way back from the application side: each report has an immediate effect on the engine, a
// custom event posted 0.1 s of scheduler time later, or goes to the waiting callback on a later
// tick. Runs on the engine thread.
#include <string>
#include <utility>

#include "TessoFramework/CrossPlatformAPI/qmutils/QMAnswers.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtilsState.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtilsTimer.h"
#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/files/Value.h"
#include "platform/graphics/TextureCache.h"

namespace {

constexpr int kCodeDropUnusedTextures = 15;
constexpr int kTypeCustomEvent = 56;
constexpr float kEventDelay = 0.1f;

void post(const char* name, void* data) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, data);
}

void postText(const char* name, const std::string& text) {
    engine::Value value(text);
    post(name, &value);
}

// Posts the events 0.1 s from now; each later step holds its own copy of the text.
void later(std::function<void()> step) {
    QMUtils::delayExecute(kEventDelay, [step = std::move(step)](float) { step(); });
}

void laterText(const char* name, const std::string& text) {
    later([name, text] { postText(name, text); });
}

// Events the bridge posts itself drive rewards; the application may not post them by name.
bool isBridgeEventName(const std::string& name) {
    return name.compare(0, 2, "qv") == 0 || name.compare(0, 3, "_qv") == 0;
}

void postCustomEvent(const std::string& text) {
    const auto parts = qmanswers::splitEventText(text);
    if (!parts) return;
    if (isBridgeEventName(parts->first)) {
        engine::log("QMUtils: refused the custom event \"%s\" from the application side", parts->first.c_str());
        return;
    }
    postText(parts->first.c_str(), parts->second);
}

}  // namespace

void QMUtils::onJavaCallback(int code, const std::string& text, int type) {
    if (code == kCodeDropUnusedTextures) {
        engine::TextureCache::getInstance()->removeUnusedTextures();
        return;
    }
    if (type == kTypeCustomEvent) {
        postCustomEvent(text);
        return;
    }
    engine::printOut("handleActionCallback begin");
    if (handleActionCallback(type, code, text)) {
        engine::printOut("handleActionCallback end");
        return;
    }
    // The answer goes to the request waiting now, once; each is kept by value until the next tick.
    qmutils::State& s = qmutils::state();
    if (!s.actionCallback) return;
    s.waitingAnswers.push_back({std::move(s.actionCallback), code, text});
    s.actionCallback = nullptr;
    qmutils::timer()->start();
}

void QMUtils::deliverWaitingAnswers() {
    std::vector<qmutils::WaitingAnswer> answers;
    answers.swap(qmutils::state().waitingAnswers);
    for (const auto& answer : answers) answer.callback(answer.code, answer.text.c_str());
}

bool QMUtils::handleActionCallback(int type, int code, const std::string& text) {
    engine::Director* director = engine::Director::getInstance();
    switch (type) {
        case 16:
            director->end();
            return true;
        case 53: {
            const std::string& key = qmutils::state().lastWatchGetFreeLockKey;
            if (!key.empty()) setGetFreeUnlocked(key, true);
            later([code] {
                engine::Value value(code);
                post("qvGetFreeRewardNotif", &value);
            });
            return true;
        }
        case 54:
        case 119: {
            // Scheduled before the loop stops: scheduler time stands still until the restart.
            const char* started = type == 54 ? "qvGetFreeStartedNotif" : "qvInterstitialStartedNotif";
            later([started, text] {
                post("_qvGetFreeStartedQMBase", nullptr);
                postText(started, text);
            });
            director->stopAnimation();
            return true;
        }
        case 55:
            director->startAnimation();
            laterText("qvGetFreeClosedNotif", text);
            return true;
        case 120:
            director->startAnimation();
            laterText("qvInterstitialClosedNotif", text);
            return true;
        case 68:
        case 69:
        case 70: {
            static const char* const kMoreGameEvents[] = {"show", "close", "selected"};
            const char* what = kMoreGameEvents[type - 68];
            later([what] { post("qvMoreGameEvent", const_cast<char*>(what)); });
            return true;
        }
        case 76:
            return true;
        case 121:
            laterText("qvInterstitialFailNotif", text);
            return true;
        case 122:
            laterText("qvAdsClick", text);
            return true;
        default:
            return false;
    }
}
