// The result screen with the stand-in Java side: a better pass reaches the
// analytics as "Get_Level" with the stage (after "First_Pass" on the first
// clearance); a pass that is not better and a fail send nothing of their own.
#include <gtest/gtest.h>

#include "DressUp/DressUpScreenFixture.h"
#include "Hub/NoviceGuideManager.h"
#include "Story/MissionResultView.h"
#include "support/AnalyticsFixture.h"

namespace {

using jvmtest::Events;

class ResultLevelEventTest : public jvmtest::WithAnalytics<dressupscreentest::DressUpScreenTest> {
protected:
    void SetUp() override {
        WithAnalytics::SetUp();
        if (HasFatalFailure()) return;
        NoviceGuideManager::getInstance()->setFinishGuide(11, true);
    }
    // Top, bottoms and three accessories: stage 1 passes with two stars.
    static void dressToPass() {
        for (int id : {104012, 105001, 108015, 111002, 113004})
            RoleClothingManager::getInstance()->holdClothing(static_cast<SORT>(id / 1000), id);
    }
    static std::vector<std::string> names(const Events& all) {
        std::vector<std::string> out;
        for (const std::vector<std::string>& event : all)
            if (event.size() >= 2 && (event[0] == "Get_Level" || event[0] == "First_Pass"))
                out.push_back(event[0] + ":" + event[1]);
        return out;
    }
    void play() { ASSERT_NE(MissionResultView::show(director()->getRunningScene(), 1, false), nullptr); }
};

TEST_F(ResultLevelEventTest, OnlyABetterPassSendsGetLevel) {
    dressToPass();
    play();
    const int grade = StoryManager::getInstance()->getChapterCompleteDetail(1)->getGrade();
    EXPECT_EQ(names(events()),
              (std::vector<std::string>{"First_Pass:1_0_" + std::to_string(grade) + "_A", "Get_Level:1"}));
    play();  // the same total: not better
    RoleClothingManager::getInstance()->clearAllData();
    play();  // a fail
    EXPECT_EQ(names(events()).size(), 2u);
}

}  // namespace
