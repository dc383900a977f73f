// Unlocking a pet reaches the application's analytics as "Pet_Unlock" with the
// pet's id, once per unlock, whether or not a level was stored already.
#include <gtest/gtest.h>

#include "Pets/PetTablesFixture.h"
#include "support/AnalyticsFixture.h"

namespace {

using jvmtest::Events;
using PetAnalyticsTest = jvmtest::WithAnalytics<testsupport::PetTablesTest>;

TEST_F(PetAnalyticsTest, EachUnlockSendsThePetsId) {
    setLevel(701, 3);
    pets()->unlockNewPet(PET_DOG);
    pets()->unlockNewPet(PET_CAT);
    EXPECT_EQ(events(), (Events{{"Pet_Unlock", "703", ""}, {"Pet_Unlock", "701", ""}}));
}

}  // namespace
