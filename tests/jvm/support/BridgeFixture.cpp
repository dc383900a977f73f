/*
 * Turns bridge traffic in both directions into plain strings: events posted through the dispatcher
 * become recorder entries, and calls received by the Java side become lines. SetUp starts
 * listening only after the Java side and the bridge have been reset.
 */
#include "support/BridgeFixture.h"

#include <gtest/gtest.h>

#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"
#include "platform/events/EventCustom.h"
#include "platform/files/Value.h"

namespace jvmtest {

void EventRecorder::listen(const std::vector<std::string>& names) {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (const std::string& name : names) {
        // The listener holds this recorder's address, so the recorder must stay alive and unmoved
        // while events can still be posted.
        dispatcher->addCustomEventListener(name, [this, name](engine::EventCustom* event) {
            std::string data = "-";
            if (event->getUserData()) {
                // The more-games event carries a C string, every other one a value.
                data = name == "qvMoreGameEvent" ? static_cast<const char*>(event->getUserData())
                                                 : static_cast<engine::Value*>(event->getUserData())->asString();
            }
            events.push_back(name + ":" + data);
        });
    }
}

const std::vector<std::string>& bridgeEventNames() {
    static const std::vector<std::string> names = {
        "qvGetFreeRewardNotif",       "_qvGetFreeStartedQMBase",  "qvGetFreeStartedNotif",
        "qvGetFreeClosedNotif",       "qvInterstitialStartedNotif", "qvInterstitialClosedNotif",
        "qvInterstitialFailNotif",    "qvAdsClick",               "qvMoreGameEvent",
    };
    return names;
}

void BridgeTest::SetUp() {
    WithJavaSide::SetUp();
    // A fatal assertion in the base set-up only leaves that function, so it has to be checked here
    // before going on.
    if (HasFatalFailure()) return;
    QMUtils::resetForTesting();
    recorder.listen(bridgeEventNames());
}

void BridgeTest::TearDown() {
    QMUtils::resetForTesting();
    WithJavaSide::TearDown();
}

std::vector<std::string> BridgeTest::callsOf(const std::string& service) const {
    std::vector<std::string> out;
    for (const auto& call : side->calls(service)) {
        std::string line = call.method;
        // An empty argument still adds its space: cpp_actionvoid with 7000 and an empty text gives
        // "cpp_actionvoid 7000 ".
        for (const auto& arg : call.args) line += " " + arg;
        out.push_back(line);
    }
    return out;
}

void BridgeTest::javaCallback(int code, const std::string& text, int type, standin::JavaThread thread) {
    // Numbers travel as text. A failed call ends only this helper, and the test itself runs on
    // unless it checks for the failure.
    ASSERT_TRUE(side->callExport(standin::service::kQMUtils, "cppcallback",
                                 {std::to_string(code), text, std::to_string(type)}, thread));
}

}  // namespace jvmtest
