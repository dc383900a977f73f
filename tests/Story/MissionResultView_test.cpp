// The result screen on the shipped layout and tables: the chain of marks on
// the virtual clock, what one play records and grants (read back from the
// file through a connection of its own right after creation), the reward
// popup that only shows the grant, the experience bar, the share reward, the
// counts and the ways on by mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DressUp/DressUpScreenFixture.h"
#include "Hub/ChapterMap.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/CurrencyStores.h"
#include "Items/LevelManager.h"
#include "Pets/PetKeys.h"
#include "Popups/CongratulationLayer.h"
#include "Story/AppraiseData.h"
#include "Story/MissionResultView.h"
#include "Story/ResultCount.h"
#include "Story/StoryProcessScene.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileUtils.h"
#include "platform/input/InputInjector.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/TextAtlas.h"
#include "support/MissionReports.h"
#include "support/SettingsOnDisk.h"

namespace {

using dressupscreentest::DressUpScreenTest;

// The digits before the last three are the clothing sort: 104012 / 1000 is 104. wear() relies on
// this to find the slot.
constexpr int kTop = 104012;
constexpr int kBottoms = 105001;
// With these three accessories the top and bottoms pass stage 1 with two stars.
constexpr int kHeadwear = 108015;
constexpr int kBracelet = 111002;
constexpr int kMakeup = 113004;
// Stage 1's drop row: 120 gold, 12 experience, food "3,0" (never won).
constexpr int kStage1Gold = 120;
constexpr int kStage1Exp = 12;

class MissionResultViewTest : public DressUpScreenTest {
protected:
    void SetUp() override {
        DressUpScreenTest::SetUp();
        // Step 11 of the guide holds back the marks until it is finished, so most tests need it
        // done before the screen is shown.
        NoviceGuideManager::getInstance()->setFinishGuide(11, true);
        // Writes out the guide's flag now, so it cannot be counted among the commits of a play.
        engine::UserDefault::getInstance()->flush();
        // A fixed seed makes the draws of this random generator repeat from run to run.
        srand48(7);
    }
    // Has to be called before the screen is created, since the play's drops are granted at that
    // moment. Props owned beforehand then end with a count of 2 instead of 1.
    static void ownStage1Drops() {
        for (int id : {103002, 105003, 107004, 109009, 111009, 112001, 112003, 112004}) own(id);
    }
    static void dressToPass() { wear({kTop, kBottoms, kHeadwear, kBracelet, kMakeup}); }
    static void wear(std::initializer_list<int> ids) {
        RoleClothingManager* record = RoleClothingManager::getInstance();
        // Puts the clothes straight into the record, without the dressing screen; the sort is
        // derived from the id, as 105001 / 1000 = 105.
        for (int id : ids) record->holdClothing(static_cast<SORT>(id / 1000), id);
    }
    // Stores a clearance record as if the stage had been played before. It goes through the
    // manager, so a test that counts commits has to flush afterwards.
    static void clear(int stageId, int grade, int score) {
        StoryManager::getInstance()->updateChapterCompleteDetail(ChapterCompleteDetail::create(stageId, grade, score));
    }
    // Creates the screen on the running scene and steps one frame. The result is kept for the
    // helpers below, which read it without a null check; tests therefore assert on the return
    // value first.
    MissionResultView* show(int stageId = 1, bool pushed = false) {
        result = MissionResultView::show(director()->getRunningScene(), stageId, pushed);
        step();
        return result;
    }
    // Follows a path such as "EXP/LoadingBar" one name at a time, searching each below the node
    // found before. The path is needed because names like "number" occur under several panels. A
    // name that is not found ends the walk with null.
    engine::Node* node(const std::string& path) const {
        engine::Node* at = result->getRootNode();
        size_t start = 0;
        while (at && start <= path.size()) {
            const size_t slash = path.find('/', start);
            at = at->findByName(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at;
    }
    // Numbers may be drawn by an atlas and words by a plain text, so both types are tried. The
    // fallback is a marker that cannot be mistaken for an expected text.
    std::string shown(const std::string& path) const {
        engine::Node* n = node(path);
        if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(n)) return atlas->getString();
        if (auto* text = dynamic_cast<engine::ui::Text*>(n)) return text->getString();
        return "<none>";
    }
    // A mark that is missing counts as unlit.
    bool lit(int mark) const {
        auto* box = dynamic_cast<engine::ui::CheckBox*>(node("progress_bar2/checkbox_" + std::to_string(mark)));
        return box && box->isSelected();
    }
    // Null until the popup is up, which is how the tests check that it has not come too early.
    CongratulationLayer* rewardPopup() const {
        return dynamic_cast<CongratulationLayer*>(
            result->getUILayer()->getChildByName(MissionResultView::kRewardPopupName));
    }
    // Plays the chain to the reward popup and closes it; the buttons come in.
    // Stage 1's drops are owned before, so no obtained popup covers the screen.
    void toTheWayOn() {
        // Four parts of 2.5 s fill the first 10 s; the extra second covers the clip with the total
        // and the stars, after which the popup appears.
        run(11.0f);
        ASSERT_NE(rewardPopup(), nullptr);
        rewardPopup()->close();
        run(1.0f);
        ASSERT_TRUE(result->hasContinueListener());
    }
    // -1 stands for no appraisal, which no real total of a dressed outfit equals.
    static int total(const AppraiseData* appraise) { return appraise ? appraise->getTotalScore() : -1; }

    // Not an owning pointer: the scene holds the screen, so it is valid while that scene and the
    // screen's place in it last.
    MissionResultView* result = nullptr;
};

TEST_F(MissionResultViewTest, ThePartsCountOneAfterAnotherAndTheTotalComesAtTenSeconds) {
    dressToPass();
    ASSERT_NE(show(), nullptr);
    const std::vector<int> parts = result->getPartScores();
    ASSERT_EQ(parts.size(), 4u);
    const char* titles[] = {"头发妆容", "服装评分", "饰品评分", "鞋袜评分"};
    int sum = 0;
    for (int part = 1; part <= 4; ++part) {
        EXPECT_EQ(shown("grade_panel/main/txt_title"), titles[part - 1]) << part;
        // The step is the part's score divided by 50 and rounded up, so any score is counted in at
        // most 50 steps: 120 gives (120 + 49) / 50 = 3, and 0 gives 0.
        EXPECT_EQ(result->getMarkStep(), (parts[part - 1] + 49) / 50) << part;
        sum += parts[part - 1];
        // Looks just before the part ends; the remaining 0.05 s brings the next part to its start,
        // where its title and step are checked.
        run(2.45f);
        // A part's mark and its share of the bar end inside its 2.5 s.
        EXPECT_EQ(shown("grade_panel/main/number"), std::to_string(parts[part - 1])) << part;
        // The bar's number is the running sum of the parts, while the panel shows the current part
        // alone.
        EXPECT_EQ(shown("Panel_progress_bar/number"), std::to_string(sum)) << part;
        run(0.05f);
    }
    EXPECT_EQ(shown("grade_panel/total/main1/number"), std::to_string(sum));
    EXPECT_EQ(shown("grade_panel/total/main1/txt_all"), "总分");
    EXPECT_EQ(rewardPopup(), nullptr) << "the stars come when the clip \"in\" ends";
    run(0.6f);
    const int grade = result->getAppraise()->getResuleGrade();
    // Without a star none of the three nodes would be visible and the loop below would pass
    // without showing anything.
    ASSERT_GT(grade, 0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(node("Panel_star/chi" + std::to_string(i))->isVisible(), i == grade) << i;
    EXPECT_TRUE(node("victory")->isVisible());
    EXPECT_FALSE(node("defeated")->isVisible());
    EXPECT_FALSE(node("part_panel")->isVisible());
    ASSERT_NE(rewardPopup(), nullptr) << "experience below the next level: the rewards at once";
}

TEST_F(MissionResultViewTest, APartWithoutClothesStaysAtZero) {
    // A top and bottoms leave the first part, hair and make-up, empty. Its step is 0 as well, so
    // the count must simply stand still.
    wear({kTop, kBottoms});
    ASSERT_NE(show(), nullptr);
    ASSERT_EQ(result->getPartScores().at(0), 0) << "nothing on the hair or face";
    run(2.4f);
    EXPECT_EQ(shown("grade_panel/main/number"), "0");
    EXPECT_EQ(shown("Panel_progress_bar/number"), "0");
}

TEST_F(MissionResultViewTest, TheGuidesStepElevenHoldsTheMarks) {
    // Takes back what SetUp finished, so that the screen waits for the guide.
    NoviceGuideManager::getInstance()->setFinishGuide(11, false);
    dressToPass();
    ASSERT_NE(show(), nullptr);
    // Longer than one part takes, so marks that had started would be noticed.
    run(3.0f);
    EXPECT_TRUE(result->getPartScores().empty());
    engine::NotificationCenter::getInstance()->postNotification(
        "novice_guidance", NoviceGuideManager::getInstance()->getGuideData(11));
    // The notification starts the marks at once: the scores are there without another frame.
    EXPECT_EQ(result->getPartScores().size(), 4u);
    EXPECT_EQ(result->getCurrentPart(), 1);
}

TEST_F(MissionResultViewTest, TheStarMarksLightAtOneAndTwoStarsButOnlyAboveThree) {
    // The three-star score set to the outfit's total: the bar ends exactly on it.
    dressToPass();
    const AppraiseData* probe = StoryManager::getInstance()->getAppraiseResult(1);
    // The total is copied before the table is replaced, so nothing afterwards depends on the
    // earlier appraisal.
    const int score = total(probe);
    // Keeps the three limits in rising order, as the table below sets the lower two to 10 and 20.
    ASSERT_GT(score, 20);
    std::string table = "chapter_id,appraise_id,feature,difficulty,one_star,two_star,three_star,background,sharewords\r"
                        "1,1,1003,1,10,20," + std::to_string(score) + ",appraise_1.png,4120001\r";
    writeTable("appraise_config.csv", table);
    dressToPass();
    ASSERT_NE(show(), nullptr);
    // The last part has finished counting by now, but the total, due at 10 s, has not taken over
    // yet.
    run(9.9f);
    EXPECT_EQ(shown("Panel_progress_bar/number"), std::to_string(score));
    EXPECT_TRUE(lit(1));
    EXPECT_TRUE(lit(2));
    // The bar stands exactly on the three-star score. Reaching it is not enough for the third
    // mark, while the first two limits are clearly exceeded.
    EXPECT_FALSE(lit(3));
}

TEST_F(MissionResultViewTest, ThePetPanelShowsOnlyAboveTheDogsFirstLevel) {
    // Levels 0 and 1 hide the panel and 2 shows it, which pins the limit from both sides.
    for (const auto& [level, shown] : {std::pair<int, bool>{0, false}, {1, false}, {2, true}}) {
        engine::UserDefault::getInstance()->setIntegerForKey(petKey(KEY_PET_LEVEL_PRE, 703), level);
        dressToPass();
        ASSERT_NE(show(), nullptr);
        EXPECT_EQ(node("Panel_pet")->isVisible(), shown) << level;
        // The next level needs a new screen, and the old one must not remain beside it.
        result->removeFromParent();
    }
}

// --- recording: one play, one commit

struct RecordCase {
    // Names the case in the test's output.
    const char* what;
    int recordGrade;  // -1: no record before
    int recordScore;
    bool dressed;  // dressed to pass stage 1; nothing fails it
    const char* scoreOnDisk;  // "SCORE_KEY_1" afterwards ("" when absent, "total" for the play's)
    const char* defeatsOnDisk;  // "FirstPassDefeatNum_1" afterwards ("" when absent)
    bool counted;  // missions 3 and 19 hear one pass each
};

// Lets the test framework print a case by its description instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const RecordCase& c) { return out << c.what; }

class MissionResultRecording : public MissionResultViewTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(MissionResultRecording, ThePlayReachesTheFileAsAWholeAtCreation) {
    const RecordCase& c = GetParam();
    // Grade 0 does create a record; -1 alone means that none exists. The two differ in the file
    // but both count a defeat when the play fails.
    if (c.recordGrade >= 0) clear(1, c.recordGrade, c.recordScore);
    // Commits the earlier record and whatever else is pending, so the one commit counted below is
    // the play's own.
    engine::UserDefault::getInstance()->flush();
    if (c.dressed) dressToPass();
    const int gold = Gold::getInstance()->getGold();
    // Has to exist before the play, because the missions are reported while the screen is being
    // created.
    testsupport::MissionReports reports;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const int commits = settings->commitCount();
    // Called directly and not through the helper, which would step a frame: everything must be in
    // the file when creation returns.
    ASSERT_NE(MissionResultView::show(director()->getRunningScene(), 1, false), nullptr);
    EXPECT_EQ(settings->commitCount(), commits + 1);
    std::map<std::string, std::string> disk = testsupport::settingsOnDisk();
    // Asks for the key first, because operator[] would insert a missing one. An absent key reads
    // as an empty text.
    auto onDisk = [&disk](const std::string& key) { return disk.count(key) ? disk[key] : std::string(); };
    const std::string score = c.scoreOnDisk;
    // The play's score is not a fixed number in the table of cases, so "total" is replaced by the
    // appraisal's own result.
    EXPECT_EQ(onDisk("SCORE_KEY_1"), score == "total" ? std::to_string(total(StoryManager::getInstance()->getAppraiseResult(1))) : score);
    EXPECT_EQ(onDisk("FirstPassDefeatNum_1"), c.defeatsOnDisk);
    // One report with the amount 1, or none at all; two reports of 1 would fail as well.
    const std::vector<int> once = c.counted ? std::vector<int>{1} : std::vector<int>{};
    EXPECT_EQ(reports.amountsOf(3), once);
    EXPECT_EQ(reports.amountsOf(19), once);
    // The play's gold and experience are the file's before any popup shows.
    EXPECT_EQ(onDisk("KEY_GOLD"), std::to_string(gold + kStage1Gold));
    EXPECT_EQ(onDisk("key_current_exp"), std::to_string(kStage1Exp));
}

INSTANTIATE_TEST_SUITE_P(
    Plays, MissionResultRecording,
    ::testing::Values(
        RecordCase{"a first pass stores its record", -1, 0, true, "total", "", true},
        RecordCase{"a pass not better stores nothing but counts", 2, 1000, true, "1000", "", true},
        RecordCase{"a first fail counts a defeat", -1, 0, false, "", "1", false},
        RecordCase{"a fail after a clearance counts nothing", 1, 50, false, "50", "", false},
        RecordCase{"a story part's grade-0 record is no clearance", 0, 0, false, "0", "1", false}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::to_string(info.index); });

TEST_F(MissionResultViewTest, AFirstPassStoresTheRecordTheLatestOutfitAndTheDrops) {
    dressToPass();
    ASSERT_NE(show(), nullptr);
    const AppraiseData* appraise = result->getAppraise();
    ASSERT_TRUE(appraise->pass());
    const ChapterCompleteDetail* record = StoryManager::getInstance()->getChapterCompleteDetail(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getScore(), appraise->getTotalScore());
    // The score and grade are compared with the file too, since the record above comes from
    // memory.
    EXPECT_EQ(testsupport::settingsOnDisk()["SCORE_KEY_1"], std::to_string(appraise->getTotalScore()));
    EXPECT_EQ(testsupport::settingsOnDisk()["GRADE_KEY_1"], std::to_string(appraise->getResuleGrade()));
    EXPECT_EQ(testsupport::settingsOnDisk()["key_first_clearance_1"], "0");
    EXPECT_EQ(RoleClothingManager::getInstance()->getLatestClothThoughSubChapter(), (std::vector<int>{kTop, kBottoms, kHeadwear, kBracelet, kMakeup}));
    // None of the drops was owned before, so each must now be held exactly once.
    for (const DropItem& drop : result->getDrops())
        EXPECT_EQ(PropManager::getInstance()->getPropConfig(drop.propId)->getCounts(), 1) << drop.propId;
}

TEST_F(MissionResultViewTest, TheRewardPopupShowsWhatIsGrantedAndGrantsNothingMore) {
    dressToPass();
    const int gold = Gold::getInstance()->getGold();
    ASSERT_NE(show(), nullptr);
    // The gold has arrived before the popup exists; the same sum after closing it shows that the
    // popup adds nothing.
    EXPECT_EQ(Gold::getInstance()->getGold(), gold + kStage1Gold);
    run(11.0f);
    CongratulationLayer* popup = rewardPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getDisplayMap().at("gold"), kStage1Gold);
    popup->close();
    run(1.0f);
    EXPECT_EQ(Gold::getInstance()->getGold(), gold + kStage1Gold);
    for (const DropItem& drop : result->getDrops())
        EXPECT_EQ(PropManager::getInstance()->getPropConfig(drop.propId)->getCounts(), 1) << drop.propId;
}

TEST_F(MissionResultViewTest, AtTheTopLevelTheBarIsFullAndStill) {
    LevelManager* levels = LevelManager::getInstance();
    // Brings the player to the last level before the screen is created, so there is no next level
    // to fill towards.
    levels->updateLevel(levels->getMaxLevel());
    levels->isNeedUpgrade();
    dressToPass();
    ASSERT_NE(show(), nullptr);
    run(10.6f);
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(node("EXP/LoadingBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100.0f);
    EXPECT_FALSE(result->isScheduled(MissionResultView::kExpKey));
    // With no bar to wait for, the popup must still come; the chain may not depend on the bar's
    // timer finishing.
    EXPECT_NE(rewardPopup(), nullptr);
}

TEST_F(MissionResultViewTest, TheExperienceBarCountsToItsTargetInSixtySteps) {
    dressToPass();
    ASSERT_NE(show(), nullptr);
    run(10.55f);
    EXPECT_EQ(shown("EXP/txt_exp"), "x12");
    // The text shows the final 12 of 100 at once, while the bar is still to be counted up.
    EXPECT_EQ(shown("EXP/txt_exp_1"), "12/100");
    run(1.0f);
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(node("EXP/LoadingBar"));
    ASSERT_NE(bar, nullptr);
    // 12 of 100 is 12 per cent. Sixty small float steps add up with a rounding error, hence the
    // tolerance.
    EXPECT_NEAR(bar->getPercent(), 12.0f, 0.01f);
    EXPECT_FALSE(result->isScheduled(MissionResultView::kExpKey));
}


// The walk of the main road from the confirmation on: what the play leaves in
// the settings file, the outfit file and the writable folder.
TEST_F(MissionResultViewTest, TheRoadFromTheConfirmationToTheStoryAfterStoresThePlay) {
    for (int id : {kTop, kBottoms, kHeadwear, kBracelet, kMakeup}) own(id);
    // Owned beforehand for toTheWayOn(): an obtained popup would otherwise cover the screen and
    // take the touch.
    ownStage1Drops();
    ASSERT_NE(open(1, 0, false), nullptr);
    for (int id : {kTop, kBottoms, kHeadwear, kBracelet, kMakeup}) screen->modelDressUp(id);
    testsupport::MissionReports reports;
    // The button's handler is called directly with the end of a touch, the event on which it acts.
    screen->onButtonClick(button("btn_confirm"), engine::ui::Widget::TouchEventType::ENDED);
    // The confirmation hands back no pointer, so the screen is looked up among the scene's
    // children for the helpers to use.
    for (engine::Node* child : director()->getRunningScene()->getChildren())
        if (auto* found = dynamic_cast<MissionResultView*>(child)) result = found;
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(tempDir() + "model.png"));
    const AppraiseData* appraise = result->getAppraise();
    ASSERT_TRUE(appraise && appraise->pass());
    std::map<std::string, std::string> disk = testsupport::settingsOnDisk();
    EXPECT_EQ(disk["SCORE_KEY_1"], std::to_string(appraise->getTotalScore()));
    EXPECT_EQ(disk["GRADE_KEY_1"], std::to_string(appraise->getResuleGrade()));
    EXPECT_EQ(disk["key_first_clearance_1"], "0");
    EXPECT_EQ(reports.amountsOf(3), std::vector<int>{1});
    EXPECT_EQ(reports.amountsOf(19), std::vector<int>{1});
    for (const DropItem& drop : result->getDrops())
        EXPECT_EQ(disk[std::to_string(drop.propId)], "2") << "owned before, one more now: " << drop.propId;
    toTheWayOn();
    engine::InputInjector::tap(engine::Vec2(320, 480));
    step();
    // Gives the change of scene time to finish before the running scene is read.
    run(1.2f);
    auto* running = dynamic_cast<ClickEffectScene*>(director()->getRunningScene());
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->getMainLayer()->getDescription(), "StoryProcessScene");
    const std::vector<int> outfit{kTop, kBottoms, kHeadwear, kBracelet, kMakeup};
    // The outfit is kept in two places, for this stage and as the latest of all, and the play must
    // update both.
    EXPECT_EQ(RoleClothingManager::getInstance()->getLastClothInSubChapter(1), outfit);
    EXPECT_EQ(RoleClothingManager::getInstance()->getLatestClothThoughSubChapter(), outfit);
}

// --- the way on

struct WayCase {
    const char* what;
    // Whether the result screen sits on a scene pushed over another. The way on then pops that
    // scene instead of replacing it.
    bool pushed;
    bool passed;
    const char* next;  // the screen of the scene that follows
};

std::ostream& operator<<(std::ostream& out, const WayCase& c) { return out << c.what; }

class MissionResultWayOn : public MissionResultViewTest, public ::testing::WithParamInterface<WayCase> {};

TEST_P(MissionResultWayOn, TheFirstTouchOnTheBackdropGoesOnOnce) {
    const WayCase& c = GetParam();
    // Gives the result screen a scene of its own to pop. The stack is measured after the push, so
    // it includes this scene.
    if (c.pushed) {
        director()->pushScene(ClickEffectScene::create());
        step();
    }
    const size_t stack = director()->getSceneStackSize();
    ownStage1Drops();
    if (c.passed) dressToPass();
    ASSERT_NE(show(1, c.pushed), nullptr);
    toTheWayOn();
    // Held: a replaced scene takes the screen with it.
    engine::RefPtr<MissionResultView> keep(result);
    engine::InputInjector::tap(engine::Vec2(320, 480));
    step();
    // The first touch removes the listener, and the second tap must find nothing to act on. A
    // second pop would show in the stack size below.
    EXPECT_FALSE(result->hasContinueListener());
    engine::InputInjector::tap(engine::Vec2(320, 480));
    step();
    if (c.pushed) {
        // One pop; a pass then pushes the loading scene in the popped one's place.
        EXPECT_EQ(director()->getSceneStackSize(), c.passed ? stack : stack - 1);
        if (c.passed) {
            // The running scene is not the story yet but the loading scene, so the screen to come
            // is read from the scene manager.
            auto* next = dynamic_cast<ClickEffectScene*>(SceneManager::getInstance()->getNextScene());
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->getMainLayer()->getDescription(), c.next);
        }
        // Nothing more to compare: after a pop there is no scene change to wait for, and a pushed
        // fail has no next screen.
        return;
    }
    run(1.2f);
    auto* running = dynamic_cast<ClickEffectScene*>(director()->getRunningScene());
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->getMainLayer()->getDescription(), c.next);
    if (!c.passed) {
        auto* map = dynamic_cast<ChapterMap*>(running->getMainLayer());
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getArguments(), (std::vector<int>{1, 0, -1, 0, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MissionResultWayOn,
    ::testing::Values(WayCase{"a pass plays the story after the appraisal", false, true, "StoryProcessScene"},
                      WayCase{"a fail fades to the chapter map", false, false, "ChapterMap"},
                      WayCase{"pushed, a pass pops and pushes the story", true, true, "StoryProcessScene"},
                      WayCase{"pushed, a fail pops", true, false, ""}),
    [](const ::testing::TestParamInfo<WayCase>& info) { return std::to_string(info.index); });

// --- counts and sharing

TEST(ResultCount, UpToTenThousandInDecimalAboveInTensOfThousands) {
    // 10000 itself is still written out. Above it one decimal is kept and the rest cut, not
    // rounded: 129999 is 12.9999 tens of thousands and gives 12.9w.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {9999, "9999"}, {10000, "10000"}, {10001, "1.0w"}, {12345, "1.2w"}, {129999, "12.9w"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(formatResultCount(count), text) << count;
}

TEST_F(MissionResultViewTest, TheLikeCountIsKeptAsANumber) {
    dressToPass();
    ASSERT_NE(show(), nullptr);
    toTheWayOn();
    // The count is drawn by the screen, so the expected texts are derived from it and not written
    // down.
    const int likes = result->getLikeCount();
    EXPECT_EQ(shown("love_heart/txt_1"), formatResultCount(likes));
    // Comments are four fifths of the likes, cut to a whole number: 1234 likes give 987.
    EXPECT_EQ(shown("comment/txt_1"), std::to_string(static_cast<int>(likes * 0.8)));
    auto* heart = dynamic_cast<engine::ui::CheckBox*>(node("love_heart"));
    ASSERT_NE(heart, nullptr);
    // The state is set and the handler then called by hand, in the order a click would bring them.
    // The number must change by exactly one each way, which a shortened text such as 1.2w could
    // not show.
    heart->setSelected(true);
    result->onCheckBoxClick(heart, engine::ui::CheckBox::EventType::SELECTED);
    EXPECT_EQ(result->getLikeCount(), likes + 1);
    EXPECT_EQ(shown("love_heart/txt_1"), formatResultCount(likes + 1));
    heart->setSelected(false);
    result->onCheckBoxClick(heart, engine::ui::CheckBox::EventType::UNSELECTED);
    EXPECT_EQ(result->getLikeCount(), likes);
}

TEST_F(MissionResultViewTest, OnlyTheDaysFirstShareResultGivesFiveDiamondsAndEveryShareCounts) {
    dressToPass();
    ASSERT_NE(show(), nullptr);
    toTheWayOn();
    // Created after the play has been recorded, so that it hears the reports of the shares alone.
    testsupport::MissionReports reports;
    const int diamonds = Diamond::getInstance()->getDiamond();
    // Two rounds on the same day: the second repeats the reports but must not pay again, which
    // makes 5 diamonds and not 10.
    for (int share = 0; share < 2; ++share) {
        result->shareImage();
        result->onSocialNeworkResult(0);
    }
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), diamonds + 5);
    EXPECT_EQ(testsupport::settingsOnDisk()["shareImageRewardToday"], "1");
    EXPECT_EQ(reports.conditions(), (std::vector<int>{21, 13, 21, 13}));
}

TEST_F(MissionResultViewTest, AStageWithoutAnAppraisalHasNoResultAndRecordsNothing) {
    const int gold = Gold::getInstance()->getGold();
    // Stage 9999 has no appraisal, and the second call has no parent to stand on. Both return null
    // before anything is granted, as the unchanged gold shows.
    EXPECT_EQ(MissionResultView::show(director()->getRunningScene(), 9999, false), nullptr);
    EXPECT_EQ(MissionResultView::show(nullptr, 1, false), nullptr);
    EXPECT_EQ(Gold::getInstance()->getGold(), gold);
}

}  // namespace
