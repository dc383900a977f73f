// Collecting a travel gift reaches the settings file in one commit: the gift
// flag cleared and the gold, diamonds and coins granted by the reward popup
// inside the caller's batch. A second connection reads the file at every
// currency notice (still as before the claim) and after it (all of it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Pets/PetTablesFixture.h"
#include "Popups/CongratulationLayer.h"
#include "platform/events/NotificationCenter.h"
#include "support/SettingsOnDisk.h"

namespace {

using Rows = std::map<std::string, std::string>;

class DiskAtNotices : public engine::Ref {
public:
    DiskAtNotices() {
        for (const char* name : {"diamond_noti", "gold_noti", "coin_noti"})
            engine::NotificationCenter::getInstance()->addObserver(
                this, [this, name](engine::Ref*) { seen.push_back({name, testsupport::settingsOnDisk()}); }, name);
    }
    ~DiskAtNotices() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }
    std::vector<std::pair<std::string, Rows>> seen;
};

class TravelGiftClaimTest : public testsupport::PetTablesTest, public ::testing::WithParamInterface<long> {};

TEST_P(TravelGiftClaimTest, TheFlagAndTheGrantReachTheFileTogether) {
    // The dog's level-1 travel: 100 gold, diamonds "20,1", coins "15,0.3".
    unlockAt(703, 1);
    pets()->startTravel(703);
    clockAt(30 * 60);
    ASSERT_TRUE(pets()->isPetEndTravel(703));
    const Rows before = testsupport::settingsOnDisk();
    ASSERT_EQ(before.at("key_pet_travel_with_gift_pre_703"), "1");

    srand48(GetParam());
    lrand48();
    const bool coinsCome = lrand48() % 100 <= 30;
    srand48(GetParam());
    Rows after = before;
    after["key_pet_travel_with_gift_pre_703"] = "0";
    after["key_pet_travel_level_pre_703"] = "0";
    after["KEY_GOLD"] = "1100";
    after["KEY_DIAMOND"] = "70";
    if (coinsCome) after["KEY_COIN"] = "125";

    engine::Node* stage = stageNode();
    const int commits = settings()->commitCount();
    DiskAtNotices notices;
    {
        engine::UserDefault::Batch claim;
        const PetTravelGift gift = pets()->takeTravelGift(703);
        CongratulationLayer* popup = CongratulationLayer::showInNode(stage, {}, gift.diamond, gift.gold, gift.coin, 0,
                                                                     0, 0, 0, nullptr);
        // Closed within the claim too, for a popup that grants as it closes.
        if (popup) popup->close();
    }
    EXPECT_GE(notices.seen.size(), 2u);
    for (const auto& [name, rows] : notices.seen) EXPECT_EQ(rows, before) << "the file at " << name;
    EXPECT_EQ(settings()->commitCount(), commits + 1);
    EXPECT_EQ(testsupport::settingsOnDisk(), after);
}

// Seeds under which the coins do not come (1) and come (7).
INSTANTIATE_TEST_SUITE_P(Draws, TravelGiftClaimTest, ::testing::Values(1L, 7L));

}  // namespace
