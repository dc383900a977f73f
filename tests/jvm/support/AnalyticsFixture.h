// Mixes the application's analytics object into a Java-side test fixture: the native side forgets its
// earlier registration, the object is registered afresh before every test, and `events()` lists the
// "sendEvent" calls it received since, each as its arguments.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TessoFramework/CrossPlatformAPI/analytics/AnalyticsJNI.h"
#include "support/JavaSideFixture.h"

namespace jvmtest {

using Events = std::vector<std::vector<std::string>>;

template <class Base = ::testing::Test>
class WithAnalytics : public WithJavaSide<Base> {
protected:
    using Side = WithJavaSide<Base>;

    void SetUp() override {
        AnalyticsJNI::getInstance()->resetForTesting();
        Side::SetUp();
        if (this->HasFatalFailure()) return;
        Side::registerService(standin::service::kAnalytics);
        ASSERT_FALSE(this->HasFailure()) << "the analytics object was not registered";
    }

    static Events events() {
        Events out;
        for (const standin::RecordedCall& call : Side::side->calls(standin::service::kAnalytics))
            if (call.method == "sendEvent") out.push_back(call.args);
        return out;
    }
};

}  // namespace jvmtest
