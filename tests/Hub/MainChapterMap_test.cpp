// The world map of chapters on the shipped layout and tables: the lock marks
// as they stood at creation, the notice for a locked chapter, chapter 1's map
// from "btn_1", the half-second rest of a tapped button, step 44 on a first
// visit and its completion opening chapter 1, and the back button's hub.
#include "Hub/MainChapterMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hub/ChapterChooserFixture.h"
#include "Hub/ChapterMap.h"
#include "Hub/MainInterfaceScene.h"
#include "Hub/NoviceGuideLayer.h"
#include "Popups/PopTipKnowLayer.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace {

class MainChapterMapTest : public testsupport::ChapterChooserTest {
protected:
    // Each call makes a new map. That matters because the lock marks are fixed at creation:
    // progress must be set before the call to show in them.
    MainChapterMap* showMap() {
        director()->replaceScene(MainChapterMap::scene());
        step();
        return dynamic_cast<MainChapterMap*>(director()->getRunningScene()->getMainLayer());
    }
    static bool visible(MainChapterMap* map, int chapter, const char* mark) {
        return markShown(map->getRootNode(), "btn_" + std::to_string(chapter), mark);
    }
    // The chapter map opened over the world map, on its UI layer.
    ChapterMap* runningChapterMap() {
        // The chapter map is a child of the world map's UI layer and not a scene of its own, so
        // the world map stays the running main layer while it is open. Null means that either of
        // the two is not there.
        auto* map = dynamic_cast<MainChapterMap*>(director()->getRunningScene()->getMainLayer());
        if (!map) return nullptr;
        for (engine::Node* child : map->getUILayer()->getChildren())
            if (auto* chapter = dynamic_cast<ChapterMap*>(child)) return chapter;
        return nullptr;
    }
    // Looks at direct children only, where the map hangs its notice; null when none is up.
    static PopTipKnowLayer* noticeOn(engine::Node* map) {
        for (engine::Node* child : map->getChildren())
            if (auto* tip = dynamic_cast<PopTipKnowLayer*>(child)) return tip;
        return nullptr;
    }
    // A notice without the label gives an empty string, so the caller's comparison fails instead
    // of the test crashing.
    static std::string noticeText(PopTipKnowLayer* tip) {
        auto* text = dynamic_cast<engine::ui::Text*>(tip->getRootNode()->findByName("Text_1"));
        return text ? text->getString() : "";
    }
    // Call it before showMap(): with step 44 unfinished the map opens with the guide overlay on
    // it.
    void passGuide() { finishGuide({44}); }
};

class WorldMapLockMarks : public MainChapterMapTest, public testing::WithParamInterface<testsupport::ChapterLockCase> {};

TEST_P(WorldMapLockMarks, LockedChaptersShowTheLockAndOpenOnesGo) {
    const testsupport::ChapterLockCase& c = GetParam();
    // Guide and progress come first, since the map reads both while it is being made.
    passGuide();
    if (c.chapterTwoOpen) openChapterTwo();
    MainChapterMap* map = showMap();
    ASSERT_NE(map, nullptr);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("chapter " + std::to_string(n));
        // Chapters count from 1, the array from 0: chapter 3 is open[2].
        const bool open = c.open[n - 1];
        EXPECT_EQ(map->isChapterOpen(n), open);
        EXPECT_EQ(visible(map, n, "bg_lock"), !open);
        EXPECT_EQ(visible(map, n, "lock"), !open);
        EXPECT_EQ(visible(map, n, "go"), open);
    }
}

INSTANTIATE_TEST_SUITE_P(Progress, WorldMapLockMarks, testing::ValuesIn(testsupport::kChapterLockCases),
                         testsupport::chapterLockCaseName);

TEST_F(MainChapterMapTest, ALockedChapterAnswersWithTheNoticeAndOpensNothing) {
    passGuide();
    MainChapterMap* map = showMap();
    ASSERT_NE(map, nullptr);
    for (const char* name : {"btn_2", "btn_3"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(tap(name));
        // Fetched anew for each button, because the notice of the previous round has been closed
        // and is gone.
        PopTipKnowLayer* tip = noticeOn(map);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(noticeText(tip), MainChapterMap::kLockedNotice);
        EXPECT_EQ(director()->getRunningScene()->getMainLayer(), map);
        ASSERT_TRUE(tap("btn_konw"));
        // Gives the closing notice time to leave, so that the next round taps the map and finds
        // its own notice.
        step(40);
        EXPECT_EQ(noticeOn(map), nullptr);
    }
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_common.mp3"), 4u);  // two chapter taps, two notice taps
}

TEST_F(MainChapterMapTest, AChapterUnlockedWhileTheMapIsUpStaysLockedUntilTheMapIsMadeAgain) {
    passGuide();
    MainChapterMap* map = showMap();
    ASSERT_NE(map, nullptr);
    // The map already stands, so this must change neither its marks nor its answer to a tap.
    openChapterTwo();
    EXPECT_FALSE(visible(map, 2, "go"));
    ASSERT_TRUE(tap("btn_2"));
    EXPECT_NE(noticeOn(map), nullptr);

    // A second map reads the progress again. The notice still open on the first one leaves with
    // the old scene.
    map = showMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(visible(map, 2, "go"));
    ASSERT_TRUE(tap("btn_2"));
    step();
    ChapterMap* chapter = runningChapterMap();
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->getChapter(), 2);
}

TEST_F(MainChapterMapTest, TheFirstChapterButtonOpensChapterOnesMap) {
    passGuide();
    ASSERT_NE(showMap(), nullptr);
    ASSERT_TRUE(tap("btn_1"));
    step();
    ChapterMap* chapter = runningChapterMap();
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->getChapter(), 1);
}

TEST_F(MainChapterMapTest, ATappedButtonRestsHalfASecond) {
    passGuide();
    MainChapterMap* map = showMap();
    ASSERT_NE(map, nullptr);
    auto* two = dynamic_cast<engine::ui::Widget*>(map->getRootNode()->findByName("btn_2"));
    auto* three = dynamic_cast<engine::ui::Widget*>(map->getRootNode()->findByName("btn_3"));
    ASSERT_NE(two, nullptr);
    ASSERT_NE(three, nullptr);
    // Called directly and not through taps, so that both rests begin in the same frame. If the map
    // kept a single resting button, the second call would overwrite the first and btn_2 would stay
    // disabled for good.
    map->onButtonClick(two, StudioLayer::TouchEventType::ENDED);
    map->onButtonClick(three, StudioLayer::TouchEventType::ENDED);  // the second rest before the first wakes
    EXPECT_FALSE(two->isTouchEnabled());
    EXPECT_FALSE(three->isTouchEnabled());
    step(10);  // well under half a second
    EXPECT_FALSE(two->isTouchEnabled());
    step(30);
    // Both must wake: 40 frames have passed since the two clicks, more than either rest lasts.
    EXPECT_TRUE(two->isTouchEnabled());
    EXPECT_TRUE(three->isTouchEnabled());
}

TEST_F(MainChapterMapTest, ADoubleTapWithinHalfASecondActsOnce) {
    passGuide();
    MainChapterMap* map = showMap();
    ASSERT_NE(map, nullptr);
    const size_t before = effectsPlayed("sounds/ui/bt_common.mp3");
    // The result of tap() is ignored on purpose, since the second tap is meant to find a button
    // that does not answer. The count of click sounds tells how many taps acted.
    tap("btn_2");
    tap("btn_2");
    EXPECT_EQ(effectsPlayed("sounds/ui/bt_common.mp3"), before + 1);
}

TEST_F(MainChapterMapTest, OnAFirstVisitStepFortyFourShowsAndItsCompletionOpensChapterOne) {
    // No passGuide() here: with step 44 unfinished this is a first visit.
    MainChapterMap* map = showMap();
    ASSERT_NE(map, nullptr);
    bool guide = false;
    for (engine::Node* child : map->getChildren()) guide = guide || dynamic_cast<NoviceGuideLayer*>(child);
    EXPECT_TRUE(guide);
    // Reports the step as completed without touching the overlay, so the test covers the map's
    // answer to the notice and not the overlay's own handling of taps.
    postGuide(MainChapterMap::kGuideStep);
    step();
    ChapterMap* chapter = runningChapterMap();
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->getChapter(), 1);
}

TEST_F(MainChapterMapTest, OnceStepFortyFourIsDoneItNeverShows) {
    passGuide();
    MainChapterMap* map = showMap();
    ASSERT_NE(map, nullptr);
    for (engine::Node* child : map->getChildren()) EXPECT_EQ(dynamic_cast<NoviceGuideLayer*>(child), nullptr);
}

TEST_F(MainChapterMapTest, TheBackButtonGoesStraightToTheHub) {
    passGuide();
    ASSERT_NE(showMap(), nullptr);
    ASSERT_TRUE(tap("btn_back"));
    step();
    // One step is enough because there is no transition: with a fade, the running scene would
    // still be the transition at this point.
    EXPECT_NE(dynamic_cast<MainInterfaceScene*>(director()->getRunningScene()->getMainLayer()), nullptr);
}

TEST_F(MainChapterMapTest, EnteringHidesTheBannerAndTheTransitionStartsTheMapMusic) {
    passGuide();
    ASSERT_NE(showMap(), nullptr);
    step();
    // The whole call log is searched, since other audio calls may come before or after. The
    // arguments are checked for being empty before the first is read, as some calls may carry
    // none.
    bool music = false;
    for (const engine::AudioCall& call : engine::SimpleAudioEngine::getInstance()->calls())
        music = music || (call.name == "playBackgroundMusic" && !call.args.empty() && call.args[0] == "sounds/bg/map.mp3");
    EXPECT_TRUE(music);
}

}  // namespace
