// Mixes the Java side with its analytics object registered into a fixture, and
// reads back the events the game sent: name, value and parameters as recorded.
#pragma once

#include <string>
#include <vector>

#include "TessoFramework/CrossPlatformAPI/analytics/AnalyticsJNI.h"
#include "support/JavaSideFixture.h"

namespace jvmtest {

using Events = std::vector<std::vector<std::string>>;

template <class Base>
class WithAnalytics : public WithJavaSide<Base> {
protected:
    void SetUp() override {
        AnalyticsJNI::getInstance()->resetForTesting();
        WithJavaSide<Base>::SetUp();
        if (this->HasFatalFailure()) return;
        WithJavaSide<Base>::registerService(standin::service::kAnalytics);
        ASSERT_FALSE(this->HasFailure()) << "the analytics object was not registered";
    }
    // The "sendEvent" calls since the set-up, in order.
    static Events events() {
        Events out;
        for (const standin::RecordedCall& call : WithJavaSide<Base>::side->calls(standin::service::kAnalytics))
            if (call.method == "sendEvent") out.push_back(call.args);
        return out;
    }
};

}  // namespace jvmtest
