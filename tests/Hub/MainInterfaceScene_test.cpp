// The hub: the guide decision by cleared stages, finished steps, the dog and
// the home-to-hub flag; the greeting once a launch by the hour on the UTC+8
// clock; the speech bubble's ticks and its removal; the tilt drift within
// 100 points of the centre line; the router's click sound; the buttons shown
// by the cleared stages; the gift bag's dot over every reward row, the last
// included; step 1's answer, the fade to stage 1's story; and the head
// portrait, the saved head picture clipped by the stencil when there is one;
// the task button's mission centre and its dot.
#include "Hub/MainInterfaceScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "Activities/ActivityManager.h"
#include "DressUp/Protagonist.h"
#include "Hub/HubSettings.h"
#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/PropManager.h"
#include "Missions/AchieveMissionCenter.h"
#include "Missions/MissionManager.h"
#include "Pets/PetKeys.h"
#include "Story/StoryDirector.h"
#include "Story/StoryManager.h"
#include "Story/StoryProcessScene.h"
#include "TessoFramework/Localization.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Clock.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/ClippingNode.h"
#include "platform/graphics/Sprite.h"
#include "platform/storage/UserDefault.h"
#include "platform/transitions/TransitionFade.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/ShippedScreenFixture.h"
#include "support/StageAndGuideSteps.h"

namespace {

// The store's first cell plays this same sound, so the tests compare counts before and after a
// click instead of asking whether it was played.
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";

// Cleared stages, finished guide steps and props live in singletons and together decide what the
// hub shows on entry. They are reset on both sides of each test, so that one test's progress
// cannot choose another's guide step.
class MainInterfaceSceneTest : public testsupport::ShippedScreenTest, public testsupport::StageAndGuideSteps {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        PropManager::getInstance()->loadProps();
        StoryManager::getInstance()->resetForTesting();
        NoviceGuideManager::getInstance()->resetForTesting();
    }
    void TearDown() override {
        NoviceGuideManager::getInstance()->resetForTesting();
        StoryManager::getInstance()->resetForTesting();
        ShippedScreenTest::TearDown();
    }
    // The hub makes its decisions (guide, greeting, buttons, dots) on entry, so a test sets its
    // state first and calls this again to see a change.
    MainInterfaceScene* showHub() {
        director()->replaceScene(MainInterfaceScene::createScene());
        step();
        return dynamic_cast<MainInterfaceScene*>(director()->getRunningScene()->getMainLayer());
    }
    // Null means that the hub chose no guide step on entry.
    static NoviceGuideLayer* guideOn(MainInterfaceScene* hub) {
        for (engine::Node* child : hub->getChildren())
            if (auto* guide = dynamic_cast<NoviceGuideLayer*>(child)) return guide;
        return nullptr;
    }
    // Past every guide row of the hub: stages 1 and 2 cleared, its steps finished.
    void passHubGuide() {
        clear(1);
        clear(2);
        // The same steps as in the last row of kDecisionCases, which expects no guide. A new guide
        // row in the hub needs its step in both places, or the tests that start from here meet an
        // overlay.
        finishGuide({28, 30, 31, 32, 39, 42, 43, 44, 66});
    }
};

// The first fields are the state before the hub is entered; firstStep and flagAfter are what the
// entry must produce.
struct DecisionCase {
    const char* name;
    std::vector<int> cleared;
    std::vector<int> finished;
    bool dogUnlocked;
    bool fromHome;
    int firstStep;  // 0: no guide, the greeting instead
    bool flagAfter;
};

// The rows follow the order in which the hub tries its guide steps. Coming from the title with
// stages 1 and 2 cleared gives step 28 and uses up the flag; the same progress from elsewhere
// gives 30. The flag stays true where it was set but another step was chosen, as with steps 1 and
// 34. Step 42 is reached in two ways, by step 39 being finished or by the dog being unlocked.
const DecisionCase kDecisionCases[] = {
    {"new player", {}, {}, false, true, 1, true},
    {"stage 2 from the title", {1, 2}, {}, false, true, 28, false},
    {"stage 2 from elsewhere", {1, 2}, {}, false, false, 30, false},
    {"stage 1 only: the wish rows skipped", {1}, {}, false, true, 34, true},
    {"dog locked, travel done", {1}, {39}, false, false, 42, false},
    {"dog unlocked", {1}, {}, true, false, 42, false},
    {"story rows done", {1}, {39, 42, 43, 44}, false, false, 66, false},
    {"every row done", {1, 2}, {28, 30, 31, 32, 39, 42, 43, 44, 66}, false, false, 0, false},
};

class HubGuideDecision : public MainInterfaceSceneTest, public testing::WithParamInterface<DecisionCase> {};

TEST_P(HubGuideDecision, TheFirstRowThatAppliesChoosesTheGuideStep) {
    const DecisionCase& c = GetParam();
    for (int stage : c.cleared) clear(stage);
    for (int id : c.finished) NoviceGuideManager::getInstance()->setFinishGuide(id, true);
    // Written for false as well as true, so the case does not depend on what the settings held
    // before.
    engine::UserDefault::getInstance()->setBoolForKey(std::string(KEY_UNLOCK_PET_PRE) + "703", c.dogUnlocked);
    NoviceGuideManager::getInstance()->setHomeToMainInterfaceScene(c.fromHome);

    MainInterfaceScene* hub = showHub();
    ASSERT_NE(hub, nullptr);
    NoviceGuideLayer* guide = guideOn(hub);
    // Guide and greeting exclude each other: a hub with a guide step must stay silent, and one
    // without must speak.
    if (c.firstStep == 0) {
        EXPECT_EQ(guide, nullptr);
        EXPECT_TRUE(hub->isSpeaking()) << "the greeting";
    } else {
        ASSERT_NE(guide, nullptr);
        ASSERT_NE(guide->getCurrentGuide(), nullptr);
        EXPECT_EQ(guide->getCurrentGuide()->getId(), c.firstStep);
        EXPECT_FALSE(hub->isSpeaking());
    }
    EXPECT_EQ(NoviceGuideManager::getInstance()->isHomeToMainInterfaceScene(), c.flagAfter);
}

// The index serves as the name because the table's own names hold spaces and punctuation, which
// GoogleTest does not accept in a test name.
INSTANTIATE_TEST_SUITE_P(Rows, HubGuideDecision, testing::ValuesIn(kDecisionCases),
                         [](const testing::TestParamInfo<DecisionCase>& info) { return std::to_string(info.index); });

TEST_F(MainInterfaceSceneTest, GreetsOnceALaunchByTheHourAheadOfUniversalTime) {
    struct Case {
        int seconds;
        int textId;
    };
    // Seconds since midnight on both sides of the limits: 35999 is 09:59:59 and 36000 is 10:00,
    // 46799 is 12:59:59 and 46800 is 13:00, 64800 is 18:00, and 86399 is the day's last second.
    for (const Case& c : {Case{0, 11401201}, Case{35999, 11401201}, Case{36000, 11401301}, Case{46799, 11401301},
                          Case{46800, 11401401}, Case{64800, 11401501}, Case{86399, 11401501}})
        EXPECT_EQ(MainInterfaceScene::greetingTextId(c.seconds), c.textId) << c.seconds;

    passHubGuide();
    // The device clock is in UTC at 00:00; the greeting reads 08:00 on the UTC+8 clock.
    engine::wallclock::advanceSeconds(2 * 3600);  // 10:00 there
    MainInterfaceScene* hub = showHub();
    ASSERT_NE(hub, nullptr);
    // Two hours past midnight UTC is 10:00 at UTC+8, second 36000, the first of the second text.
    // Reading the device's own 02:00 would land in the first text's range instead, so the eight
    // hours are really tested.
    EXPECT_EQ(hub->getSpeakWords(), tessoFramework::Localization::getInstance()->getString(11401301));
    // The entry itself stores false here; with true as the default, a missing key would fail.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(KEY_FIRST_ENTER_MAIN_INTERFACE, true));

    hub = showHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->isSpeaking()) << "a second entry in one launch greets no more";
}

TEST_F(MainInterfaceSceneTest, TypesOneCharacterATickAndRemovesTheBubbleASecondAfter) {
    passHubGuide();
    // Marks the greeting as already given, so that the bubble is free for the text typed below.
    engine::UserDefault::getInstance()->setBoolForKey(KEY_FIRST_ENTER_MAIN_INTERFACE, false);
    MainInterfaceScene* hub = showHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_FALSE(hub->isSpeaking());
    // Three characters but nine bytes in UTF-8: the typing must advance by whole characters, or
    // the label would hold a broken one between ticks.
    hub->showSpeak("早上好");  // n = 3
    engine::ui::Text* label = hub->getSpeakLabel();
    ASSERT_NE(label, nullptr);
    const char* shown[] = {"", "早", "早上", "早上好"};
    for (int tick = 1; tick <= 4; ++tick) {
        // Tick k shows k - 1 characters: the first shows none, and the fourth, n + 1, shows all
        // three.
        step(1, MainInterfaceScene::kSpeakInterval);
        EXPECT_EQ(label->getString(), shown[tick - 1]) << "tick " << tick;
    }
    step(1, MainInterfaceScene::kSpeakInterval);  // tick n + 2: finished, the bubble lingers
    EXPECT_TRUE(hub->isSpeaking());
    ASSERT_NE(label->getParent(), nullptr);
    // Thirty frames of 1/30 s make the second for which the bubble lingers, and the extra step
    // lets the removal take effect. The label is not used after this, as it may be destroyed with
    // the bubble.
    step(30, 1.0f / 30);
    step();
    EXPECT_FALSE(hub->isSpeaking());
    EXPECT_EQ(hub->getRoleModel()->findByName("speak_bubble"), nullptr);
}

TEST_F(MainInterfaceSceneTest, TheBackgroundDriftsWithTheTiltWithinAHundredPoints) {
    MainInterfaceScene* hub = showHub();
    ASSERT_NE(hub, nullptr);
    engine::Node* background = hub->getBgLayer()->getChildByTag(MainInterfaceScene::kBackgroundTag);
    ASSERT_NE(background, nullptr);
    struct Case {
        double ax;
        float x;
    };
    // The cases build on each other, so their order matters. Each reading adds half of ax to the
    // present x: 320 + 0.25 = 320.25, then the huge values stop at 420 and 220, and 1.0 moves from
    // that limit to 220 + 0.5 = 220.5. The y reading of 0.3 moves nothing.
    for (const Case& c : {Case{0.5, 320.25f}, Case{1e6, 420}, Case{-1e6, 220}, Case{1.0, 220.5f}}) {
        ASSERT_TRUE(engine::InputInjector::accelerate(c.ax, 0.3, -1));
        EXPECT_FLOAT_EQ(background->getPositionX(), c.x) << c.ax;
        EXPECT_FLOAT_EQ(background->getPositionY(), 480) << c.ax;
    }
}

TEST_F(MainInterfaceSceneTest, EveryButtonButTheStorePlaysTheCommonClick) {
    passHubGuide();
    MainInterfaceScene* hub = showHub();
    ASSERT_NE(hub, nullptr);
    size_t before = effectsPlayed(kClickSound);
    hub->onButtonClick(hub->getRootNode()->findByName("btn_store"), StudioLayer::TouchEventType::ENDED);
    // If the router played its own click for the store as well, the count would rise by two.
    EXPECT_EQ(effectsPlayed(kClickSound), before + 1) << "only the store's choice of its first cell";
    EXPECT_NE(hub->getChildByName("ClothStoreLayer"), nullptr);

    // Counted again, since opening the store has just added one.
    before = effectsPlayed(kClickSound);
    // A button whose name matches no action shows that the click belongs to the router and does
    // not depend on the name being known.
    engine::ui::Button* stray = engine::ui::Button::create();
    stray->setName("btn_no_such_row");
    hub->onButtonClick(stray, StudioLayer::TouchEventType::ENDED);
    EXPECT_EQ(effectsPlayed(kClickSound), before + 1);
    hub->onButtonClick(stray, StudioLayer::TouchEventType::BEGAN);
    // Still compared with the count from before both calls: the ENDED one added the single click,
    // the BEGAN one nothing.
    EXPECT_EQ(effectsPlayed(kClickSound), before + 1) << "only the end of a touch";
}

TEST_F(MainInterfaceSceneTest, ButtonsShowByTheClearedStages) {
    MainInterfaceScene* hub = showHub();
    ASSERT_NE(hub, nullptr);
    for (const char* name : {"btn_free_diamond", "btn_turntable_game", "btn_dailychallenge", "btn_gift_bag"})
        EXPECT_FALSE(hub->getRootNode()->findByName(name)->isVisible()) << name;
    // The hub is made again after the clears, because the buttons are judged by the progress found
    // on entry.
    for (int stage = 1; stage <= 11; ++stage) clear(stage);
    hub = showHub();
    ASSERT_NE(hub, nullptr);
    for (const char* name : {"btn_free_diamond", "btn_turntable_game", "btn_dailychallenge", "btn_decomposition_stage"})
        EXPECT_TRUE(hub->getRootNode()->findByName(name)->isVisible()) << name;
}

TEST_F(MainInterfaceSceneTest, TheGiftBagsDotTestsEveryRewardTheLastIncluded) {
    ActivityManager* activities = ActivityManager::getInstance();
    const std::vector<ActivityReward*> rewards = activities->getActivityRewad(1);
    // With fewer than two rows, "all but the last claimed" would be the same case as "none
    // claimed".
    ASSERT_GE(rewards.size(), 2u);
    // The same large value for every case leaves the claimed marks as the only difference between
    // them.
    engine::UserDefault::getInstance()->setIntegerForKey("key_activity_integer_1", 1000000);
    struct Case {
        size_t claimed;  // the first rows claimed
        bool dot;
    };
    // With N rows, the first case claims N - 1 and leaves just the last, which a loop ending one
    // row early would miss. All claimed gives no dot; none claimed brings it back.
    for (const Case& c : {Case{rewards.size() - 1, true}, Case{rewards.size(), false}, Case{0, true}}) {
        // Writes the mark of every row both ways, so nothing carries over from the case before.
        for (size_t i = 0; i < rewards.size(); ++i) activities->setActivityRewardGot(rewards[i], i < c.claimed);
        MainInterfaceScene* hub = showHub();
        ASSERT_NE(hub, nullptr);
        engine::Node* gift = hub->getRootNode()->findByName("btn_gift_bag");
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->getChildByTag(GXHelper::kGuidanceTag) != nullptr, c.dot) << c.claimed << " claimed";
    }
}

TEST_F(MainInterfaceSceneTest, StepOnesCompletionFadesToStageOnesStory) {
    MainInterfaceScene* hub = showHub();
    ASSERT_NE(hub, nullptr);
    postGuide(1);
    step();
    // While the fade lasts, the transition itself is the running scene; the story can be looked up
    // only after the 40 frames that follow.
    ASSERT_NE(dynamic_cast<engine::TransitionFade*>(director()->getRunningScene()), nullptr);
    step(40);
    auto* story = dynamic_cast<StoryProcessScene*>(director()->getRunningScene()->getMainLayer());
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getStoryDirector()->getStageConfig()->getId(), 1);
}

TEST_F(MainInterfaceSceneTest, TheHeadPortraitShowsTheSavedHeadClippedByTheStencil) {
    passHubGuide();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string saved = files->getWritablePath() + "model_head.png";
    // A failed assertion leaves the test before its last line, so a file from an earlier run may
    // still lie here. It would spoil the first case, and copy_file() fails on a target that
    // exists.
    std::filesystem::remove(saved);
    struct Case {
        const char* what;
        bool savedHead;
    };
    // The case without a file comes first, because the second one creates it.
    for (const Case& c : {Case{"no saved head", false}, Case{"a saved head", true}}) {
        SCOPED_TRACE(c.what);
        // Copied before the hub is made, as the portrait is chosen on entry. Any loadable picture
        // serves; only its path is compared below.
        if (c.savedHead) std::filesystem::copy_file(files->fullPathForFilename("home/window.png"), saved);
        MainInterfaceScene* hub = showHub();
        ASSERT_NE(hub, nullptr);
        engine::Node* head = hub->getRootNode()->findByName("btn_head_portrait")->findByName("head1");
        ASSERT_NE(head, nullptr);
        engine::ClippingNode* clipping = nullptr;
        for (engine::Node* child : head->getChildren())
            if (auto* found = dynamic_cast<engine::ClippingNode*>(child)) clipping = found;
        if (!c.savedHead) {
            EXPECT_EQ(head->getOpacity(), 255) << "the layout's own head";
            EXPECT_EQ(clipping, nullptr);
            continue;
        }
        // The clipping node is a child of the layout's head, so the head has to stay in the tree
        // and is only made transparent.
        EXPECT_EQ(head->getOpacity(), 0) << "the layout's head hidden under the saved one";
        ASSERT_NE(clipping, nullptr);
        auto* stencil = dynamic_cast<engine::Sprite*>(clipping->getStencil());
        ASSERT_NE(stencil, nullptr);
        EXPECT_NE(stencil->getFileName().find("piblic/head_stencil.png"), std::string::npos) << stencil->getFileName();
        EXPECT_EQ(clipping->getAlphaThreshold(), 0.0f);
        ASSERT_EQ(clipping->getChildren().size(), 1u);
        auto* picture = dynamic_cast<engine::Sprite*>(clipping->getChildren().front());
        ASSERT_NE(picture, nullptr);
        // The full writable path shows that the picture is the saved file and not one from the
        // resources.
        EXPECT_EQ(picture->getFileName(), saved);
        EXPECT_FLOAT_EQ(picture->getScale(), 0.8f);
    }
    // Otherwise later tests that enter the hub would find a saved head.
    std::filesystem::remove(saved);
}

// The daily reset of the hub's first entry completes the day's log-in
// mission: the task button's dot, the centre on the daily tab, and no dot
// once the claim is made and the centre closed.
TEST_F(MainInterfaceSceneTest, TheTaskButtonOpensTheMissionCentreAndItsCloseRefreshesTheDot) {
    passHubGuide();
    // Before the hub is made: the first entry's daily reset needs the missions loaded to have one
    // to complete.
    MissionManager::getInstance()->loadMission();
    MainInterfaceScene* hub = showHub();
    ASSERT_NE(hub, nullptr);
    engine::Node* task = hub->getRootNode()->findByName("btn_task");
    EXPECT_NE(task->getChildByTag(GXHelper::kGuidanceTag), nullptr);
    hub->onButtonClick(task, StudioLayer::TouchEventType::ENDED);
    AchieveMissionCenter* centre = nullptr;
    for (engine::Node* child : hub->getChildren())
        if (auto* found = dynamic_cast<AchieveMissionCenter*>(child)) centre = found;
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->getTab(), DAILY_TYPE);
    // Opening the centre stores this flag; the default of false makes a missing key fail.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(MainInterfaceScene::kKeyEnterTask, false));
    // The claim comes before the close, because the dot is looked at again when the centre closes.
    // Closing with the reward unclaimed would leave a reason for the dot.
    centre->showDailyMissionReward(1);
    centre->close();
    EXPECT_EQ(task->getChildByTag(GXHelper::kGuidanceTag), nullptr);
}

}  // namespace
