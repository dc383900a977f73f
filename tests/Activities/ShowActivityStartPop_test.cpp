/*
 * Drives the start popup that announces the open activities one after another. It holds a queue
 * and an index; leaving an announcement by its close button or by the backdrop moves the index on,
 * and after the last one the popup removes itself and runs the callback. The go button leaves the
 * queue at once for the activity centre. Whether an activity is announced depends on a stored flag
 * under dueKey(id), which the check box clears and replaceActivityShow() sets again.
 */
#include "Activities/ShowActivityStartPop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Activities/ActivityCenter.h"
#include "Activities/ActivityLayer.h"
#include "Activities/ActivityScreenFixture.h"
#include "support/TablesFromRoot.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Text.h"

namespace {

class ShowActivityStartPopTest : public testsupport::ActivityScreenTest {
protected:
    void SetUp() override {
        ActivityScreenTest::SetUp();
        // Stored before any popup opens, so that the rules already count as shown when the go
        // button opens the centre.
        settings()->setBoolForKey(ActivityLayer::kRulesShownKey, true);
    }
    ShowActivityStartPop* open() {
        ShowActivityStartPop* popup = ShowActivityStartPop::showInNode(scene, [this] { ++closes; });
        step();
        return popup;
    }
    static std::string dates(ShowActivityStartPop* popup) {
        auto* text = dynamic_cast<engine::ui::Text*>(popup->getAnnouncement()->findByName("txt_time_day"));
        // A missing node gives a text that no expected date equals, so the comparison fails with a
        // readable message.
        return text ? text->getString() : "<none>";
    }
    static void check(ShowActivityStartPop* popup) {
        dynamic_cast<engine::ui::CheckBox*>(popup->getAnnouncement()->findByName("CheckBox_1"))->setSelected(true);
    }
    // The default is true: an activity without a stored flag is due.
    static bool due(ActivityID id) { return settings()->getBoolForKey(ShowActivityStartPop::dueKey(id), true); }
    ActivityCenter* centreOnScene() const {
        // The centre is expected beside the popup, as a direct child of the scene, and so outlives
        // the popup's removal.
        for (engine::Node* child : scene->getChildren())
            if (auto* centre = dynamic_cast<ActivityCenter*>(child)) return centre;
        return nullptr;
    }
    int closes = 0;
};

TEST_F(ShowActivityStartPopTest, CloseShowsTheNextAnnouncementThenClosesOnce) {
    ShowActivityStartPop* popup = open();
    ASSERT_NE(popup, nullptr);
    // The last close button removes the popup from the scene; this reference keeps it valid for
    // the checks that follow.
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
    // A further close() must not run the callback again.
    popup->close();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(due(1) && due(2)) << "nothing checked";
}

// An announcement whose layout cannot be loaded has nothing to tap: it is
// passed over to the next one, and with none left the popup closes and the
// hub's callback runs.
TEST_F(ShowActivityStartPopTest, AnAnnouncementWithoutItsLayoutIsPassedOver) {
    for (const bool both : {false, true}) {
        SCOPED_TRACE(both ? "both layouts missing" : "activity 1's layout missing");
        std::ifstream in(std::string(TESSO_SOURCE_DIR) + "/Resources/config/activity_cfg.csv");
        std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const std::string file : {"csb/activity_pop_1.csb", both ? "csb/activity_pop_2.csb" : ""}) {
            if (file.empty()) continue;
            // The search starts again from the top after each replacement. It ends because the new
            // name does not contain the one searched for.
            for (size_t at = table.find(file); at != std::string::npos; at = table.find(file))
                table.replace(at, file.size(), "csb/no_announcement.csb");
        }
        const std::string root = tempDir() + (both ? "both/" : "one/");
        std::filesystem::create_directories(root + "config");
        // The temporary stream is closed at the end of this statement, so the whole table is on
        // disk before the next line loads it.
        std::ofstream(root + "config/activity_cfg.csv") << table;
        testsupport::loadTablesFrom(root, [] { activities()->loadActivity(); });
        // Both rounds share one fixture object, so the count of the first has to be cleared.
        closes = 0;

        ShowActivityStartPop* popup = open();
        ASSERT_NE(popup, nullptr);
        engine::RefPtr<ShowActivityStartPop> held(popup);
        step();
        if (both) {
            EXPECT_EQ(closes, 1);
            EXPECT_EQ(popup->getParent(), nullptr);
            continue;
        }
        // Index 0 was activity 1, whose layout is missing; the popup has moved on to activity 2
        // without a tap.
        EXPECT_EQ(popup->getIndex(), 1);
        ASSERT_NE(popup->getAnnouncement(), nullptr);
        EXPECT_EQ(dates(popup), "活动时间：2020-06-01至2099-06-30");
        press(popup->getAnnouncement(), "btn_close");
        EXPECT_EQ(closes, 1);
        popup->removeFromParent();
    }
}

TEST_F(ShowActivityStartPopTest, ACheckedAnnouncementLeftByBgKeepsOnlyThatActivityQuiet) {
    ShowActivityStartPop* popup = open();
    check(popup);
    tapCorner();  // "bg"
    EXPECT_EQ(popup->getIndex(), 1);
    // The flag is stored when the announcement is left, and only for the one that was checked;
    // activity 2 stays due although it is now on screen.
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
    // The box was checked, yet the flag is unchanged: only leaving by close or backdrop stores it.
    EXPECT_TRUE(due(1));
    EXPECT_NE(centreOnScene(), nullptr);
}

TEST_F(ShowActivityStartPopTest, QuietActivitiesAreNotAnnouncedAndTheResetCoversClosedOnes) {
    settings()->setBoolForKey(ShowActivityStartPop::dueKey(1), false);
    settings()->setBoolForKey(ShowActivityStartPop::dueKey(3), false);  // activity 3 has ended
    EXPECT_TRUE(ShowActivityStartPop::hasTodayPopActivity());
    ShowActivityStartPop* popup = open();
    // Of the three activities, 1 is quiet and 3 has ended, which leaves 2.
    ASSERT_EQ(popup->getQueue().size(), 1u);
    EXPECT_EQ(popup->getQueue().front()->getActivityId(), 2);
    settings()->setBoolForKey(ShowActivityStartPop::dueKey(2), false);
    EXPECT_FALSE(ShowActivityStartPop::hasTodayPopActivity());

    ShowActivityStartPop::replaceActivityShow();
    EXPECT_TRUE(due(1) && due(2) && due(3));
    // Read with false as the default, unlike due(), so true can only come from a stored value.
    // Activity 3 is closed, which shows that the reset is not limited to the open ones.
    EXPECT_TRUE(settings()->getBoolForKey(ShowActivityStartPop::dueKey(3), false)) << "stored, not only the default";
}

TEST_F(ShowActivityStartPopTest, TheBackKeyLeavesItOpen) {
    ShowActivityStartPop* popup = open();
    EXPECT_FALSE(popup->onBackKeyDown());
    EXPECT_NE(popup->getParent(), nullptr);
}

}  // namespace
