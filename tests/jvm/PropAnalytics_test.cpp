// The first copy of an item reaches the application's analytics as "Get_Clothe" with the number of
// distinct items obtained so far; later copies send nothing.
#include <gtest/gtest.h>

#include "Items/ItemTablesFixture.h"
#include "TessoFramework/CrossPlatformAPI/analytics/AnalyticsJNI.h"
#include "java/host/JavaSide.h"
#include "support/JavaSideFixture.h"

namespace {

using standin::RecordedCall;
namespace service = standin::service;

class PropAnalyticsTest : public jvmtest::WithJavaSide<testsupport::ItemTablesTest> {
protected:
    void SetUp() override {
        AnalyticsJNI::getInstance()->resetForTesting();
        WithJavaSide::SetUp();
        if (HasFatalFailure()) return;
        registerService(service::kAnalytics);
        ASSERT_FALSE(HasFailure()) << "the analytics object was not registered";
    }
    static std::vector<std::vector<std::string>> events() {
        std::vector<std::vector<std::string>> out;
        for (const RecordedCall& call : side->calls(service::kAnalytics))
            if (call.method == "sendEvent") out.push_back(call.args);
        return out;
    }
};

using Events = std::vector<std::vector<std::string>>;

TEST_F(PropAnalyticsTest, FirstCopiesAreCountedInTheEvent) {
    prop(104002)->updateCounts(2);
    prop(104002)->updateCounts(1);
    prop(107017)->updateCounts(1);
    EXPECT_EQ(events(), (Events{{"Get_Clothe", "1", ""}, {"Get_Clothe", "2", ""}}));
}

TEST_F(PropAnalyticsTest, RefusedOrEmptyChangesSendNothing) {
    prop(104002)->updateCounts(0);
    prop(104002)->updateCounts(-1);
    EXPECT_TRUE(events().empty());
}

}  // namespace
