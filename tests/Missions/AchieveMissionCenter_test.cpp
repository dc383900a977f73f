// The mission centre on the shipped layouts with small mission tables: the
// rows' progress, order and buttons, the tabs, claims (only of a complete,
// unclaimed mission), the go buttons, the red marks and guide step 71.
#include "Missions/AchieveMissionCenter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Hub/MainChapterMap.h"
#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Missions/MissionCentreFixture.h"
#include "Missions/MissionDestinations.h"
#include "PK/PKScene.h"
#include "Pets/PetScene.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "Wardrobe/ClothStoreLayer.h"
#include "WishCards/CardScene.h"
#include "platform/events/NotificationCenter.h"
#include "platform/ui/CheckBox.h"

namespace {

using testsupport::dailyRow;
using testsupport::MissionRewards;
using testsupport::stageRow;

// The two helpers look at the centre's direct children only and return the first of the type, or
// null when there is none, so a test can also check that a layer is absent.
class AchieveMissionCenterTest : public testsupport::MissionCentreTest {
protected:
    static ClothStoreLayer* storeOn(AchieveMissionCenter* centre) {
        for (engine::Node* child : centre->getChildren())
            if (auto* store = dynamic_cast<ClothStoreLayer*>(child)) return store;
        return nullptr;
    }
    static NoviceGuideLayer* guideOn(AchieveMissionCenter* centre) {
        for (engine::Node* child : centre->getChildren())
            if (auto* guide = dynamic_cast<NoviceGuideLayer*>(child)) return guide;
        return nullptr;
    }
};

// One counter and target, checked on both tabs. The texts differ between the tabs but the bar is
// the same, so there is a single field for it.
struct ProgressCase {
    int counter, target;
    const char* daily;
    const char* achievement;
    float bar;
};

TEST_F(AchieveMissionCenterTest, DailyProgressStopsAtTheTargetWhileAnAchievementShowsItsCounter) {
    // The bar is the counter over the target, held at 100: 2 of 5 gives 40, while 12 of 10 gives
    // 100 and not 120. Only the achievement text lets the counter run past its target.
    const ProgressCase cases[] = {
        {8, 5, "5/5", "8/5", 100.0f},
        {12, 10, "10/10", "12/10", 100.0f},
        {2, 5, "2/5", "2/5", 40.0f},
        {0, 0, "0/0", "0/0", 100.0f},  // no target: complete, not a division by zero
    };
    for (const ProgressCase& c : cases) {
        // Both missions get the same target and, below, their own counters get the same value, so
        // a difference between the tabs comes from how each tab shows it.
        useMissions(dailyRow(101, 19, c.target) + stageRow(201, 3, c.target));
        setCounter(KEY_DAILY_THOUGH_SUB_CHAPTER, c.counter);
        setCounter(KEY_ACHIEVEMENT_THOUGH_SUB_CHAPTER, c.counter);
        AchieveMissionCenter* centre = open(DAILY_TYPE);
        EXPECT_EQ(text(row(centre, 1), "txt_loadingbar"), c.daily) << c.counter << " of " << c.target;
        EXPECT_FLOAT_EQ(percent(row(centre, 1), "LoadingBar_1"), c.bar);
        ASSERT_TRUE(tap("btn_achievement"));
        EXPECT_EQ(text(row(centre, 1), "txt_loadingbar"), c.achievement) << c.counter << " of " << c.target;
        EXPECT_FLOAT_EQ(percent(row(centre, 1), "LoadingBar_1"), c.bar);
        // Each case takes its centre off the scene before the next one changes the table and opens
        // another.
        centre->removeFromParent();
        step();
    }
}

// 104 complete, 105 at 3/4, 101 at 2/4, 103 at zero, 102 claimed.
class CentreOrderTest : public AchieveMissionCenterTest {
protected:
    void SetUp() override {
        AchieveMissionCenterTest::SetUp();
        // Table order has 101 before 105 and 102 before 104, so rows left in table order would not
        // pass the order test.
        useMissions(dailyRow(101, 19, 4) + dailyRow(102, 20, 2) + dailyRow(103, 22, 5) + dailyRow(104, 25, 1) +
                    dailyRow(105, 24, 4) + stageRow(201, 2, 5) + stageRow(301, 13, 3) + stageRow(401, 4, 1) +
                    stageRow(501, 6, 1));
        // These counters give 101 its 2/4, 102 its 2/2, 104 its 1/1 and 105 its 3/4. 103 has none
        // set and stays at 0/5, as do 201 and 301 on the other tab.
        setCounter(KEY_DAILY_THOUGH_SUB_CHAPTER, 2);
        setCounter(KEY_DAILY_PK, 2);
        setCounter(KEY_DAILY_LOG_IN, 1);
        setCounter(KEY_DAILY_BUY_CLOTH, 3);
        setCounter(KEY_ACHIEVEMENT_WISH, 1);
        setCounter(KEY_ACHIEVEMENT_PK_WIN, 1);
        // Completion is recorded apart from the counters, so the conditions of 102, 104, 401 and
        // 501 are completed here too. 102 and 501 need it as well as the claimed flag, as they
        // stand for missions that were done and then paid.
        for (Condition condition : {20, 25, 4, 6}) complete(condition);
        setFlag(KEY_DAILY_MISSION_GET_REWARD, 102);
        setFlag(KEY_ACHIEVEMENT_MISSION_GET_REWARD, 501);
    }
};

// Daily rows in progress go by their share, 105 at 75% before 101 at 50%. 102 stands at 2/2 but is
// claimed, so it comes after even 103 at 0/5. On the achievements tab 201 and 301 tie at zero and
// keep their table order.
TEST_F(CentreOrderTest, CompleteRowsLeadAndClaimedRowsTrailEvenThoseAtZero) {
    AchieveMissionCenter* centre = open(DAILY_TYPE);
    EXPECT_EQ(rowIds(centre), (std::vector<std::string>{"104", "105", "101", "103", "102"}));
    ASSERT_TRUE(tap("btn_achievement"));
    EXPECT_EQ(rowIds(centre), (std::vector<std::string>{"401", "201", "301", "501"}));
}

TEST_F(CentreOrderTest, ButtonsFollowCompletionClaimAndCondition) {
    // The position counts from 1 in the sorted list, and the id states which mission should stand
    // there. At most one of the three buttons is expected on a row, and some rows show none.
    struct ButtonCase {
        AchieveDailyType tab;
        int position;
        const char* id;
        bool go, get, got;
    };
    // The cases are grouped by tab, so the loop changes tabs once. A complete row offers the claim
    // in place of the go button, and a claimed row offers neither.
    const ButtonCase cases[] = {
        {DAILY_TYPE, 1, "104", false, true, false},    // log-in, complete: no go ever
        {DAILY_TYPE, 2, "105", true, false, false},    // the store, in progress
        {DAILY_TYPE, 4, "103", true, false, false},    // pets, at zero
        {DAILY_TYPE, 5, "102", false, false, true},    // claimed
        {ACHIEVE_TYPE, 1, "401", false, true, false},  // complete
        {ACHIEVE_TYPE, 2, "201", false, false, false},  // log-in days: no go
        {ACHIEVE_TYPE, 3, "301", false, false, false},  // sharing: no go
        {ACHIEVE_TYPE, 4, "501", false, false, true},   // claimed
    };
    AchieveMissionCenter* centre = open(DAILY_TYPE);
    for (const ButtonCase& c : cases) {
        // The tab is tapped only when it has to change, because a tap on the shown tab does not
        // rebuild the list.
        if (centre->getTab() != c.tab) {
            ASSERT_TRUE(tap(c.tab == DAILY_TYPE ? "btn_daily_task" : "btn_achievement"));
        }
        engine::Node* r = row(centre, c.position);
        // This stops the test if the order is off; otherwise the button checks below would be made
        // against another mission's row.
        ASSERT_EQ(text(r, "txt_content"), c.id);
        // The go and get buttons carry the row's position in their names, such as btn_go_3. The
        // claimed badge has no number, but its name differs between the two tabs.
        const std::string p = std::to_string(c.position);
        EXPECT_EQ(shown(r, "btn_go_" + p), c.go) << c.id;
        EXPECT_EQ(shown(r, "btn_get_" + p), c.get) << c.id;
        EXPECT_EQ(marked(r->findByName("btn_get_" + p)), c.get) << c.id;
        EXPECT_EQ(shown(r, c.tab == DAILY_TYPE ? "btn_got" : "best_got"), c.got) << c.id;
    }
}

// A list view is kept and hidden when its tab is left, then shown again with its rows rebuilt. The
// pointers taken here prove that the view is the same one, and the row text proves the rebuild.
TEST_F(CentreOrderTest, TheShownTabsButtonOnlyPlaysTheSoundAndEachListIsMadeOnce) {
    AchieveMissionCenter* centre = open(DAILY_TYPE);
    ItemView* daily = centre->getDailyView();
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(centre->getAchieveView(), nullptr) << "made when its tab first shows";
    // A text that no rebuild would write is put into the first row. If it is still there after the
    // tap, the list was left alone; once the tab has been left and shown again, the id 104 is
    // back.
    dynamic_cast<engine::ui::Text*>(row(centre, 1)->findByName("txt_content"))->setString("untouched");
    // The sound is counted as a difference, so plays from before the tap do not matter.
    const size_t sounds = effectsPlayed("sounds/ui/bt_common.mp3");
    ASSERT_TRUE(tap("btn_daily_task"));
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_common.mp3"), sounds + 1);
    EXPECT_EQ(text(row(centre, 1), "txt_content"), "untouched") << "nothing rebuilt";
    ASSERT_TRUE(tap("btn_achievement"));
    ItemView* achievements = centre->getAchieveView();
    ASSERT_NE(achievements, nullptr);
    EXPECT_FALSE(daily->isVisible());
    EXPECT_FALSE(shown(centre->getRootNode(), "advertising"));
    ASSERT_TRUE(tap("btn_daily_task"));
    EXPECT_EQ(centre->getDailyView(), daily);
    EXPECT_TRUE(daily->isVisible());
    EXPECT_FALSE(achievements->isVisible());
    EXPECT_TRUE(shown(centre->getRootNode(), "advertising"));
    EXPECT_EQ(text(row(centre, 1), "txt_content"), "104") << "rebuilt on the way back";
}

TEST_F(CentreOrderTest, UntickingTheCheckBoxShowsTheDailyTab) {
    AchieveMissionCenter* centre = open(ACHIEVE_TYPE);
    auto* box = dynamic_cast<engine::ui::CheckBox*>(centre->getRootNode()->findByName("CheckBox_1"));
    ASSERT_NE(box, nullptr);
    // The handler is called directly, with the box first set to the state that the event reports.
    // The centre starts on the achievements tab, so a move to the daily tab can be seen.
    box->setSelected(true);
    centre->onCheckBoxClick(box, engine::ui::CheckBox::EventType::SELECTED);
    EXPECT_EQ(centre->getTab(), ACHIEVE_TYPE) << "a tick does nothing";
    box->setSelected(false);
    centre->onCheckBoxClick(box, engine::ui::CheckBox::EventType::UNSELECTED);
    EXPECT_EQ(centre->getTab(), DAILY_TYPE);
    EXPECT_NE(centre->getDailyView(), nullptr);
}

TEST_F(AchieveMissionCenterTest, OnlyACompleteUnclaimedMissionIsPaid) {
    // The flags apply to the daily mission and the achievement alike, and the position is the row
    // whose claim is asked for. Each table has one row, so 1 is the only valid position.
    struct ClaimCase {
        const char* what;
        bool complete, claimed;
        int position;
        bool paid;
    };
    // The two cases with a bad position have a complete, unclaimed mission, so nothing but the
    // position can refuse the claim. They cover both sides of the range, 0 and one past the last
    // row.
    const ClaimCase cases[] = {
        {"in progress", false, false, 1, false},
        {"claimed already", true, true, 1, false},
        {"no such row", true, false, 2, false},
        {"no row 0", true, false, 0, false},
        {"complete", true, false, 1, true},
    };
    for (const ClaimCase& c : cases) {
        useMissions(dailyRow(101, 19, 3) + stageRow(201, 3, 3));
        // All four flags are written in each case, false ones included. Without that, the claim
        // flag set by "claimed already" would carry over into the cases after it.
        settings()->setBoolForKey(missionKey(KEY_DAILY_MISSION, 101), c.complete);
        settings()->setBoolForKey(missionKey(KEY_ACHIEVEMENT_MISSION, 201), c.complete);
        settings()->setBoolForKey(missionKey(KEY_DAILY_MISSION_GET_REWARD, 101), c.claimed);
        settings()->setBoolForKey(missionKey(KEY_ACHIEVEMENT_MISSION_GET_REWARD, 201), c.claimed);
        AchieveMissionCenter* centre = open(DAILY_TYPE);
        // The claim is called by position and not through a button, since a row in progress has no
        // get button to tap and positions 0 and 2 have no row at all.
        centre->showDailyMissionReward(c.position);
        EXPECT_EQ(rewardPopup(centre) != nullptr, c.paid) << c.what;
        // A refused claim must leave the flag as it was: still false for "in progress", still true
        // for "claimed already". Only the paid case turns it from false to true.
        EXPECT_EQ(flag(KEY_DAILY_MISSION_GET_REWARD, 101), c.claimed || c.paid) << c.what;
        // The daily popup is closed first, so that the popup looked for after the achievement
        // claim can only be that claim's own.
        if (CongratulationLayer* popup = rewardPopup(centre)) closePopup(popup);
        ASSERT_TRUE(tap("btn_achievement"));
        centre->showAchieveReward(c.position);
        EXPECT_EQ(rewardPopup(centre) != nullptr, c.paid) << c.what;
        EXPECT_EQ(flag(KEY_ACHIEVEMENT_MISSION_GET_REWARD, 201), c.claimed || c.paid) << c.what;
        centre->removeFromParent();
        step();
    }
}

// The table also gives this daily mission gold and diamonds, yet the popup lists nothing but the
// 15 power. The claim changes the row's button at once and leaves the order of the rows alone.
TEST_F(AchieveMissionCenterTest, ADailyClaimPaysItsEnergyOnlyAndTurnsItsRowInPlace) {
    MissionRewards rich;
    rich.gold = 500;
    rich.diamond = 5;
    rich.power = 15;
    useMissions(dailyRow(101, 25, 1, rich) + dailyRow(102, 19, 3));
    setCounter(KEY_DAILY_LOG_IN, 1);
    complete(25);
    AchieveMissionCenter* centre = open(DAILY_TYPE);
    ASSERT_EQ(rowIds(centre), (std::vector<std::string>{"101", "102"}));
    ASSERT_TRUE(tap("btn_get_1"));
    CongratulationLayer* popup = rewardPopup(centre);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getDisplayMap(), (std::map<std::string, int>{{"power", 15}}));
    // This text does not follow the reward: 15 power here and six kinds of reward in the
    // achievement test both show 400.
    EXPECT_EQ(text(popup->getRootNode()->findByName("btn_video"), "Text_1"), "400");
    EXPECT_TRUE(shown(row(centre, 1), "btn_got"));
    EXPECT_FALSE(shown(row(centre, 1), "btn_get_1"));
    EXPECT_EQ(rowIds(centre), (std::vector<std::string>{"101", "102"})) << "it stays until the next rebuild";
    EXPECT_FLOAT_EQ(percent(centre->getGiftBar(), "LoadingBar_1"), 12.5f) << "the strip counts the claim";
    // The only complete mission has now been claimed, and a single claim does not earn a gift box,
    // so the tab has nothing left to mark.
    EXPECT_FALSE(marked(centre->getRootNode()->findByName("btn_daily_task")));
    closePopup(popup);
    // Going to the other tab and back rebuilds the daily list, and only then does the claimed 101
    // drop behind 102.
    ASSERT_TRUE(tap("btn_achievement"));
    ASSERT_TRUE(tap("btn_daily_task"));
    EXPECT_EQ(rowIds(centre), (std::vector<std::string>{"102", "101"}));
}

TEST_F(AchieveMissionCenterTest, AnAchievementClaimPaysEveryAmountAndShowsTheNextStageOnClose) {
    // The six amounts are all different, so two rewards that were swapped or left out would show
    // up in the map below.
    MissionRewards all{5, 1000, 20, 3, 1, 2};
    // Both stages share condition 3 and so one counter. At 12 it is past the first target of 10
    // and short of the second of 20, and the list shows a single row, for the current stage.
    useMissions(stageRow(201, 3, 10, all) + stageRow(202, 3, 20));
    setCounter(KEY_ACHIEVEMENT_THOUGH_SUB_CHAPTER, 12);
    complete(3);
    AchieveMissionCenter* centre = open(ACHIEVE_TYPE);
    EXPECT_TRUE(marked(centre->getRootNode()->findByName("btn_achievement")));
    ASSERT_TRUE(tap("btn_get_1"));
    CongratulationLayer* popup = rewardPopup(centre);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getDisplayMap(), (std::map<std::string, int>{{"coin", 5},
                                                                 {"gold", 1000},
                                                                 {"diamond", 20},
                                                                 {"power", 3},
                                                                 {"gold_card", 1},
                                                                 {"diamond_card", 2}}));
    EXPECT_EQ(text(popup->getRootNode()->findByName("btn_video"), "Text_1"), "400");
    // Unlike a daily claim, closing this popup rebuilds the list, which is what puts 202 in the
    // place of 201. The mark on the tab does not wait for that and goes out with the claim.
    EXPECT_EQ(rowIds(centre), (std::vector<std::string>{"201"})) << "until the popup closes";
    EXPECT_FALSE(marked(centre->getRootNode()->findByName("btn_achievement")));
    closePopup(popup);
    EXPECT_EQ(rowIds(centre), (std::vector<std::string>{"202"}));
    // Claiming a stage does not reset the counter, so the next stage starts at 12 of 20.
    EXPECT_EQ(text(row(centre, 1), "txt_loadingbar"), "12/20");
    EXPECT_TRUE(shown(row(centre, 1), "btn_go_1"));
}

TEST_F(AchieveMissionCenterTest, GoButtonsLeadByCondition) {
    using missiondestinations::Destination;
    // The index is the condition, four to a line, so the last line starts at 24, the store.
    // Conditions that lead nowhere, such as 25 for the log-in, are the ones whose rows never show
    // a go button.
    const Destination expected[28] = {
        Destination::None,      Destination::WorldMap,  Destination::None,      Destination::WorldMap,
        Destination::WishCards, Destination::WishCards, Destination::Versus,    Destination::Versus,
        Destination::Store,     Destination::Suits,     Destination::Suits,     Destination::Suits,
        Destination::WorldMap,  Destination::None,      Destination::Pets,      Destination::Pets,
        Destination::Pets,      Destination::Pets,      Destination::Pets,      Destination::WorldMap,
        Destination::Versus,    Destination::None,      Destination::Pets,      Destination::WishCards,
        Destination::Store,     Destination::None,      Destination::Versus,    Destination::Pets,
    };
    for (Condition condition = 0; condition < 28; ++condition)
        EXPECT_EQ(missiondestinations::destinationOf(condition), expected[condition]) << condition;
    // 28 is the first number past the table and must give None like any condition without a
    // destination.
    EXPECT_EQ(missiondestinations::destinationOf(28), Destination::None);
}

struct SceneCase {
    Condition condition;
    AchieveDailyType tab;
    // A plain function pointer is enough because the lambdas below capture nothing. It gets the
    // main layer of the next scene and says whether it is the right one.
    bool (*expected)(engine::Node*);
};

// GoogleTest finds this overload by the parameter's type and prints the condition when a case
// fails, in place of the raw bytes of the struct.
void PrintTo(const SceneCase& c, std::ostream* os) { *os << "condition " << c.condition; }

class SceneGoTest : public AchieveMissionCenterTest, public testing::WithParamInterface<SceneCase> {
protected:
    // The press leaves a next scene in the scene manager. Dropping the instance keeps it from
    // later tests, one of which expects no next scene at all. The fixture is torn down before the
    // manager goes.
    void TearDown() override {
        AchieveMissionCenterTest::TearDown();
        SceneManager::destroyInstanceForTesting();
    }
};

TEST_P(SceneGoTest, ReplacesTheHubThroughTheLoadingScene) {
    const SceneCase& c = GetParam();
    // The condition goes into both tables, so row 1 has the go button under test whichever tab the
    // case opens.
    useMissions(dailyRow(101, c.condition, 5) + stageRow(201, c.condition, 5));
    AchieveMissionCenter* centre = open(c.tab);
    press(centre, row(centre, 1)->findByName("btn_go_1"));
    engine::Scene* next = SceneManager::getInstance()->getNextScene();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(c.expected(next->getMainLayer()));
    EXPECT_EQ(closes, 0) << "leaving runs no close function";
}

// There is one condition for each destination that replaces the scene; the store opens over the
// centre and has its own test below. The casts cope with a null layer by themselves, but the suits
// case reads the description and so checks for null first.
INSTANTIATE_TEST_SUITE_P(
    Destinations, SceneGoTest,
    testing::Values(SceneCase{19, DAILY_TYPE, [](engine::Node* n) { return dynamic_cast<MainChapterMap*>(n) != nullptr; }},
                    SceneCase{23, DAILY_TYPE, [](engine::Node* n) { return dynamic_cast<CardScene*>(n) != nullptr; }},
                    SceneCase{26, DAILY_TYPE, [](engine::Node* n) { return dynamic_cast<PKScene*>(n) != nullptr; }},
                    SceneCase{27, DAILY_TYPE, [](engine::Node* n) { return dynamic_cast<PetScene*>(n) != nullptr; }},
                    SceneCase{9, ACHIEVE_TYPE, [](engine::Node* n) { return n && n->getDescription() == "SuitScene"; }}));

TEST_F(AchieveMissionCenterTest, AStorePurchaseThatCompletesAMissionShowsItsClaimOnceTheStoreCloses) {
    useMissions(dailyRow(101, 24, 1));
    AchieveMissionCenter* centre = open(DAILY_TYPE);
    press(centre, row(centre, 1)->findByName("btn_go_1"));
    ClothStoreLayer* store = storeOn(centre);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getPropId(), -1);
    EXPECT_EQ(store->getNeedCount(), 0);
    // The store is a child of the centre, so the centre stays in place beneath it and no scene
    // change is queued.
    EXPECT_EQ(SceneManager::getInstance()->getNextScene(), nullptr);
    // The target is 1, so this report completes the mission while the store is still open. The row
    // does not follow at once; closing the store is what refreshes it and the tab's mark.
    MissionManager::getInstance()->finishMission(24, 1);  // the store's report of one piece
    EXPECT_FALSE(shown(row(centre, 1), "btn_get_1"));
    store->close();
    EXPECT_TRUE(shown(row(centre, 1), "btn_get_1"));
    EXPECT_TRUE(marked(centre->getRootNode()->findByName("btn_daily_task")));
}

TEST_F(AchieveMissionCenterTest, MarksGoOutWithNothingToClaimAndTenClaimsAskNoFifthBox) {
    struct MarkCase {
        int claims, boxesOpened;
        bool daily;
    };
    // Two claims earn the first box and four the second, so 4 claims with one box opened still
    // leave one waiting. At that pace 10 claims would earn a fifth, but there are only four, so
    // with all of them opened the mark stays out.
    const MarkCase cases[] = {
        {0, 0, false}, {1, 0, false}, {2, 0, true}, {4, 1, true}, {4, 2, false}, {10, 4, false}, {11, 4, false},
    };
    for (const MarkCase& c : cases) {
        std::string rows;
        for (int i = 1; i <= 11; ++i) rows += dailyRow(100 + i, 19, 100);
        useMissions(rows + stageRow(201, 3, 10));
        for (int i = 1; i <= 11; ++i) {
            // The first missions are both complete and claimed, so no mission waits for its claim
            // and the daily mark can only come from an unopened box. Rows past the count are
            // written as false.
            settings()->setBoolForKey(missionKey(KEY_DAILY_MISSION, 100 + i), i <= c.claims);
            settings()->setBoolForKey(missionKey(KEY_DAILY_MISSION_GET_REWARD, 100 + i), i <= c.claims);
        }
        for (int box = 1; box <= 4; ++box)
            settings()->setBoolForKey(missionKey(KEY_DAILY_MISSION_GET_GIFT_PRE, box), box <= c.boxesOpened);
        AchieveMissionCenter* centre = open(DAILY_TYPE);
        EXPECT_EQ(centre->hasDailyMissionBonus(), c.daily) << c.claims << " claims, " << c.boxesOpened << " boxes";
        EXPECT_EQ(marked(centre->getRootNode()->findByName("btn_daily_task")), c.daily);
        EXPECT_FALSE(marked(centre->getRootNode()->findByName("btn_achievement")));
        // The achievement has no progress, so the answer for both tabs must equal the daily one.
        EXPECT_EQ(centre->hasBonus(), c.daily);
        centre->removeFromParent();
        step();
    }
}

TEST_F(AchieveMissionCenterTest, TheHubsCentreOnTheAchievementsTabAnswersForBothTabs) {
    useMissions(dailyRow(101, 25, 1) + stageRow(201, 3, 1));
    // The centre is created but not put into a scene, and still has to answer. It opens on the
    // achievements tab, so the daily answer cannot depend on that tab having been shown.
    AchieveMissionCenter* quiet = AchieveMissionCenter::create(ACHIEVE_TYPE, nullptr);
    ASSERT_NE(quiet, nullptr);
    EXPECT_FALSE(quiet->hasBonus());
    EXPECT_FALSE(AchieveMissionCenter::hasBonusNow());
    MissionManager::getInstance()->finishMission(25, 1);
    EXPECT_TRUE(AchieveMissionCenter::create(ACHIEVE_TYPE, nullptr)->hasBonus()) << "a daily claim waits";
    EXPECT_TRUE(AchieveMissionCenter::hasBonusNow()) << "a daily claim waits";
    // With the daily mission marked as claimed, and one claim too few for a box, whatever still
    // waits after the next step must be the achievement.
    setFlag(KEY_DAILY_MISSION_GET_REWARD, 101);
    MissionManager::getInstance()->finishMission(3, 1);
    AchieveMissionCenter* achieved = AchieveMissionCenter::create(ACHIEVE_TYPE, nullptr);
    EXPECT_FALSE(achieved->hasDailyMissionBonus());
    EXPECT_TRUE(achieved->hasBonus()) << "an achievement claim waits";
    EXPECT_TRUE(AchieveMissionCenter::hasBonusNow()) << "an achievement claim waits";
}

// A later stage done while the first is not: the hub and the achievements tab
// look at the current stage only, a centre on the daily tab at every stage
// until its achievements tab is first shown.
TEST_F(AchieveMissionCenterTest, TheHubsAnswerLooksAtTheCurrentStageOfEachAchievement) {
    useMissions(stageRow(201, 3, 1) + stageRow(202, 3, 2));
    // The flag is set by hand, because a counter that reached the second target of 2 would have
    // passed the first of 1 as well. 201 stays the current stage, and it has nothing to claim.
    setFlag(KEY_ACHIEVEMENT_MISSION, 202);
    EXPECT_FALSE(AchieveMissionCenter::hasBonusNow());
    EXPECT_FALSE(AchieveMissionCenter::create(ACHIEVE_TYPE, nullptr)->hasBonus());
    AchieveMissionCenter* daily = AchieveMissionCenter::create(DAILY_TYPE, nullptr);
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->hasAchieveMissionBonus());
}

TEST_F(AchieveMissionCenterTest, GuideStepSeventyOneShowsAfterSeventyAndClaimsTheFirstCompleteRow) {
    NoviceGuideManager* guide = NoviceGuideManager::getInstance();
    useMissions(dailyRow(101, 19, 3) + dailyRow(102, 25, 1));
    AchieveMissionCenter* before = open(DAILY_TYPE);
    EXPECT_EQ(guideOn(before), nullptr) << "step 70 not finished";
    before->removeFromParent();
    guide->setFinishGuide(70, true);
    AchieveMissionCenter* centre = open(DAILY_TYPE);
    EXPECT_NE(guideOn(centre), nullptr);
    NoviceGuide* step71 = guide->getGuideData(71);
    ASSERT_NE(step71, nullptr);
    // The notification carries the step's data, and the open centre answers it by claiming the
    // first row under the same rules as a tap.
    engine::NotificationCenter::getInstance()->postNotification("novice_guidance", step71);
    EXPECT_EQ(rewardPopup(centre), nullptr) << "row 1 is in progress: nothing to claim";
    MissionManager::getInstance()->finishMission(25, 1);
    // Finishing the mission does not move its row. The refresh sorts 102 to the top, and without
    // it the step would still meet 101, which is in progress.
    centre->refreshAchieveMissionCenterHead();
    ASSERT_EQ(rowIds(centre), (std::vector<std::string>{"102", "101"}));
    engine::NotificationCenter::getInstance()->postNotification("novice_guidance", step71);
    EXPECT_NE(rewardPopup(centre), nullptr);
    EXPECT_TRUE(flag(KEY_DAILY_MISSION_GET_REWARD, 102));
}

TEST_F(AchieveMissionCenterTest, TheBackKeyPassesOnAndTheBackButtonClosesAfterTheCallback) {
    useMissions(dailyRow(101, 19, 3));
    AchieveMissionCenter* centre = open(DAILY_TYPE);
    // False tells the caller that the key was not used up here.
    EXPECT_FALSE(centre->onBackKeyDown());
    // Closing takes the centre off its parent, which could free it. The extra reference keeps it
    // alive for the check of its parent below.
    engine::RefPtr<AchieveMissionCenter> keep(centre);
    ASSERT_TRUE(tap("btn_back"));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(centre->getParent(), nullptr);
}

TEST_F(AchieveMissionCenterTest, NoLayoutNoCentre) {
    // With the resource root at a directory that lacks the layouts, the centre cannot be built,
    // and the caller gets null.
    engine::FileUtils::getInstance()->setResourceRoot(tempDir());
    EXPECT_EQ(AchieveMissionCenter::showInNode(scene, DAILY_TYPE, nullptr), nullptr);
}

}  // namespace
