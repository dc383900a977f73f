// The versus opponents as the dress-up screen reads them: every column of a
// row, lookups by id, and a later row of an id replacing the earlier one.
#include "PK/PKManager.h"

#include <gtest/gtest.h>

#include "TessoFramework/Localization.h"
#include "platform/files/FileUtils.h"
#include "support/GameFixture.h"

namespace {

// Opponent 3001 twice (the second row wins), 3002 with an empty outfit cell.
class PKManagerTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(fixturePath("pk/"));
        tessoFramework::Localization::getInstance()->resetForTesting();
        PKManager::getInstance()->loadPKConfig();
    }
    void TearDown() override {
        engine::FileUtils::destroyInstance();
        PKManager::getInstance()->loadPKConfig();
        GameTest::TearDown();
    }
};

TEST_F(PKManagerTest, ReadsEveryColumnOfAnOpponentAndALaterRowWins) {
    PKConfig* first = PKManager::getInstance()->getData(3001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPKNpcId(), 3001);
    EXPECT_EQ(first->getName(), "丙");
    EXPECT_EQ(first->getVrLevel(), 13);
    EXPECT_EQ(first->getOrnamentLimit(), 4);
    EXPECT_EQ(first->getLevel(), 1);
    EXPECT_EQ(first->getPKFeature(), 1006);
    EXPECT_EQ(first->getPKNpcScore(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(first->getPKNpcCloth(), std::vector<int>{102001});

    PKConfig* second = PKManager::getInstance()->getData(3002);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getPKFeature(), 1004);
    EXPECT_EQ(second->getOrnamentLimit(), 3);
    EXPECT_EQ(second->getPKNpcScore(), (std::vector<int>{5, 6, 7, 8}));
}

TEST_F(PKManagerTest, AnIdTheTableLacksHasNoOpponent) {
    EXPECT_EQ(PKManager::getInstance()->getData(9999), nullptr);
    EXPECT_EQ(PKManager::getInstance()->getData(0), nullptr);
}

TEST_F(PKManagerTest, AMissingTableLeavesNoOpponents) {
    engine::FileUtils::getInstance()->setResourceRoot(fixturePath("no-such-folder/"));
    PKManager::getInstance()->loadPKConfig();
    EXPECT_EQ(PKManager::getInstance()->getData(3001), nullptr);
}

}  // namespace
