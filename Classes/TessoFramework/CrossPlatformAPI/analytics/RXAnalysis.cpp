/*
 * Forwards analytics calls to AnalyticsJNI and adds simple event timing, where beginEvent() notes
 * the wall-clock second and endEvent() sends the seconds elapsed as the event's value.
 */
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"

#include "TessoFramework/CrossPlatformAPI/analytics/AnalyticsJNI.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace {
constexpr const char* kTimedEventRule = "***************************\n";
}

// One start time shared by all events, so a second beginEvent() replaces the first: begun at 100
// and again at 130, an endEvent() at 150 reports 20.
int64_t RXAnalysis::sStartSeconds = 0;

RXAnalysis* RXAnalysis::getInstance() {
    static RXAnalysis* instance = new RXAnalysis();
    return instance;
}

void RXAnalysis::sendEvent(std::string eventName, std::string value) {
    AnalyticsJNI::getInstance()->sendEvent(eventName, value);
}

void RXAnalysis::sendEvent(std::string eventName, std::string value, std::map<std::string, std::string> parameters) {
    AnalyticsJNI::getInstance()->sendEvent(eventName, value, parameters);
}

void RXAnalysis::sendAdjustEvent(std::string token) { AnalyticsJNI::getInstance()->sendAdjustEvent(token); }

void RXAnalysis::setDebugMode(bool debug) { AnalyticsJNI::getInstance()->setDebugMode(debug); }

bool RXAnalysis::getDebugMode() { return AnalyticsJNI::getInstance()->getDebugMode(); }

void RXAnalysis::endSession() { AnalyticsJNI::getInstance()->endSession(); }

void RXAnalysis::beginEvent(const std::string& /*eventName*/) {
    engine::printOut("%s", kTimedEventRule);
    sStartSeconds = engine::wallclock::nowSeconds();
}

void RXAnalysis::endEvent(const std::string& eventName) {
    engine::printOut("%s", kTimedEventRule);
    const int64_t elapsed = engine::wallclock::nowSeconds() - sStartSeconds;
    // The duration goes out as decimal text in whole seconds: begun at 100 and ended at 145, the
    // value is "45".
    sendEvent(eventName, std::to_string(elapsed));
}

int64_t RXAnalysis::currentTimeMillis() { return engine::wallclock::nowMillis(); }
