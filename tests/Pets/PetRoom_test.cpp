// The pet house's room on the shipped skeletons: the scroll view's settings,
// the pets' places and home animations, the walk out through the door, a
// second walk asked meanwhile, a pet away from the start, the cat's runs and
// the rest lines.
#include <gtest/gtest.h>

#include <set>

#include "Pets/PetHouseFixture.h"
#include "platform/ui/ScrollView.h"

namespace {

// Leaves the dog as the only unlocked pet and guide step 39 finished, the combination for which
// the house starts no guide on entry, so no guide layer lies over the room. Tests that need
// another pet unlock it before opening the house or refresh the house afterwards.
class PetRoomTest : public pettest::PetHouseTest {
protected:
    void SetUp() override {
        PetHouseTest::SetUp();
        finishGuide({39});
        unlockAt(703, 1);
    }
    // A travel started as the popup starts it, then its refresh notice.
    void startTravel(int pet) {
        // Storing the travel doesn't move the pet by itself. The notice makes the open house read
        // the pets' states again, and the frame after it lets the result show.
        pets()->startTravel(pet);
        engine::NotificationCenter::getInstance()->postNotification(PetUpgradeTravelLayer::kChangeNotification);
        step();
    }
    // "<hidden>" covers both a pet without a bubble, such as one walking out, and a bubble whose
    // chat part is invisible. A visible chat returns its text, even when that is empty.
    std::string chat(int pet) const {
        engine::Node* chatNode = bubble(pet) ? bubble(pet)->findByName("pet_chat") : nullptr;
        return shown(chatNode) ? textOf(chatNode->findByName("txt")) : "<hidden>";
    }
};

TEST_F(PetRoomTest, TheRoomScrollsWithItsFactorsAndThePetsStandAtHome) {
    openHouse();
    engine::ui::ScrollView* room = house->getRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getInnerContainerSize(), engine::Size(708, 1458));
    EXPECT_FLOAT_EQ(room->getDragFactor(), 0.6f);
    EXPECT_FLOAT_EQ(room->getHorizontalOutOfBoundaryFactor(), 0.1f);
    EXPECT_FLOAT_EQ(room->getVerticalOutOfBoundaryFactor(), 0.1f);
    const struct {
        int pet;
        engine::Vec2 home;
        int track;
        const char* animation;
    } cases[] = {{703, {100, 280}, 2, "idle"}, {701, {500, 1000}, 1, "idle"},
                 {702, {540, 220}, 4, "eat"},  {704, {330, 1150}, 3, "sleep"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pet);
        PetScene::Skeleton* pet = house->getPet(c.pet);
        ASSERT_NE(pet, nullptr);
        EXPECT_EQ(pet->getPosition(), c.home);
        // Each pet has its home animation on a track of its own, so the track number has to be
        // known to read it: the dog idles on 2, the rabbit eats on 4.
        EXPECT_EQ(trackOf(pet, c.track), c.animation);
        EXPECT_TRUE(pet->isVisible());
        // The touch area is a child tagged with the pet's id. Its presence decides whether the pet
        // can be tapped.
        EXPECT_NE(pet->getChildByTag(c.pet), nullptr) << "touch area";
        ASSERT_NE(bubble(c.pet), nullptr);
        EXPECT_NE(bubble(c.pet)->findByName("btn_state_" + std::to_string(c.pet)), nullptr);
        EXPECT_EQ(shown(bubble(c.pet)->findByName("lock")), c.pet != 703);
    }
}

// The walk takes away the bubble and touch area first, so the leaving pet can't be tapped. Two
// seconds in, the dog has shrunk to about 0.75 and its z order has dropped to 10 so that the door
// covers it. By 4.1 seconds it is hidden.
TEST_F(PetRoomTest, AStartedTravelWalksThePetOutThroughTheDoor) {
    openHouse();
    PetScene::Skeleton* dog = house->getPet(703);
    startTravel(703);
    EXPECT_EQ(bubble(703), nullptr) << "bubble gone";
    EXPECT_EQ(dog->getChildByTag(703), nullptr) << "touch area gone";
    EXPECT_EQ(trackOf(house->getDoor(), PetScene::kDoorTrack), "open");
    EXPECT_EQ(trackOf(dog, 1), "walk");
    EXPECT_TRUE(house->isWalkingOut());
    EXPECT_TRUE(dog->isVisible());
    seconds(2.0f);
    EXPECT_NEAR(dog->getScale(), 0.75f, 0.02f);
    EXPECT_EQ(dog->getLocalZOrder(), 10) << "behind the door";
    seconds(2.1f);
    EXPECT_FALSE(dog->isVisible());
    EXPECT_FALSE(house->isWalkingOut());
    EXPECT_EQ(trackOf(house->getDoor(), PetScene::kDoorTrack), "close");
    // The z order goes back to 40 once the dog is hidden, but its position stays at the end of the
    // walk. Bringing a pet home therefore has to set the position again.
    EXPECT_EQ(dog->getLocalZOrder(), 40);
    EXPECT_EQ(dog->getPosition(), engine::Vec2(100, 580));
}

TEST_F(PetRoomTest, APetAwayWhenTheHouseOpensStaysHiddenWithoutWalking) {
    // The travel has to begin before the house opens: only a start seen by an open house plays the
    // walk. Ten seconds into the hour the dog is still away.
    travelling(703, 10);
    openHouse();
    PetScene::Skeleton* dog = house->getPet(703);
    EXPECT_FALSE(dog->isVisible());
    EXPECT_FALSE(house->isWalkingOut());
    EXPECT_EQ(trackOf(house->getDoor(), PetScene::kDoorTrack), "");
    EXPECT_EQ(marks(703), "travel");
}

TEST_F(PetRoomTest, ATravelStartedDuringAnotherWalkHidesThatPetAtOnce) {
    unlockAt(702, 1);
    openHouse();
    startTravel(703);
    PetScene::Skeleton* dog = house->getPet(703);
    PetScene::Skeleton* rabbit = house->getPet(702);
    // Only one pet walks at a time. A second one leaving meanwhile is hidden at once, without a
    // walk of its own.
    startTravel(702);
    EXPECT_FALSE(rabbit->isVisible()) << "not left home and tappable";
    EXPECT_TRUE(dog->isVisible()) << "the dog's own walk goes on";
    EXPECT_EQ(trackOf(dog, 1), "walk");
    // The walking dog's repeated refreshes change nothing.
    const engine::Vec2 at = dog->getPosition();
    engine::NotificationCenter::getInstance()->postNotification(PetUpgradeTravelLayer::kChangeNotification);
    step();
    EXPECT_TRUE(house->isWalkingOut());
    // A walk begun again would put the dog back at (300, 480). The height check allows one unit of
    // slack for the frame in between.
    EXPECT_NE(dog->getPosition(), engine::Vec2(300, 480)) << "not started again";
    EXPECT_GT(dog->getPosition().y, at.y - 1);
    seconds(4.1f);
    EXPECT_FALSE(dog->isVisible());
    EXPECT_FALSE(rabbit->isVisible());
}

// Runs start on a five-second beat counted from the opening, not from the end of the last run. The
// first starts at 5 s and is over by 8.1 s, the second is under way at 10.1 s and over by 13.2 s.
// Their ends, -100 and 850, lie outside the room's width of 708.
TEST_F(PetRoomTest, TheCatAtHomeRunsLeftThenRightEveryFiveSeconds) {
    unlockAt(701, 2);
    openHouse();
    PetScene::Skeleton* cat = house->getPet(701);
    seconds(5.0f);
    EXPECT_EQ(trackOf(cat, 1), "run");
    EXPECT_FALSE(cat->getFlipX());
    seconds(3.1f);
    EXPECT_FLOAT_EQ(cat->getPositionX(), -100);
    EXPECT_FLOAT_EQ(cat->getPositionY(), 1000);
    seconds(2.0f);
    EXPECT_TRUE(cat->getFlipX());
    seconds(3.1f);
    EXPECT_FLOAT_EQ(cat->getPositionX(), 850);
    // Starting a travel stops the runs: the cat walks out unmirrored.
    startTravel(701);
    // The last run went right and left the cat mirrored, so the walk has to clear the flip itself.
    EXPECT_FALSE(cat->getFlipX());
    EXPECT_EQ(trackOf(cat, 1), "walk");
    // Ten seconds span two beats, enough for a run timer left going to show itself.
    seconds(10.0f);
    EXPECT_FALSE(cat->isVisible());
    EXPECT_EQ(trackOf(cat, 1), "walk") << "no more runs";
}

TEST_F(PetRoomTest, APetAtHomeSaysOneOfItsRestLines) {
    openHouse();
    std::vector<std::string> lines = pets()->getPetUnlockData(703)->getPetRestSpeak();
    ASSERT_FALSE(lines.empty());
    std::set<std::string> said;
    // Each refresh picks a line at random. With the dog's three lines picked evenly, the chance
    // that 60 refreshes miss one is below one in a billion. Comparing sets also catches a line
    // that isn't the dog's.
    for (int i = 0; i < 60; ++i) {
        house->refreshPetsState();
        said.insert(chat(703));
    }
    EXPECT_EQ(said, std::set<std::string>(lines.begin(), lines.end()));
    EXPECT_EQ(chat(702), "<hidden>") << "a locked pet shows its lock";
    // A pet without rest lines has nothing to say.
    unlockAt(702, 1);
    house->refreshPetsState();
    EXPECT_EQ(chat(702), "");
}

}  // namespace
