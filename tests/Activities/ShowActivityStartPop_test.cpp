#include "Activities/ShowActivityStartPop.h"

#include <gtest/gtest.h>

#include <string>

#include "Activities/ActivityCenter.h"
#include "Activities/ActivityLayer.h"
#include "Activities/ActivityScreenFixture.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Text.h"

namespace {

class ShowActivityStartPopTest : public testsupport::ActivityScreenTest {
protected:
    void SetUp() override {
        ActivityScreenTest::SetUp();
        settings()->setBoolForKey(ActivityLayer::kRulesShownKey, true);
    }
    ShowActivityStartPop* open() {
        ShowActivityStartPop* popup = ShowActivityStartPop::showInNode(scene, [this] { ++closes; });
        step();
        return popup;
    }
    static std::string dates(ShowActivityStartPop* popup) {
        auto* text = dynamic_cast<engine::ui::Text*>(popup->getAnnouncement()->findByName("txt_time_day"));
        return text ? text->getString() : "<none>";
    }
    static void check(ShowActivityStartPop* popup) {
        dynamic_cast<engine::ui::CheckBox*>(popup->getAnnouncement()->findByName("CheckBox_1"))->setSelected(true);
    }
    static bool due(ActivityID id) { return settings()->getBoolForKey(ShowActivityStartPop::dueKey(id), true); }
    ActivityCenter* centreOnScene() const {
        for (engine::Node* child : scene->getChildren())
            if (auto* centre = dynamic_cast<ActivityCenter*>(child)) return centre;
        return nullptr;
    }
    int closes = 0;
};

TEST_F(ShowActivityStartPopTest, CloseShowsTheNextAnnouncementThenClosesOnce) {
    ShowActivityStartPop* popup = open();
    ASSERT_NE(popup, nullptr);
    engine::RefPtr<ShowActivityStartPop> held(popup);
    EXPECT_EQ(popup->getQueue().size(), 2u) << "activities 1 and 2 are open";
    EXPECT_EQ(dates(popup), "活动时间：2020-01-01至2099-12-31");
    press(popup->getAnnouncement(), "btn_close");
    EXPECT_EQ(popup->getIndex(), 1);
    EXPECT_EQ(dates(popup), "活动时间：2020-06-01至2099-06-30");
    EXPECT_EQ(closes, 0);
    engine::Node* last = popup->getAnnouncement();
    press(last, "btn_close");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->close();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(due(1) && due(2)) << "nothing checked";
}

TEST_F(ShowActivityStartPopTest, ACheckedAnnouncementLeftByBgKeepsOnlyThatActivityQuiet) {
    ShowActivityStartPop* popup = open();
    check(popup);
    tapCorner();  // "bg"
    EXPECT_EQ(popup->getIndex(), 1);
    EXPECT_FALSE(due(1));
    EXPECT_TRUE(due(2));
    ShowActivityStartPop::replaceActivityShow();
    EXPECT_TRUE(due(1));
}

TEST_F(ShowActivityStartPopTest, GoOpensTheCentreWithoutTheCallbackOrTheCheckBox) {
    ShowActivityStartPop* popup = open();
    engine::RefPtr<ShowActivityStartPop> held(popup);
    check(popup);
    press(popup->getAnnouncement(), "btn_go");
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(due(1));
    EXPECT_NE(centreOnScene(), nullptr);
}

TEST_F(ShowActivityStartPopTest, QuietActivitiesAreNotAnnouncedAndTheResetCoversClosedOnes) {
    settings()->setBoolForKey(ShowActivityStartPop::dueKey(1), false);
    settings()->setBoolForKey(ShowActivityStartPop::dueKey(3), false);  // activity 3 has ended
    EXPECT_TRUE(ShowActivityStartPop::hasTodayPopActivity());
    ShowActivityStartPop* popup = open();
    ASSERT_EQ(popup->getQueue().size(), 1u);
    EXPECT_EQ(popup->getQueue().front()->getActivityId(), 2);
    settings()->setBoolForKey(ShowActivityStartPop::dueKey(2), false);
    EXPECT_FALSE(ShowActivityStartPop::hasTodayPopActivity());

    ShowActivityStartPop::replaceActivityShow();
    EXPECT_TRUE(due(1) && due(2) && due(3));
    EXPECT_TRUE(settings()->getBoolForKey(ShowActivityStartPop::dueKey(3), false)) << "stored, not only the default";
}

TEST_F(ShowActivityStartPopTest, TheBackKeyLeavesItOpen) {
    ShowActivityStartPop* popup = open();
    EXPECT_FALSE(popup->onBackKeyDown());
    EXPECT_NE(popup->getParent(), nullptr);
}

}  // namespace
