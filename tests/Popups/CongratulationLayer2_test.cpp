// The gift-bag popup without a video: its cells, name and picture, the
// background tap that closes it with nothing granted, and the ad receivers it
// gives back however it leaves.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Items/CurrencyStores.h"
#include "Items/ItemView.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/CongratulationLayer2.h"
#include "Popups/RewardPopupsFixture.h"
#include "support/RecordingAdsDelegate.h"

namespace {

using namespace testsupport;

// Runs the gift bag as a player meets it, with one other ad receiver already registered. Each test
// opens the same bag of 20 diamonds and 30 coins through show(), then reads its cells, taps it,
// replaces its scene or sends it a video result. The receiver list, the skip counter and the
// diamond balance tell what the bag did. While the bag is up it is the sole receiver, and the one
// registered before has to be back once the bag has left.
class GiftBagTest : public RewardPopupScreenTest {
protected:
    void SetUp() override {
        RewardPopupScreenTest::SetUp();
        RXAdsManager::getInstance()->addDelegate(&other);
    }
    void TearDown() override {
        // The manager holds plain pointers and "other" is a member of this fixture, so the list is
        // emptied before the fixture is destroyed.
        RXAdsManager::getInstance()->clearDelegates();
        RewardPopupScreenTest::TearDown();
    }
    CongratulationLayer2* show() {
        CongratulationLayer2* bag = CongratulationLayer2::showInNode(scene, 20, 0, 30, 0, 0, 0, 0, [this] { ++skipped; });
        step();
        return bag;
    }
    static std::vector<YRAdsDelegate*> receivers() { return RXAdsManager::getInstance()->getStoredDelegates(); }

    RecordingAdsDelegate other{"other", &journal};
    int skipped = 0;
};

TEST_F(GiftBagTest, ItShowsTheBagsAmountsCoinsFirstWithItsNameAndPicture) {
    CongratulationLayer2* bag = show();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->getLocalZOrder(), CongratulationLayer2::kZOrder);
    EXPECT_EQ(bag->getDisplayMap(), (std::map<std::string, int>{{"coin", 30}, {"diamond", 20}}));
    ItemView* grid = bag->getGrid();
    ASSERT_NE(grid, nullptr);
    // Cells are tagged from 1001 upwards. The five zero amounts get none, so tag 1003 must be
    // missing.
    engine::Node* first = grid->getContent()->getChildByTag(1001);
    engine::Node* second = grid->getContent()->getChildByTag(1002);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(text(first->findByName("option"), "txt_number"), "30");
    EXPECT_EQ(picture(first->findByName("option"), "icon"), "ui_public/icon/currency.png");
    EXPECT_EQ(text(second->findByName("option"), "txt_number"), "20");
    EXPECT_EQ(grid->getContent()->getChildByTag(1003), nullptr);
    bag->setGiftBagName("幸运礼包");
    bag->setGiftBagFilePath("ui_public/gift/bag_1.png");
    EXPECT_EQ(text(bag->getRootNode(), "txt_giftname"), "幸运礼包");
    EXPECT_EQ(picture(bag->getRootNode(), "pop_gift"), "ui_public/gift/bag_1.png");
    EXPECT_FALSE(bag->onBackKeyDown());
}

TEST_F(GiftBagTest, ABackgroundTapClosesWithNothingGrantedAndTheReceiversBack) {
    CongratulationLayer2* bag = show();
    ASSERT_NE(bag, nullptr);
    // Keeps the bag alive after the scene has dropped it, so isClosed() and getParent() can still
    // be read.
    engine::RefPtr<CongratulationLayer2> held(bag);
    int settled = 0;
    bag->setOnSettled([&settled] { ++settled; });
    EXPECT_EQ(receivers(), std::vector<YRAdsDelegate*>{bag});
    ASSERT_TRUE(tap("congratulations_get"));
    EXPECT_FALSE(bag->isClosed()) << "the content panel swallows";
    ASSERT_TRUE(tap("bg"));
    EXPECT_TRUE(bag->isClosed());
    EXPECT_EQ(settled, 1) << "a dismissed bag is decided";
    EXPECT_EQ(receivers(), std::vector<YRAdsDelegate*>{&other});
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(top<CongratulationLayer>(), nullptr);
    // 50 is the balance before the bag; granting its 20 diamonds would give 70.
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 50);
    step(60);
    EXPECT_EQ(bag->getParent(), nullptr);
}

TEST_F(GiftBagTest, LeavingWithTheSceneGivesTheReceiversBack) {
    CongratulationLayer2* bag = show();
    ASSERT_NE(bag, nullptr);
    // The bag leaves here without close(), so giving the receivers back cannot depend on the
    // closing path alone.
    director()->replaceScene(engine::Scene::create());
    step(2);
    scene = director()->getRunningScene();
    EXPECT_EQ(receivers(), std::vector<YRAdsDelegate*>{&other}) << "the ads poll never reaches the freed popup";
}

TEST_F(GiftBagTest, AVideoResultItDidNotAskForDecidesNothing) {
    CongratulationLayer2* bag = show();
    ASSERT_NE(bag, nullptr);
    // Both values of the last argument are tried. Acting on either would close the bag, count a
    // skip, open the reward popup or move the balance from 50.
    bag->onAdsRewarded(kAdsTypeRewardVideo, "main", 1, false);
    bag->onAdsRewarded(kAdsTypeRewardVideo, "main", 1, true);
    EXPECT_FALSE(bag->isClosed());
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(top<CongratulationLayer>(), nullptr);
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 50);
}

}  // namespace
