// Fixture for the two chapter choosers (the world map and the chapter
// picker) on the shipped layouts and tables: fresh story progress and guide
// flags, chapter 2 opened on demand, and a lock mark read from a button.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Story/StoryManager.h"
#include "support/ShippedScreenFixture.h"
#include "support/StageAndGuideSteps.h"

namespace testsupport {

// The progress a chooser opens on and the chapters (1 to 3) it shows open.
struct ChapterLockCase {
    const char* name;
    bool chapterTwoOpen;
    std::vector<bool> open;
};

inline const ChapterLockCase kChapterLockCases[] = {
    {"only_chapter_1", false, {true, false, false}},
    {"chapter_2_opened", true, {true, true, false}},
};

inline std::string chapterLockCaseName(const testing::TestParamInfo<ChapterLockCase>& info) {
    return info.param.name;
}

class ChapterChooserTest : public ShippedScreenTest, public StageAndGuideSteps {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        PropManager::getInstance()->loadProps();
        SuitManager::getInstance()->loadSuitConfig();
        StoryManager::getInstance()->resetForTesting();
        NoviceGuideManager::getInstance()->resetForTesting();
    }
    void TearDown() override {
        NoviceGuideManager::getInstance()->resetForTesting();
        StoryManager::getInstance()->resetForTesting();
        ShippedScreenTest::TearDown();
    }
    // Chapter 2 needs stage 13 cleared and suit 201009 collected.
    static void openChapterTwo() {
        clear(13);
        for (int part : SuitManager::getInstance()->getSuit(CHAPTER_2_SUIT)->getSuitPartsID())
            PropManager::getInstance()->getPropConfig(part)->updateCounts(1);
    }
    // Whether the mark in the named button under root shows.
    static bool markShown(engine::Node* root, const std::string& button, const char* mark) {
        engine::Node* holder = root ? root->findByName(button) : nullptr;
        engine::Node* node = holder ? holder->findByName(mark) : nullptr;
        EXPECT_NE(node, nullptr) << button << " holds " << mark;
        return node && node->isVisible();
    }
};

}  // namespace testsupport
