// The versus lobby: the challenge button from the counts, the counts lowered
// once a match closes (replays count nothing), the dress-up pushed for the
// drawn opponent and popped when it leaves, the coin top-up to 114 when the
// dress-up is left or a guided match closes, the guide's openings and steps,
// the rules popup, the back button in both forms, and the ad delegates
// given back however the lobby leaves.
#include <gtest/gtest.h>

#include "PK/PKLobbyFixture.h"
#include "Items/LevelManager.h"
#include "PK/PkVsLayer.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "Welfare/FreeStoreLayer.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"
#include "support/RecordingAdsDelegate.h"

namespace {

using pktest::PKLobbyTest;

// Every test here owns the guide prop, so closing a match leaves the coins alone; the tests of the
// guide itself use PKSceneGuideTest, which does not own it.
class PKSceneTest : public PKLobbyTest {
protected:
    void SetUp() override {
        PKLobbyTest::SetUp();
        own(PKScene::kGuideProp);
    }
    // Looks through the direct children of the lobby's UI layer and returns null when no match
    // screen is up, which the tests read as "no match was opened".
    PkVsLayer* match() const {
        for (engine::Node* child : lobby->getUILayer()->getChildren())
            if (auto* screen = dynamic_cast<PkVsLayer*>(child)) return screen;
        return nullptr;
    }
};

// The video mark stays off even with {0, 3}: video challenges remain in the count, but no video is
// ready in these tests, so the button is disabled just as with {0, 0}.
TEST_F(PKSceneTest, TheButtonShowsTheFreeCountAndWithoutAVideoNoChallengeOnceTheyAreSpent) {
    const struct {
        int free, video;
        const char* text;
        bool enabled;
    } cases[] = {
        {3, 3, "今日剩余挑战数:3", true},
        {1, 0, "今日剩余挑战数:1", true},
        {0, 3, "无免费挑战机会", false},
        {0, 0, "无免费挑战机会", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + std::to_string(c.free));
        // The counts are stored before the lobby opens, because the text is read right after
        // open() with nothing in between to refresh it.
        counts(c.free, c.video);
        open();
        EXPECT_EQ(explanation(), c.text);
        EXPECT_EQ(challengeButton()->isEnabled(), c.enabled);
        EXPECT_FALSE(videoMark());
        lobby->removeFromParent();
    }
}

// One unit is taken per call and from one count alone: {1, 3} becomes {0, 3} with the video count
// untouched, the same {0, 3} then becomes {0, 2}, and {0, 0} stays as it is. One lobby serves all
// the cases, since the stored counts are rewritten before each call.
TEST_F(PKSceneTest, LoweringSpendsTheFreeChallengesFirstThenTheVideoOnesAndNeverGoesBelowZero) {
    const struct {
        int free, video, freeAfter, videoAfter;
    } cases[] = {{3, 3, 2, 3}, {1, 3, 0, 3}, {0, 3, 0, 2}, {0, 0, 0, 0}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.free) + "/" + std::to_string(c.video));
        counts(c.free, c.video);
        lobby->updateChallengeNum(-1);
        EXPECT_EQ(stored(PKManager::kFreeChallengeKey), c.freeAfter);
        EXPECT_EQ(stored(PKManager::kVideoChallengeKey), c.videoAfter);
    }
}

TEST_F(PKSceneTest, LeavingTheDressUpPopsItAndCountsNothingAndAnotherChallengeDrawsAgain) {
    open();
    // Taken with the lobby already running, so a return to this depth means that exactly the
    // pushed dress-up was popped.
    const size_t depth = engine::Director::getInstance()->getSceneStackSize();
    challengeToDressUp();
    EXPECT_NE(lobby->getOpponent(), nullptr);
    EXPECT_EQ(lobby->getOpponentFeature(), lobby->getOpponent()->getPKFeature());
    leaveDressUp(false);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), depth);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    EXPECT_EQ(lobby->getVersusPanel(), nullptr);
    EXPECT_EQ(stored(PKManager::kFreeChallengeKey), 3);
    EXPECT_EQ(match(), nullptr);
    // The second round shows that leaving without an outfit resets the lobby enough to draw and
    // push again; state left over from the first draw would stop it here.
    challengeToDressUp();
    leaveDressUp(false);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), depth);
}

// Three replays each push the dress-up again and come back with a confirmed outfit, yet the free
// count stays at 3. The single onMatchClosed() then lowers it to 2, so the count hangs on the
// close and not on the number of matches played.
TEST_F(PKSceneTest, AConfirmedOutfitOpensTheMatchAndItsCloseCountsOnceHoweverOftenItIsReplayed) {
    open();
    const size_t depth = engine::Director::getInstance()->getSceneStackSize();
    challengeToDressUp();
    leaveDressUp(true);
    ASSERT_NE(match(), nullptr);
    for (int replay = 0; replay < 3; ++replay) {
        lobby->onReplay();
        step();
        // One scene above the lobby in every round: a replay that pushed without the earlier
        // dress-up having been popped would make the stack grow from round to round.
        EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), depth + 1);
        leaveDressUp(true);
    }
    EXPECT_EQ(stored(PKManager::kFreeChallengeKey), 3) << "replays count nothing";
    lobby->onMatchClosed();
    EXPECT_EQ(stored(PKManager::kFreeChallengeKey), 2);
    EXPECT_EQ(explanation(), "今日剩余挑战数:2");
    // The versus panel goes by playing a clip, so its absence can be checked after these frames
    // and not straight after the close.
    step(kPanelFrames);
    EXPECT_EQ(lobby->getVersusPanel(), nullptr) << "the panel's clip \"out\" removed it";
}

// Calls the close handler without playing a match, from a start of 3 free and 3 video challenges.
// Three closes use up the free ones exactly and must leave the video count whole.
TEST_F(PKSceneTest, AfterThreeClosedMatchesNoFreeChallengeIsLeft) {
    open();
    for (int i = 0; i < 3; ++i) lobby->onMatchClosed();
    EXPECT_EQ(stored(PKManager::kFreeChallengeKey), 0);
    EXPECT_EQ(stored(PKManager::kVideoChallengeKey), 3);
    EXPECT_EQ(explanation(), "无免费挑战机会") << "no video is ready here";
}

// 114 is a floor and not a grant: 113 gains one coin, 0 gains 114, while 114 and 200 stay as they
// are. Closing a match applies no floor for an owner of the guide prop, so there even 0 stays 0.
TEST_F(PKSceneTest, LeavingTheDressUpRaisesTheCoinsTo114AndAnOwnersClosedMatchKeepsThem) {
    const struct {
        int before, afterLeaving;
    } cases[] = {{200, 200}, {114, 114}, {113, 114}, {50, 114}, {0, 114}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Coin::getInstance()->setCoin(c.before);
        challengeToDressUp();
        leaveDressUp(false);
        EXPECT_EQ(coins(), c.afterLeaving);
        // Leaving the dress-up may just have raised the balance to 114, which would hide a wrong
        // top-up by the close, so the starting value is put back first.
        Coin::getInstance()->setCoin(c.before);
        lobby->onMatchClosed();
        EXPECT_EQ(coins(), c.before) << "an owner of the guide prop keeps the balance";
    }
}

TEST_F(PKSceneTest, WithoutAnOpponentNoPanelNoDressUpAndNoCount) {
    open();
    // No opponent of this level is in the table.
    engine::UserDefault::getInstance()->setIntegerForKey(KEY_CURRENT_LEVEL, 999);
    const size_t depth = engine::Director::getInstance()->getSceneStackSize();
    lobby->matchPkModel();
    // The challenge is asked for directly, and the wait covers the frames in which a panel or a
    // pushed scene would otherwise have turned up.
    step(kPanelFrames);
    EXPECT_EQ(lobby->getVersusPanel(), nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), depth);
    EXPECT_EQ(stored(PKManager::kFreeChallengeKey), 3);
}

TEST_F(PKSceneTest, TheRulesPopupOpensAtZ110AndLeavesAfterItsClipOut) {
    open();
    press("btn_rule");
    engine::Node* known = lobby->getUILayer()->findByName("btn_known");
    ASSERT_NE(known, nullptr);
    // The z order belongs to the popup's root, so the loop climbs from the button to the node
    // directly under the UI layer. It ends because the button was found below that layer.
    engine::Node* popup = known;
    while (popup->getParent() != lobby->getUILayer()) popup = popup->getParent();
    EXPECT_EQ(popup->getLocalZOrder(), PKScene::kRuleZOrder);
    ASSERT_TRUE(tap("btn_known"));
    step(40);
    EXPECT_EQ(lobby->getUILayer()->findByName("btn_known"), nullptr);
}

TEST_F(PKSceneTest, TheFreeStoreOpensInTheLobby) {
    open();
    press("btn_clothstore");
    bool found = false;
    // The store is looked for among the lobby's own children and recognised by its type, unlike
    // the match screen, which sits in the UI layer.
    for (engine::Node* child : lobby->getChildren()) found = found || dynamic_cast<FreeStoreLayer*>(child);
    EXPECT_TRUE(found);
}

TEST_F(PKSceneTest, TheBackButtonGoesToTheHubInTheSceneFormAndRunsTheCloseFunctionInTheLayerForm) {
    open();
    press("btn_back");
    EXPECT_NE(SceneManager::getInstance()->getNextScene(), nullptr) << "to the hub through the loading scene";
    // Both forms use the same running scene, so the first lobby is taken off before the second is
    // shown with a close function.
    lobby->removeFromParent();

    int closes = 0;
    lobby = PKScene::show(scene, [&closes] { ++closes; });
    ASSERT_NE(lobby.get(), nullptr);
    EXPECT_EQ(lobby->getLocalZOrder(), PKScene::kZOrder);
    step();
    press("btn_back");
    EXPECT_EQ(closes, 1);
}

// With the button the lobby is asked to give the delegates back twice, first by the press and then
// by its removal; without it the removal alone has to do it. Both paths must end with the same
// list.
TEST_F(PKSceneTest, TheAdDelegatesComeBackOnceWhetherByTheBackButtonOrByLeaving) {
    std::vector<std::string> journal;
    testsupport::RecordingAdsDelegate other("other", &journal);
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "back button" : "removed by its host");
        RXAdsManager* ads = RXAdsManager::getInstance();
        ads->addDelegate(&other);
        lobby = PKScene::show(scene, [] {});
        step();
        EXPECT_TRUE(ads->hasDelegate(lobby.get()));
        EXPECT_FALSE(ads->hasDelegate(&other));
        if (byButton) press("btn_back");
        lobby->removeFromParent();
        EXPECT_FALSE(ads->hasDelegate(lobby.get())) << "the destroyed lobby is not left in the list";
        EXPECT_TRUE(ads->hasDelegate(&other));
        // One leave has to be enough to take the recorder out. Had the lobby put it back twice, a
        // second entry would still be found here.
        ads->leaveDelegate(&other);
        EXPECT_FALSE(ads->hasDelegate(&other)) << "given back once";
    }
}

// The lobby stays alive under the pushed scene but must not receive ad events meant for the
// dress-up, so it leaves the list on the push and returns on the pop.
TEST_F(PKSceneTest, TheDressUpTakesTheAdEventsWhileItIsPushedAndTheLobbyGetsThemBackAfter) {
    open();
    challengeToDressUp();
    EXPECT_FALSE(RXAdsManager::getInstance()->hasDelegate(lobby.get()));
    leaveDressUp(false);
    EXPECT_TRUE(RXAdsManager::getInstance()->hasDelegate(lobby.get()));
}

// Without the guide prop the lobby treats the player as new, which is what brings up the guide and
// the guided challenge.
class PKSceneGuideTest : public PKLobbyTest {};

// Leaving the lobby with the dress-up unconfirmed does not use up the guide: each of the three
// openings starts again at step 59 and draws opponent 1.
TEST_F(PKSceneGuideTest, ANewPlayerAlwaysMeetsOpponent1AndSeesTheGuideAtEveryOpening) {
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        open();
        NoviceGuideLayer* overlay = guide();
        ASSERT_NE(overlay, nullptr);
        ASSERT_NE(overlay->getCurrentGuide(), nullptr);
        EXPECT_EQ(overlay->getCurrentGuide()->getId(), 59);
        dropGuide();
        challengeToDressUp();
        EXPECT_EQ(lobby->getOpponent()->getPKNpcId(), 1);
        leaveDressUp(false);
        lobby->removeFromParent();
    }
}

TEST_F(PKSceneGuideTest, TheGuidedChallengeEndsInTheShopStepsWithTheCoinsRaisedAndTheFlagSet) {
    for (bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed ? "the match closes" : "the dress-up is left");
        // The first pass sets this flag in the stored settings, so it is cleared for the second
        // pass to start as a new player again.
        engine::UserDefault::getInstance()->setBoolForKey(PKScene::kGuideDoneKey, false);
        Coin::getInstance()->setCoin(20);
        open();
        dropGuide();
        postGuide(60);
        ASSERT_NE(lobby->getVersusPanel(), nullptr) << "step 60 starts the guided challenge";
        step(kPanelFrames);
        leaveDressUp(confirmed);
        // A confirmed outfit opens the match, so the guided challenge ends when that match closes;
        // an unconfirmed one ends it on leaving the dress-up. Both ways raise the 20 coins to 114
        // and lead to step 61.
        if (confirmed) lobby->onMatchClosed();
        EXPECT_EQ(coins(), 114);
        EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(PKScene::kGuideDoneKey, false));
        ASSERT_NE(guide(), nullptr);
        EXPECT_EQ(guide()->getCurrentGuide()->getId(), 61);
        lobby->removeFromParent();
        // The next opening shows the shop steps only.
        open();
        ASSERT_NE(guide(), nullptr);
        EXPECT_EQ(guide()->getCurrentGuide()->getId(), 59);
        dropGuide();
        postGuide(62);
        step(30);
        EXPECT_TRUE(lobby->isShopShown());
        postGuide(63);
        EXPECT_NE(tipQuestion(), "") << "step 63 asks for the third part";
        // Clears the whole scene, including the guide and the tip left by step 63, so that the
        // second pass does not find them with guide() or tipQuestion().
        scene->removeAllChildren();
        step();
    }
}

}  // namespace
