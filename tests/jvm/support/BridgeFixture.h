// Fixture for the bridges through the real JVM: a game test (fresh director, store and virtual
// clock) with the stand-in Java side started once per process and reset for every test, the
// utility bridge's state forgotten, and a recorder of the custom events the bridges post.
#pragma once

#include <string>
#include <vector>

#include "java/host/JavaSide.h"
#include "support/GameFixture.h"
#include "support/JavaSideFixture.h"

namespace jvmtest {

// Records custom events by name, each written "name:data" (data "-" when there is none).
class EventRecorder {
public:
    void listen(const std::vector<std::string>& names);
    std::vector<std::string> events;
};

// Every event name the utility bridge posts itself.
const std::vector<std::string>& bridgeEventNames();

class BridgeTest : public WithJavaSide<testsupport::GameTest> {
protected:
    void SetUp() override;
    void TearDown() override;

    // The calls one stand-in received, each written as the method and its arguments, space-separated.
    std::vector<std::string> callsOf(const std::string& service) const;
    std::vector<std::string> qmCalls() const { return callsOf(standin::service::kQMUtils); }
    // The application side calls cppcallback, on the calling thread or a Java thread of its own.
    void javaCallback(int code, const std::string& text, int type,
                      standin::JavaThread thread = standin::JavaThread::Calling);

    EventRecorder recorder;
};

}  // namespace jvmtest
