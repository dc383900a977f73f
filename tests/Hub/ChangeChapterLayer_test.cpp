// The chapter picker on the shipped layout and tables: its lock marks, the
// floating tip for a locked chapter (the popup stays), an open chapter or a
// touch on the background reported once and the popup gone after "out",
// the panel keeping its touches, and the back button's silent removal.
#include "Hub/ChangeChapterLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hub/ChangeChapterFixture.h"
#include "platform/input/InputInjector.h"

namespace {

using ChangeChapterLayerTest = testsupport::ChangeChapterTest;

// Pairs the picker fixture with a lock case, so the same checks run once for each progress in
// kChapterLockCases.
class PickerLockMarks : public ChangeChapterLayerTest, public testing::WithParamInterface<testsupport::ChapterLockCase> {};

TEST_P(PickerLockMarks, LockedChaptersShowTheLockAndOpenOnesGo) {
    const testsupport::ChapterLockCase& c = GetParam();
    // Progress is recorded before the picker opens, so the marks are checked as they stand on
    // opening and not after a refresh.
    if (c.chapterTwoOpen) openChapterTwo();
    ChangeChapterLayer* picker = openPicker(1);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getLocalZOrder(), ChangeChapterLayer::kZOrder);
    EXPECT_EQ(picker->getParent(), director()->getRunningScene());
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("chapter " + std::to_string(n));
        const std::string button = "btn_chapter" + std::to_string(n);
        // The list counts from 0 and the chapters from 1: in "chapter_2_opened", n = 2 reads
        // open[1], which is true, so both lock marks must be hidden and "go" shown. A hidden mark
        // must still exist, since markShown() fails on a missing one.
        const bool open = c.open[n - 1];
        EXPECT_EQ(markShown(picker->getRootNode(), button, "bg_lock"), !open);
        EXPECT_EQ(markShown(picker->getRootNode(), button, "lockSp"), !open);
        EXPECT_EQ(markShown(picker->getRootNode(), button, "go"), open);
    }
}

// The case name ends each test's name, as in
// Progress/PickerLockMarks.LockedChaptersShowTheLockAndOpenOnesGo/only_chapter_1.
INSTANTIATE_TEST_SUITE_P(Progress, PickerLockMarks, testing::ValuesIn(testsupport::kChapterLockCases),
                         testsupport::chapterLockCaseName);

TEST_F(ChangeChapterLayerTest, ALockedChapterShowsTheTipAndThePopupStays) {
    ChangeChapterLayer* picker = openPicker(1);
    ASSERT_NE(picker, nullptr);
    for (const char* name : {"btn_chapter2", "btn_chapter3"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(tap(name));
        EXPECT_EQ(tipText(), ChangeChapterLayer::kLockedTip);
        EXPECT_FALSE(picker->isClosing());
        // Waits as long as a closing popup needs to leave, so a close that began late would be
        // caught by the next check.
        playOut();
        EXPECT_TRUE(onStage(picker));
        // Without this wait the second pass could read the tip left by the first button.
        step(120);  // the tip's two seconds
    }
    EXPECT_TRUE(picked.empty());
}

TEST_F(ChangeChapterLayerTest, AnOpenChapterIsReportedAndThePopupLeavesAfterOut) {
    openChapterTwo();
    ChangeChapterLayer* picker = openPicker(1);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(tap("btn_chapter2"));
    // The chapter is reported at the tap itself, before "out" has played; the popup leaves only
    // later.
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_TRUE(onStage(picker));  // "out" plays first
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_folder.mp3"), 1u);
    playOut();
    // The fixture's held reference keeps the picker alive after it leaves the scene, so the
    // pointer can still be asked.
    EXPECT_FALSE(onStage(picker));
}

TEST_F(ChangeChapterLayerTest, TouchesOnTheBackgroundReportTheOpeningChapterOnce) {
    ChangeChapterLayer* picker = openPicker(1);
    ASSERT_NE(picker, nullptr);
    // Only the first tap may count. The later ones, and the button tap below, arrive while the
    // popup is closing. That button would also report 1, so it is the length of the list that
    // shows they were ignored.
    for (int i = 0; i < 3; ++i) {
        engine::InputInjector::tap(engine::Vec2(320, kBelowPanelY));
        step();
    }
    tap("btn_chapter1");  // a tap while "out" plays
    EXPECT_EQ(picked, (std::vector<int>{1}));
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_folder.mp3"), 1u);
    playOut();
    EXPECT_FALSE(onStage(picker));
}

TEST_F(ChangeChapterLayerTest, TouchesOnThePanelDoNothing) {
    ChangeChapterLayer* picker = openPicker(1);
    ASSERT_NE(picker, nullptr);
    engine::InputInjector::tap(engine::Vec2(320, kPanelTopY));
    step();
    // Gives a wrongly started "out" clip the time to finish, so the popup would be gone by the
    // next check.
    playOut();
    EXPECT_TRUE(onStage(picker));
    EXPECT_FALSE(picker->isClosing());
    EXPECT_TRUE(picked.empty());
}

TEST_F(ChangeChapterLayerTest, TheBackButtonRemovesItAtOnceAndTellsNobody) {
    ChangeChapterLayer* picker = openPicker(1);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(tap("btn_back"));
    // Checked without playOut(), so a removal that waited for the "out" clip would fail here.
    EXPECT_FALSE(onStage(picker));
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_folder.mp3"), 0u);
}

TEST_F(ChangeChapterLayerTest, TheBackKeyGoesOnPastIt) {
    ChangeChapterLayer* picker = openPicker(1);
    ASSERT_NE(picker, nullptr);
    // False leaves the key unclaimed, and the picker must not close on it either.
    EXPECT_FALSE(picker->onBackKeyDown());
    EXPECT_TRUE(onStage(picker));
}

}  // namespace
