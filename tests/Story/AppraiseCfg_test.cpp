// Appraisal rows: every column lands in its field and the background gets its folder.
#include <gtest/gtest.h>

#include "Story/StoryTablesFixture.h"

namespace {

using testsupport::StoryTablesTest;

class AppraiseCfgTest : public StoryTablesTest {};

TEST_F(AppraiseCfgTest, EveryColumnOfARowIsRead) {
    const AppraiseCfg* row = story()->getAppraiseCfg(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getChapterId(), 1);
    EXPECT_EQ(row->getAppriseId(), 11);
    EXPECT_EQ(row->getRequireFeature(), FEATURE_PURE);
    EXPECT_EQ(row->getDifficulty(), 1);
    EXPECT_EQ(row->getScoreOneStar(), 50);
    EXPECT_EQ(row->getScoreTwoStar(), 100);
    EXPECT_EQ(row->getScoreThreeStar(), 150);
    EXPECT_EQ(row->getBgPath(), "bg/b1.png");
    EXPECT_EQ(row->getShareWordsId(), 700201);
    EXPECT_EQ(story()->getAppraiseCfg(2), nullptr);  // a story-only stage has none
}

}  // namespace
