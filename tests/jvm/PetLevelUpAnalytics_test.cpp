// A pet's level-up popup reaches the application's analytics as the pet's
// level event with the new level, once per popup; the feed that raises the
// dog sends it when the level-up shows, half a second after the portion.
#include <gtest/gtest.h>

#include "Pets/PetLevelUpgrade.h"
#include "Pets/PetPopupFixture.h"
#include "support/AnalyticsFixture.h"

namespace {

using jvmtest::Events;
class PetLevelUpAnalyticsTest : public jvmtest::WithAnalytics<pettest::PetPopupTest> {
protected:
    // The events of the pets' level-ups alone.
    static Events levelEvents() {
        Events out;
        for (const auto& event : events())
            if (event.at(0).rfind("Pet_Level_", 0) == 0) out.push_back(event);
        return out;
    }
};

TEST_F(PetLevelUpAnalyticsTest, EachPetSendsItsOwnEventWithTheNewLevel) {
    for (int pet : {701, 702, 703, 704}) {
        unlockAt(pet, 2);
        PetLevelUpgrade::showInNode(scene, pet);
    }
    unlockAt(705, 2);
    PetLevelUpgrade::showInNode(scene, 705);
    EXPECT_EQ(levelEvents(), (Events{{"Pet_Level_Cat", "2", ""},
                                     {"Pet_Level_Rabbit", "2", ""},
                                     {"Pet_Level_Dog", "2", ""},
                                     {"Pet_Level_Panda", "2", ""}}));
}

TEST_F(PetLevelUpAnalyticsTest, TheLastPortionOfALevelSendsTheDogsEventHalfASecondLater) {
    unlockAt(703, 3, 19);
    finishGuide({39});
    Food::getInstance()->setFood(5);
    open(703, true);
    ASSERT_TRUE(tap("btn_food"));
    EXPECT_TRUE(levelEvents().empty());
    seconds(0.55f);
    EXPECT_EQ(levelEvents(), (Events{{"Pet_Level_Dog", "4", ""}}));
}

}  // namespace
