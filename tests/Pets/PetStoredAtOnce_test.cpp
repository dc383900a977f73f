// The pet popup's paid actions reach the settings file in one commit each:
// read through a connection of its own, the file shows none of the action
// while it runs (at the currency notices it posts) and all of it afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Pets/PetPopupFixture.h"
#include "support/SettingsOnDisk.h"

namespace {

using Rows = std::map<std::string, std::string>;

Rows rowsOf(const std::vector<std::string>& keys) { return testsupport::settingsOnDisk(keys); }

class PetStoredAtOnceTest : public pettest::PetPopupTest {
protected:
    void SetUp() override {
        PetPopupTest::SetUp();
        finishGuide({38, 39});
        for (const char* name : {"diamond_noti", "gold_noti", "coin_noti"})
            engine::NotificationCenter::getInstance()->addObserver(
                scene, [this](engine::Ref*) { atNotices.push_back(rowsOf(keys)); }, name);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(scene);
        PetPopupTest::TearDown();
    }
    // Runs the action and checks that every key changed on disk at once.
    void expectOneCommit(const std::function<void()>& action) {
        const Rows before = rowsOf(keys);
        action();
        const Rows after = rowsOf(keys);
        EXPECT_FALSE(atNotices.empty()) << "the action posts a currency notice";
        for (const Rows& seen : atNotices) EXPECT_EQ(seen, before) << "nothing of the action while it runs";
        for (const std::string& key : keys) EXPECT_NE(after.at(key), before.at(key)) << key << " lands with the rest";
    }
    std::vector<std::string> keys;
    std::vector<Rows> atNotices;
};

TEST_F(PetStoredAtOnceTest, AnUnlockAndItsPrice) {
    clear(14);
    Gold::getInstance()->setGold(600);
    keys = {"KEY_GOLD", petKey(KEY_UNLOCK_PET_PRE, 701), petKey(KEY_PET_LEVEL_PRE, 701)};
    open(701, false);
    ASSERT_TRUE(tap("btn_unlock"));
    expectOneCommit([this] { answer(true); });
    EXPECT_TRUE(pets()->isUnlock(701));
}

TEST_F(PetStoredAtOnceTest, ARecallAndItsPrice) {
    unlockAt(703, 1);
    travelling(703, 45 * 60);
    Diamond::getInstance()->setDiamond(50);
    keys = {"KEY_DIAMOND", petKey(KEY_PET_TRAVELING_PRE, 703), petKey(KEY_PET_TRAVEL_WITH_GIFT_PRE, 703),
            petKey(KEY_PET_TRAVEL_START_TIME_PRE, 703)};
    open(703, false);
    ASSERT_TRUE(tap("btn_recall"));
    expectOneCommit([this] { answer(true); });
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 47);
}

TEST_F(PetStoredAtOnceTest, AGiftTakenAndGranted) {
    unlockAt(703, 1);
    travelling(703, 100000);
    pets()->endTravel(703);
    Gold::getInstance()->setGold(1000);
    Diamond::getInstance()->setDiamond(50);
    keys = {"KEY_GOLD", "KEY_DIAMOND", petKey(KEY_PET_TRAVEL_WITH_GIFT_PRE, 703)};
    open(703, false);
    expectOneCommit([this] { ASSERT_TRUE(tap("btn_gift")); });
    EXPECT_EQ(Gold::getInstance()->getGold(), 1100);
}

}  // namespace
