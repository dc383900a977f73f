// The dress-up screen's score panel by mode on the shipped layout and tables:
// which panel shows, the running score in the demanded feature, the
// must-wear mark and the title; accessory limits are not applied.
#include <gtest/gtest.h>

#include "DressUp/DressUpScreenFixture.h"

namespace {

using dressupscreentest::DressUpScreenTest;

// Shipped weights: top 104012 is pure 12, grace 48; dress 102024 sweet 45;
// dress 102001 sweet 56. Stage 1 demands pure (1003) and no item; stage 2
// sweet (1004) and dress 102024.
class DressUpScoreTest : public DressUpScreenTest {
protected:
    engine::Node* mustPanel() const { return node("grade_bg"); }
    engine::Node* plainPanel() const { return node("grade_bg2"); }
    std::string title() const { return text(screen->getRootNode(), "Text_2"); }
    // A missing node counts as hidden, so a false result does not prove that the node exists.
    bool shown(engine::Node* parent, const char* name) const {
        engine::Node* found = parent->findByName(name);
        return found && found->isVisible();
    }
};

TEST_F(DressUpScoreTest, AStageWithoutARequiredItemScoresTheOutfitInItsFeature) {
    // Owned before the screen opens. It is the one top given to the player, which makes it cell 1
    // of the category.
    own(104012);
    ASSERT_NE(open(1, 0, false), nullptr);
    EXPECT_TRUE(plainPanel()->isVisible());
    EXPECT_FALSE(mustPanel()->isVisible());
    EXPECT_EQ(text(plainPanel(), "Text"), "0") << "the default look adds nothing";
    EXPECT_EQ(title(), "1-1 " + StoryManager::getInstance()->getSublevelCfgById(1)->getName());

    choose("top");
    screen->onItemClick(screen->getItemGrid(), 1);
    // The stage demands pure, so the top adds its 12 and its grace of 48 is left out.
    EXPECT_EQ(text(plainPanel(), "Text"), "12");
    // The hidden panel's text follows the score as well, so both have to be updated together.
    EXPECT_EQ(text(mustPanel(), "Text"), "12");
    screen->onItemClick(screen->getItemGrid(), 1);
    EXPECT_EQ(text(plainPanel(), "Text"), "0") << "taken off again";
}

TEST_F(DressUpScoreTest, TheMustWearMarkFollowsTheRequiredItemOfItsKind) {
    own(102024);
    // Two owned dresses give the grid two cells, the second being the one that displaces the
    // required item.
    own(102001);
    ASSERT_NE(open(2, 0, false), nullptr);
    EXPECT_EQ(screen->getMustWearPropId(), 102024);
    ASSERT_TRUE(mustPanel()->isVisible());
    EXPECT_FALSE(plainPanel()->isVisible());
    EXPECT_EQ(text(mustPanel(), "txt_must"), PropManager::getInstance()->getPropConfig(102024)->getName());
    EXPECT_FALSE(shown(mustPanel(), "achieve"));
    EXPECT_EQ(text(mustPanel(), "Text"), "0");

    choose("dress");
    // The taps below go by cell number, so this order has to hold: cell 1 is 102024 and cell 2 is
    // 102001.
    ASSERT_EQ(listedIds().front(), 102024) << "the must-wear item lists first";
    screen->onItemClick(screen->getItemGrid(), 1);
    EXPECT_TRUE(shown(mustPanel(), "achieve"));
    // The required item's name and the achieved mark exclude each other: putting the item on swaps
    // them, and replacing it swaps them back.
    EXPECT_FALSE(shown(mustPanel(), "txt_must"));
    EXPECT_EQ(text(mustPanel(), "Text"), "45");

    screen->onItemClick(screen->getItemGrid(), 2);  // another dress in its place
    ASSERT_EQ(worn(SORT_DRESS), 102001);
    EXPECT_FALSE(shown(mustPanel(), "achieve"));
    EXPECT_TRUE(shown(mustPanel(), "txt_must"));
    // The new dress replaces the old one in the sum, so the sweet score goes from 45 to 56 and not
    // to 101.
    EXPECT_EQ(text(mustPanel(), "Text"), "56");
}

TEST_F(DressUpScoreTest, VersusShowsThePlainPanelAndTheChallengeTheme) {
    // Has to come before open(), since writing the table reloads the managers. The row's id 3001
    // is what open() then gets as its opponent.
    writeTable("pk_config.csv",
               "id,name,pk_vr_level,ornament_limit,pk_ani,level,feature,score_hair,score_cloth,score_ornament,"
               "score_shoes,equipment\r\n3001,0,5,1,idle,1,1006,10,20,30,40,101001\r\n");
    ASSERT_NE(open(0, 3001, false), nullptr);
    EXPECT_TRUE(plainPanel()->isVisible());
    EXPECT_FALSE(mustPanel()->isVisible());
    EXPECT_EQ(title(), "挑战主题：帅气");
    // The opponent's equipment, 101001, does not count towards the player's own running score.
    EXPECT_EQ(text(plainPanel(), "Text"), "0");
}

TEST_F(DressUpScoreTest, FreeStyleHasNoPanelAndNoTitle) {
    ASSERT_NE(open(0, 0, true), nullptr);
    // Nothing is demanded in free style, so there is nothing to score. Both nodes still exist in
    // the layout and are only hidden.
    EXPECT_FALSE(node("grade")->isVisible());
    EXPECT_FALSE(node("name")->isVisible());
}

TEST_F(DressUpScoreTest, AnyNumberOfAccessoriesCanBeWorn) {
    // Stage 1 allows 3 accessories; five are worn.
    const std::vector<int> accessories = {108001, 109001, 110001, 111001, 112001};
    // Guards the premise: were the stage's limit five or more, wearing five pieces would prove
    // nothing.
    ASSERT_EQ(StoryManager::getInstance()->getSublevelCfgById(1)->getOrnamentNum(), 3);
    ASSERT_NE(open(1, 0, false), nullptr);
    for (int id : accessories) {
        screen->modelDressUp(id);
        EXPECT_FALSE(screen->isDressClashed()) << id;
    }
    // Checked in a second loop, once all five are on, so that a piece pushed out by a later one
    // would be noticed.
    for (int id : accessories) EXPECT_EQ(worn(PropManager::getInstance()->getPropConfig(id)->getSort()), id);
}

}  // namespace
