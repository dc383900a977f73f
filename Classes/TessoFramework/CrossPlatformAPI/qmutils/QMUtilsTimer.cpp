/*
 * Puts the bridge's one-shot work on the engine scheduler. Queued answers share one fixed key, so
 * several that arrive before a tick are delivered together by onTimer. Delayed functions go
 * through execute, which gives each a key of its own.
 */
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtilsTimer.h"

#include <string>

#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtilsState.h"
#include "platform/core/Director.h"
#include "platform/core/Scheduler.h"

namespace {
constexpr const char* kOnTimerKey = "_utilsTimerOnTimer";
}

void QMUtilsTimer::start() {
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { onTimer(dt); }, this, 0.0f, 0,
                                                              0.0f, false, kOnTimerKey);
}

void QMUtilsTimer::onTimer(float) {
    QMUtils::deliverWaitingAnswers();
    // An answer queued while these were delivered found this one-shot still firing, so its start()
    // armed nothing: give it a tick of its own.
    if (!qmutils::state().waitingAnswers.empty()) execute(0.0f, [this](float dt) { onTimer(dt); });
}

void QMUtilsTimer::delayExecute(float seconds, const std::function<void(float)>& callback) {
    qmutils::timer()->execute(seconds, callback);
}

void QMUtilsTimer::execute(float seconds, const std::function<void(float)>& callback) {
    // Counted up before use, so keys start at _utilsTimer1; a repeated key would collide with a
    // function still pending on this target.
    const int count = ++qmutils::state().utilsTimerCount;
    engine::Director::getInstance()->getScheduler()->schedule(callback, this, 0.0f, 0, seconds, false,
                                                              "_utilsTimer" + std::to_string(count));
}
