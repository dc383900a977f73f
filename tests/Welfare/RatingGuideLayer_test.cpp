// The rating popup: shown only while the rating is awaited and the guide is
// past steps 66, 67 and 72; its close button; and the reported rating, which
// stores the flag and opens the 50-diamond reward popup in one commit, once.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Hub/NoviceGuideManager.h"
#include "Items/CurrencyStores.h"
#include "Popups/CongratulationLayer.h"
#include "Welfare/RatingGuideLayer.h"
#include "Welfare/WelfareFixture.h"
#include "support/SettingsOnDisk.h"

namespace {

using testsupport::WelfareScreenTest;

class RatingGuideTest : public WelfareScreenTest {
protected:
    // Steps are marked finished for good within a test, so a later call adds to the earlier ones:
    // {66, 67} and then {72} leaves all three done.
    static void finishSteps(std::initializer_list<int> ids) {
        for (int id : ids) NoviceGuideManager::getInstance()->setFinishGuide(id, true);
    }
    // Hands back what showInNode returned, so null means the popup was refused. The step runs in
    // both cases, letting a popup that did open enter the scene before the test looks at it.
    RatingGuideLayer* show() {
        RatingGuideLayer* popup = RatingGuideLayer::showInNode(scene, 0);
        step();
        return popup;
    }
};

TEST_F(RatingGuideTest, ItWaitsForAllThreeGuideSteps) {
    finishSteps({66, 67});
    // Two finished steps out of three are not enough: 72 is still open, so nothing is shown.
    EXPECT_EQ(show(), nullptr);
    finishSteps({72});
    RatingGuideLayer* popup = show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), RatingGuideLayer::kZOrder);
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_pop.mp3"), 1u);
    EXPECT_FALSE(popup->onBackKeyDown());
}

TEST_F(RatingGuideTest, ClosingStoresNothingAndTheNextEntryShowsItAgain) {
    finishSteps({66, 67, 72});
    RatingGuideLayer* popup = show();
    // The reference keeps the popup alive once its parent drops it, so getParent() can still be
    // read after the closing animation.
    engine::RefPtr<RatingGuideLayer> held(popup);
    ASSERT_TRUE(tap("btn_close"));
    EXPECT_TRUE(popup->isClosing());
    EXPECT_EQ(effectsPlayed("sounds/ui/close.mp3"), 1u);
    step(60);
    EXPECT_EQ(popup->getParent(), nullptr);
    // The default is true, so a missing key passes as well; only a stored false would fail here.
    EXPECT_TRUE(settings()->getBoolForKey(RatingGuideLayer::kRatedKey, true));
    EXPECT_NE(show(), nullptr);
}

TEST_F(RatingGuideTest, AReportedRatingPaysOnceInTheCommitThatStoresTheFlag) {
    finishSteps({66, 67, 72});
    // Writes the guide steps out first, so that what the file gains later comes from the reported
    // rating.
    settings()->flush();
    RatingGuideLayer* popup = show();
    engine::RefPtr<RatingGuideLayer> held(popup);
    RatingGuideLayer::showRatingReward();
    EXPECT_TRUE(popup->isClosing());
    CongratulationLayer* reward = top<CongratulationLayer>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getDisplayMap(), (std::map<std::string, int>{{"diamond", 50}}));
    // The file is read while the reward popup is still open: the payment does not wait for the
    // player to close it. The balance of 100 is the 50 held before plus the 50 shown.
    std::map<std::string, std::string> disk = testsupport::settingsOnDisk();
    EXPECT_EQ(disk["KEY_RATED_FLAG"], "0");
    EXPECT_EQ(disk["KEY_DIAMOND"], "100");
    reward->close();
    step(60);
    EXPECT_EQ(popup->getParent(), nullptr);
    // A second report, the popup long gone, pays nothing.
    RatingGuideLayer::showRatingReward();
    step();
    EXPECT_EQ(top<CongratulationLayer>(), nullptr);
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 100);
    // The guide steps are still finished, so it is the stored rating that now refuses the popup.
    EXPECT_EQ(show(), nullptr);
}

}  // namespace
