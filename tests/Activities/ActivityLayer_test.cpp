/*
 * Tests an activity's page: its task cells with their daily counters, the countdown and its
 * notice, the rules popup, the mark on the rewards button and the go buttons. Tests that need
 * certain counters, points or a certain time set them before open, because the page is filled
 * while it opens. Popups and the store are looked for among the children of the fixture's scene,
 * not of the page.
 */
#include "Activities/ActivityLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Activities/ActivityRuleLayer.h"
#include "Activities/ActivityScreenFixture.h"
#include "Activities/ActivityOneRewardLayer.h"
#include "Pets/PetScene.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "Wardrobe/ClothStoreLayer.h"
#include "platform/core/Clock.h"
#include "platform/core/RefText.h"
#include "platform/events/NotificationCenter.h"
#include "platform/ui/Text.h"

namespace {

class ActivityLayerTest : public testsupport::ActivityScreenTest {
protected:
    void SetUp() override {
        ActivityScreenTest::SetUp();
        settings()->setBoolForKey(ActivityLayer::kRulesShownKey, true);  // no rules popup over the page
    }
    ActivityLayer* open(ActivityID id = 1) {
        ActivityLayer* page = ActivityLayer::showInNode(scene, id);
        step();
        return page;
    }
    // The counters of the task cells are named txt_time too, so the search starts from Panel_1 to
    // reach the countdown.
    static std::string timeLeft(ActivityLayer* page) {
        return text(page->getPageRoot()->findByName("Panel_1"), "txt_time");
    }
    // Rules popups on the running scene.
    int rulesShown() const {
        int n = 0;
        for (engine::Node* child : scene->getChildren()) n += dynamic_cast<ActivityRuleLayer*>(child) != nullptr;
        return n;
    }
    // Puts the clock the given number of seconds before the end of activity 1, in the milliseconds
    // the clock takes. Call it before open if the first text is to show that time.
    void setSecondsLeft(int64_t seconds) { engine::wallclock::setVirtualMillis((kActivity1End - seconds) * 1000); }
};

TEST_F(ActivityLayerTest, CellsShowTodaysCounterCappedAtTheLimit) {
    seed("KEY_THOUGH_SUBCHAPTER", 12);  // row 1: limit 10
    seed("KEY_EVERY_DAY_PK", 1);        // row 2: limit 3
    ActivityLayer* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLocalZOrder(), ActivityLayer::kZOrder);
    EXPECT_EQ(text(page->getPageRoot()->findByName("Panel_2"), "Text_1"), "樱花祭活动");

    // A row is done once its counter reaches its limit: the stored 12 against 10 reads 10/10, 1
    // against 3 is still to do, and 0 against 0 is done without a single completion.
    const struct {
        int k;
        const char* counter;
        bool done;
    } cases[] = {{1, "10/10", true}, {2, "1/3", false}, {6, "0/0", true}};  // row 6 has limit 0
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        engine::Node* cell = cellOf(page->getTaskList(), c.k);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(text(cell, "txt_time"), c.counter);
        EXPECT_EQ(shown(cell, "btn_had"), c.done);
        // The go button carries the row number in its name, and it gives way to btn_had when the
        // row is done.
        EXPECT_EQ(shown(cell, "btn_go_" + std::to_string(c.k)), !c.done);
    }
    EXPECT_EQ(text(cellOf(page->getTaskList(), 1), "txt_1"), "每次获得5积分");
    EXPECT_EQ(text(cellOf(page->getTaskList(), 1), "txt_content"), "通关任意关卡");
}

TEST_F(ActivityLayerTest, TheTimeLeftReadsDaysHoursAndMinutes) {
    // Each part is rounded down: 90300 is 86400 + 3600 + 300, so one day, one hour and five
    // minutes, and 150 gives 2 minutes. Days are left out when there are none, and hours too when
    // less than an hour is left. The minute word is the short one only when days are shown.
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {{90300, "1天1小时5分"}, {7200, "2小时0分钟"}, {59, "0分钟"}, {0, "0分钟"}, {150, "2分钟"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        setSecondsLeft(c.seconds);
        ActivityLayer* page = open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(timeLeft(page), c.text);
        // Removed before the clock moves again, so no page from an earlier case keeps counting
        // down on the scene.
        page->removeFromParent();
    }
}

TEST_F(ActivityLayerTest, TheCountdownReadsTheSameInEveryDeviceZone) {
    // The time left is the distance between two instants, so a zone offset that got into the sum
    // would shift the text by whole hours.
    for (int offset : {0, 8 * 3600, -10 * 3600}) {
        SCOPED_TRACE(offset);
        engine::wallclock::setTimeZoneOffsetSeconds(offset);
        setSecondsLeft(90300);
        ActivityLayer* page = open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(timeLeft(page), "1天1小时5分");
        page->removeFromParent();
    }
}

TEST_F(ActivityLayerTest, EachSecondPostsTheTextUntilTheEndThenKeepsIt) {
    setSecondsLeft(120);
    ActivityLayer* page = open();
    ASSERT_NE(page, nullptr);
    std::vector<std::string> heard;
    // The observer is added after open, so anything posted while the page is being built does not
    // reach heard.
    engine::Layer listener;
    engine::NotificationCenter::getInstance()->addObserver(&listener, [&](engine::Ref* object) {
        auto* carried = dynamic_cast<engine::RefText*>(object);
        // A notice without a text object is recorded under a marker, so it fails the comparison
        // below instead of being lost.
        heard.push_back(carried ? carried->getText() : "<none>");
    }, ActivityLayer::kNotice);

    // Just over one second of steps, so exactly one notice is expected. With 119 s left only one
    // whole minute remains, where 120 s still held two.
    step(61);
    EXPECT_EQ(heard, std::vector<std::string>{"1分钟"}) << "119 s left";
    heard.clear();
    engine::wallclock::setVirtualMillis((kActivity1End + 1) * 1000);
    // Long enough for more notices if the countdown were still running; heard was emptied above,
    // so even one would show.
    step(120);
    EXPECT_TRUE(heard.empty()) << "nothing after the end";
    EXPECT_EQ(timeLeft(page), "1分钟") << "the last text stays";
    // The callback holds heard by reference and is registered under a local layer, so it has to be
    // removed before both go out of scope.
    engine::NotificationCenter::getInstance()->removeAllObservers(&listener);
}

TEST_F(ActivityLayerTest, TheRulesOpenByThemselvesOnTheFirstPageEverOnly) {
    // Takes back the flag from SetUp, so the next page counts as the first one ever.
    settings()->setBoolForKey(ActivityLayer::kRulesShownKey, false);
    ActivityLayer* first = open(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(rulesShown(), 1);
    EXPECT_TRUE(settings()->getBoolForKey(ActivityLayer::kRulesShownKey, false));
    // The first popup is still on the scene, so a count that stays at 1 means the second page
    // added none.
    open(2);
    EXPECT_EQ(rulesShown(), 1) << "not on another activity's page";

    // Walks a copy of the child list, because removeFromParent changes the list itself.
    for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren()))
        if (dynamic_cast<ActivityRuleLayer*>(child)) child->removeFromParent();
    press(first->getPageRoot(), "btn_rule");
    EXPECT_EQ(rulesShown(), 1) << "the rules button opens them every time";
    ActivityRuleLayer* rules = nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* each = dynamic_cast<ActivityRuleLayer*>(child)) rules = each;
    ASSERT_NE(rules, nullptr);
    // rfind from position 0 can match only at the very start, so this asks whether the text begins
    // with the first rule's number.
    EXPECT_EQ(text(rules->getRootNode(), "Text_1").rfind("1. ", 0), 0u);
}

TEST_F(ActivityLayerTest, TheRewardsButtonCarriesTheMarkWhileARewardCanBeClaimed) {
    // The limit is tested from both sides: 59 points give no mark and 60, further down, do. The
    // mark is the button's child with tag 33333.
    setPoints(59);
    ActivityLayer* page = open();
    engine::Node* button = page->getPageRoot()->findByName("Button_1");
    EXPECT_EQ(button->getChildByTag(33333), nullptr);
    page->removeFromParent();

    setPoints(60);
    page = open();
    button = page->getPageRoot()->findByName("Button_1");
    EXPECT_NE(button->getChildByTag(33333), nullptr);

    // Claiming the only claimable reward takes the mark away when the popup closes.
    press(page->getPageRoot(), "Button_1");
    ActivityOneRewardLayer* rewards = nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* popup = dynamic_cast<ActivityOneRewardLayer*>(child)) rewards = popup;
    ASSERT_NE(rewards, nullptr);
    rewards->clickBtnGet(1);
    // The page stays open throughout, so it has to bring its own button up to date when the popup
    // closes.
    rewards->close();
    EXPECT_EQ(button->getChildByTag(33333), nullptr);
}

TEST_F(ActivityLayerTest, AStoreGoOpensTheStoreOverThePageAndItsCloseRefillsTheList) {
    ActivityLayer* page = open();
    page->clickBtnGo(6);
    ClothStoreLayer* store = nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* each = dynamic_cast<ClothStoreLayer*>(child)) store = each;
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getPropId(), -1);
    EXPECT_EQ(store->getNeedCount(), 0);

    seed("KEY_EVERY_DAY_PK", 2);
    // Storing a counter does not change a cell that is already filled. The old 0/3 shows that the
    // 2/3 below comes from closing the store.
    EXPECT_EQ(text(cellOf(page->getTaskList(), 2), "txt_time"), "0/3");
    store->close();
    EXPECT_EQ(text(cellOf(page->getTaskList(), 2), "txt_time"), "2/3") << "refilled with the new counters";
}

TEST_F(ActivityLayerTest, AGoButtonOfASceneGoesThroughTheLoadingScene) {
    ActivityLayer* page = open();
    // Clears the manager first, so a next scene left from earlier cannot pass for the result of
    // this press.
    SceneManager::destroyInstanceForTesting();
    press(page->getPageRoot(), "btn_go_3");  // row 3: feed a pet
    engine::Scene* next = SceneManager::getInstance()->getNextScene();
    ASSERT_NE(next, nullptr) << "through the loading scene";
    bool house = false;
    for (engine::Node* child : next->getChildren()) house = house || dynamic_cast<PetScene*>(child);
    EXPECT_TRUE(house);
}

TEST_F(ActivityLayerTest, ThePageKeepsTheScreenBasesBackKeyAnswer) {
    ActivityLayer* page = open();
    EXPECT_FALSE(page->onBackKeyDown());
}

TEST_F(ActivityLayerTest, AnActivityWithoutRowsMakesNoPage) {
    EXPECT_EQ(ActivityLayer::showInNode(scene, 99), nullptr);
}

}  // namespace
