/*
 * Tests the activity centre on the fixture's scene: its tabs, the one page it holds for the chosen
 * activity, and the two ways its back button leaves. open adds a centre and steps once before
 * anything is checked, and the static helpers then find tabs by name and count the pages among the
 * centre's children. The virtual clock decides which activities are open.
 */
#include "Activities/ActivityCenter.h"

#include <gtest/gtest.h>

#include <string>

#include "Activities/ActivityLayer.h"
#include "Activities/ActivityScreenFixture.h"
#include "Hub/MainInterfaceScene.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "platform/core/Clock.h"
#include "platform/ui/Text.h"

namespace {

class ActivityCenterTest : public testsupport::ActivityScreenTest {
protected:
    void SetUp() override {
        ActivityScreenTest::SetUp();
        settings()->setBoolForKey(ActivityLayer::kRulesShownKey, true);  // no rules popup in the way
    }
    ActivityCenter* open(const ActivityCenter::Callback& onClose = nullptr) {
        ActivityCenter* centre = ActivityCenter::showInNode(scene, onClose);
        step();
        return centre;
    }
    static engine::Node* tab(ActivityCenter* centre, int j) {
        return centre->getRootNode()->findByName("Button_" + std::to_string(j));
    }
    // Looks at the centre's direct children, so an old page left attached after a new choice would
    // raise the count to 2.
    static int pages(ActivityCenter* centre) {
        int n = 0;
        for (engine::Node* child : centre->getChildren()) n += dynamic_cast<ActivityLayer*>(child) != nullptr;
        return n;
    }
};

TEST_F(ActivityCenterTest, OneTabPerOpenActivityAtMostFour) {
    // The two-tab case has to come first, because the switch to five open activities is not undone
    // inside the loop.
    const struct {
        bool five;
        int tabs;
    } cases[] = {{false, 2}, {true, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tabs);
        if (c.five) useFiveOpenActivities();
        ActivityCenter* centre = open();
        ASSERT_NE(centre, nullptr);
        EXPECT_EQ(centre->getLocalZOrder(), ActivityCenter::kZOrder);
        // Tabs past the expected count are looked up as well, so an unused tab must still exist as
        // a hidden node.
        for (int j = 1; j <= ActivityCenter::kTabs; ++j) EXPECT_EQ(tab(centre, j)->isVisible(), j <= c.tabs) << j;
        ASSERT_NE(centre->getPage(), nullptr);
        EXPECT_EQ(centre->getPage()->getActivityId(), 1);
        // A tab shows Text_2 while it is the chosen one and Text_1 otherwise.
        EXPECT_TRUE(shown(tab(centre, 1), "Text_2"));
        EXPECT_FALSE(shown(tab(centre, 1), "Text_1"));
        EXPECT_TRUE(shown(tab(centre, 2), "Text_1"));
        // Takes this centre away so that the next case starts without it on the scene.
        centre->removeFromParent();
    }
}

TEST_F(ActivityCenterTest, AChoiceReplacesThePageAndReadsTheOpenListAgain) {
    useFiveOpenActivities();
    ActivityCenter* centre = open();
    centre->chooseActivity(3);
    centre->chooseActivity(3);
    EXPECT_EQ(pages(centre), 1) << "one page, so one timer";
    EXPECT_EQ(centre->getPage()->getActivityId(), 3);
    auto* name = dynamic_cast<engine::ui::Text*>(tab(centre, 3)->findByName("Text_2"));
    EXPECT_EQ(name->getString(), "Three");

    // Every window closes: the list shrinks to nothing and no page is read past its end.
    engine::wallclock::setVirtualMillis((kActivity1End + 1) * 1000);
    // The choice itself reads the open list again. Index 2 was valid in the old list and lies past
    // the end of the new, empty one.
    centre->chooseActivity(2);
    EXPECT_TRUE(centre->getOpenActivities().empty());
    EXPECT_EQ(pages(centre), 0);
    EXPECT_EQ(centre->getPage(), nullptr);
    EXPECT_FALSE(tab(centre, 1)->isVisible());
}

TEST_F(ActivityCenterTest, ATabTapChoosesItsActivity) {
    ActivityCenter* centre = open();
    press(centre->getRootNode(), "Button_2");
    ASSERT_NE(centre->getPage(), nullptr);
    EXPECT_EQ(centre->getPage()->getActivityId(), 2);
    EXPECT_TRUE(shown(tab(centre, 2), "Text_2"));
    EXPECT_TRUE(shown(tab(centre, 1), "Text_1"));
}

TEST_F(ActivityCenterTest, BackRunsTheCloseFunctionWhenThereIsOne) {
    int closes = 0;
    ActivityCenter* centre = open([&] { ++closes; });
    press(centre, "btn_back");
    EXPECT_EQ(closes, 1);
    // Gives a scene change, had one been started, time to take effect before the running scene is
    // compared.
    step(30);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene) << "no scene change";
}

TEST_F(ActivityCenterTest, BackWithoutACloseFunctionGoesToANewHub) {
    // Opened as the hub's scene, and by the start popup's go (no close function).
    engine::RefPtr<engine::Scene> own(ActivityCenter::createScene());
    // A raw pointer into own's children, so own has to outlive its use in the loop below.
    ActivityCenter* inScene = nullptr;
    for (engine::Node* child : own->getChildren())
        if (auto* centre = dynamic_cast<ActivityCenter*>(child)) inScene = centre;
    for (ActivityCenter* centre : {inScene, open()}) {
        ASSERT_NE(centre, nullptr);
        // A new manager for each pass, so the next scene found below comes from this click and not
        // from the pass before.
        SceneManager::destroyInstanceForTesting();
        // Calling the handler directly also serves the first centre, whose scene is never made the
        // running one.
        centre->onButtonClick(centre->findByName("btn_back"), engine::ui::Widget::TouchEventType::ENDED);
        engine::Scene* next = SceneManager::getInstance()->getNextScene();
        ASSERT_NE(next, nullptr) << "through the loading scene";
        bool hub = false;
        for (engine::Node* child : next->getChildren()) hub = hub || dynamic_cast<MainInterfaceScene*>(child);
        EXPECT_TRUE(hub);
    }
}

TEST_F(ActivityCenterTest, TheCentreKeepsTheScreenBasesBackKeyAnswer) {
    ActivityCenter* centre = open();
    EXPECT_FALSE(centre->onBackKeyDown());
}

}  // namespace
