// Unlocking a pet reaches the application's analytics as "Pet_Unlock" with the
// pet's id, once per unlock, whether or not a level was stored already.
#include <gtest/gtest.h>

#include "Pets/PetTablesFixture.h"
#include "TessoFramework/CrossPlatformAPI/analytics/AnalyticsJNI.h"
#include "java/host/JavaSide.h"
#include "support/JavaSideFixture.h"

namespace {

using standin::RecordedCall;
namespace service = standin::service;

class PetAnalyticsTest : public jvmtest::WithJavaSide<testsupport::PetTablesTest> {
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

TEST_F(PetAnalyticsTest, EachUnlockSendsThePetsId) {
    setLevel(701, 3);
    pets()->unlockNewPet(PET_DOG);
    pets()->unlockNewPet(PET_CAT);
    EXPECT_EQ(events(), (Events{{"Pet_Unlock", "703", ""}, {"Pet_Unlock", "701", ""}}));
}

}  // namespace
