// The stage popup: stars and sweep buttons by the best grade, the energy
// tests of play and the sweeps, the farming target's still-needed number,
// and a dismissal that runs once however many taps follow.
#include "Hub/SubChapterView.h"

#include <gtest/gtest.h>

#include "Hub/NoviceGuideManager.h"
#include "Items/Energy.h"
#include "Items/Prop.h"
#include "Items/PropManager.h"
#include "Story/StoryManager.h"
#include "Story/StoryProcessScene.h"
#include "StageScreenTest.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using TouchEventType = engine::ui::Widget::TouchEventType;

// Opens the popup over a running scene and drives it by calling its button handler directly, so no
// touch has to be aimed at the screen.
class SubChapterViewTest : public hubtest::StageScreenTest {
protected:
    void SetUp() override {
        StageScreenTest::SetUp();
        director()->runWithScene(ClickEffectScene::create());
        step();
    }
    // A grade of 0 leaves the stage without a record, as if never completed; a higher one is
    // recorded before the view is created, because the view is built from it. The result is null
    // if creation fails, and otherwise belongs to the running scene.
    SubChapterView* open(int stageId, int grade) {
        if (grade > 0)
            StoryManager::getInstance()->updateChapterCompleteDetail(
                ChapterCompleteDetail::create(stageId, grade, 100));
        SubChapterView* view = SubChapterView::create(StoryManager::getInstance()->getSublevelCfgById(stageId), false);
        if (view) director()->getRunningScene()->addChild(view, 1024);
        return view;
    }
    // The store takes a change, not a total, so the difference is passed: going from 20 to 5 sends
    // -15.
    static void setEnergy(int value) {
        Energy* energy = Energy::getInstance();
        energy->updateEnergy(value - energy->getEnergyValue(), true);
    }
    // Looks the button up by name and hands the view a finished touch. This bypasses the widget's
    // own enabled state, so the view's handler alone decides what happens. A missing button ends
    // only this helper, not the calling test.
    static void tap(SubChapterView* view, const std::string& name) {
        engine::Node* button = view->getRootNode()->findByName(name);
        ASSERT_NE(button, nullptr) << name;
        view->onButtonClick(button, TouchEventType::ENDED);
    }
    static engine::Node* node(SubChapterView* view, const std::string& name) {
        return view->getRootNode()->findByName(name);
    }
};

TEST_F(SubChapterViewTest, StarsAndSweepButtonsFollowTheBestGrade) {
    struct Case { int grade; int stars; bool onceEnabled; bool tenVisible; bool tenEnabled; };
    // Grade 0 shows no star and a disabled single sweep, grade 2 enables the single sweep and
    // shows the ten-run button disabled, and grade 3 enables both.
    const Case cases[] = {{0, 0, false, false, false}, {2, 2, true, true, false}, {3, 3, true, true, true}};
    for (const Case& c : cases) {
        // Clears the grade recorded by the previous case, so that each case starts from its own
        // record alone.
        StoryManager::getInstance()->resetForTesting();
        SubChapterView* view = open(2, c.grade);
        ASSERT_NE(view, nullptr);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(node(view, "star_" + std::to_string(k))->isVisible(), k <= c.stars) << c.grade << " " << k;
        auto* once = dynamic_cast<engine::ui::Widget*>(node(view, "btn_done1"));
        auto* ten = dynamic_cast<engine::ui::Widget*>(node(view, "btn_done10"));
        EXPECT_TRUE(once->isVisible());
        EXPECT_EQ(once->isEnabled(), c.onceEnabled) << c.grade;
        EXPECT_EQ(ten->isVisible(), c.tenVisible) << c.grade;
        if (c.tenVisible) { EXPECT_EQ(ten->isEnabled(), c.tenEnabled) << c.grade; }
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // title begins with "1-2 ".
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(node(view, "Text_1"))->getString().rfind("1-2 ", 0), 0u);
        EXPECT_FALSE(view->onBackKeyDown());
        view->removeFromParent();
    }
}

// A sweep that goes ahead takes the energy and grants its runs, missions and
// points in one commit, so a kill between them loses or doubles nothing.
TEST_F(SubChapterViewTest, EnergyIsSpentOnlyWhenTheWholeCostIsThereAndTheSweepIsOneCommit) {
    // A run costs 5, so 5 leaves 0 and 4 is refused untouched. Ten runs cost 50: 50 - 50 + 20 from
    // the new level leaves 20, while 49 is refused whole instead of paying for nine runs.
    struct Case { const char* button; int energy; int left; int commits; };
    // Ten runs' experience raises the level, whose 20 energy comes in the same commit.
    const Case cases[] = {
        {"btn_done1", 5, 0, 1}, {"btn_done1", 4, 4, 0}, {"btn_done10", 50, 20, 1}, {"btn_done10", 49, 49, 0}};
    for (const Case& c : cases) {
        SubChapterView* view = open(1, 3);
        setEnergy(c.energy);
        // Read after the energy is set, so that only commits made by the tap are counted.
        const int before = engine::UserDefault::getInstance()->commitCount();
        tap(view, c.button);
        EXPECT_EQ(engine::UserDefault::getInstance()->commitCount(), before + c.commits) << c.button << " " << c.energy;
        EXPECT_EQ(Energy::getInstance()->getEnergyValue(), c.left) << c.button << " " << c.energy;
        view->removeFromParent();
        step(3);
    }
}

TEST_F(SubChapterViewTest, PlayWithExactlyFiveStartsTheStageAndLeavesNone) {
    SubChapterView* view = open(2, 0);
    setEnergy(5);
    tap(view, "btn_done");
    tap(view, "btn_done");  // the second tap is ignored
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 0);
    // The new scene takes over on the next frame, so one step is needed before the running scene
    // is inspected.
    step();
    EXPECT_NE(dynamic_cast<StoryProcessScene*>(director()->getRunningScene()->getMainLayer()), nullptr);
}

TEST_F(SubChapterViewTest, TheStillNeededNumberNeverGoesNegative) {
    Prop* prop = PropManager::getInstance()->getPropConfig(104007);
    ASSERT_NE(prop, nullptr);
    const int owned = prop->getCounts();
    struct Case { int propId; int wanted; int needed; };
    // Wanting three more than owned gives 3. Wanting one fewer would give -1 and is held at 0, and
    // the id -1, which stands for no target, gives 0 as well.
    const Case cases[] = {{104007, owned + 3, 3}, {104007, owned - 1, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        SubChapterView* view = open(1, 1);
        view->setBrushPropIdAndpPropNum(c.propId, c.wanted);
        EXPECT_EQ(view->stillNeeded(), c.needed) << c.wanted;
        view->removeFromParent();
    }
}

TEST_F(SubChapterViewTest, DismissalRunsOnceWhateverFollows) {
    // The extra reference keeps the view alive after its parent lets go of it, so the later taps
    // and the parent check do not touch a freed object.
    engine::RefPtr<SubChapterView> view(open(1, 1));
    int closed = 0;
    view->setCloseCallBack([&closed] { ++closed; });
    tap(view.get(), "btn_close");
    view->dismiss();
    // There is plenty of energy for a run, so an unchanged 60 shows that the tap was ignored and
    // not refused for lack of energy.
    setEnergy(60);
    tap(view.get(), "btn_done");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Energy::getInstance()->getEnergyValue(), 60);
    step(10);
    EXPECT_EQ(view->getParent(), nullptr);  // removed 0.1 s later
}

}  // namespace
