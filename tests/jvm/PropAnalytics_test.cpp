// The first copy of an item reaches the application's analytics as "Get_Clothe" with the number of
// distinct items obtained so far; later copies send nothing.
#include <gtest/gtest.h>

#include "Items/ItemTablesFixture.h"
#include "TessoFramework/CrossPlatformAPI/analytics/AnalyticsJNI.h"
#include "java/host/JavaSide.h"
#include "support/JvmTestSupport.h"

namespace {

using standin::RecordedCall;
namespace service = standin::service;

class PropAnalyticsTest : public testsupport::ItemTablesTest {
protected:
    static void SetUpTestSuite() { side = jvmtest::startJavaSide(); }
    void SetUp() override {
        ASSERT_NE(side, nullptr);
        side->reset();
        AnalyticsJNI::getInstance()->resetForTesting();
        ItemTablesTest::SetUp();
        std::string result;
        ASSERT_TRUE(side->createService(service::kAnalytics));
        ASSERT_TRUE(side->initService(service::kAnalytics, &result));
        side->clearCalls();
    }
    static std::vector<std::vector<std::string>> events() {
        std::vector<std::vector<std::string>> out;
        for (const RecordedCall& call : side->calls(service::kAnalytics))
            if (call.method == "sendEvent") out.push_back(call.args);
        return out;
    }
    static standin::JavaSide* side;
};
standin::JavaSide* PropAnalyticsTest::side = nullptr;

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
