// The dress-up screen's category menus on the shipped layout: the switch
// table timed against the layout's clips, empty categories, list orders and
// the category badges.
#include <gtest/gtest.h>

#include "DressUp/DressUpScreenFixture.h"

namespace {

using dressupscreentest::DressUpScreenTest;

// Shipped suit 5001 (hair 101001, top 104001, bottoms 105001, shoes 107001,
// headwear 108001) and suit 5004 (101004, 104002, 105002, 103001, 107004,
// 111001).
const std::vector<int> kSuit5001 = {101001, 104001, 105001, 107001, 108001};
// The two suits share no part. A suit counts as owned once its parts are, so the tests give the
// player parts and never a suit id.
const std::vector<int> kSuit5004 = {101004, 104002, 105002, 103001, 107004, 111001};
// Stands among the button names in the switch table and means a step back instead of a press.
constexpr const char* kTapBack = "<tap>";

class DressUpMenusTest : public DressUpScreenTest {
protected:
    // Runs one step of the switch table. The comparison is by content, because std::string is
    // compared with the text and not with its address.
    void act(const std::string& what) {
        if (what == kTapBack) screen->menuTapBack();
        else press(what);
    }
    // Joins the names of all levels that report being shown. Two at once would give, for instance,
    // "first_menusecond_menu", which matches no expected value, so the check also proves that the
    // other levels are hidden.
    std::string level() const {
        std::string shown;
        if (screen->isFirstMenuShown()) shown += "first_menu";
        if (screen->isSecondMenuShown()) shown += "second_menu";
        if (screen->isThirdFirstMenuShown()) shown += "third_first_menu";
        if (screen->isThirdSecondMenuShown()) shown += "third_second_menu";
        return shown;
    }
    // Sets the stored flag that the screen reads as "already tried on", for items and suits alike,
    // without dressing the model.
    static void markDressed(int id) {
        engine::UserDefault::getInstance()->setBoolForKey(DressUpLayer::dressedKey(id), true);
    }
    engine::Node* badge(const std::string& button, int tag) const { return node(button)->getChildByTag(tag); }
};

// One menu switch: the steps that lead to the starting level, the action under test, the level it
// must set and the timeline clip it must play.
struct SwitchCase {
    const char* what;
    std::vector<std::string> before;  // each followed by its clip's end
    std::string trigger;
    const char* level;
    const char* clip;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.what; }

class DressUpMenuSwitches : public DressUpMenusTest, public ::testing::WithParamInterface<SwitchCase> {};

// The level must change within the press itself, while the animation goes on until the clip ends.
// Owning suit 5001 and an earring gives the suit, top and earrings lists something to show, since
// an empty kind would not open.
TEST_P(DressUpMenuSwitches, SetTheLevelAtOnceAndAnimateUntilTheClipsLastFrame) {
    const SwitchCase& c = GetParam();
    for (int id : kSuit5001) own(id);
    own(109001);
    ASSERT_NE(open(0, 0, true), nullptr);
    ASSERT_EQ(level(), "first_menu");
    for (const std::string& step : c.before) {
        act(step);
        // 0.6 seconds outlasts every menu clip, as another test here holds them to at most half a
        // second.
        run(0.6f);
    }
    act(c.trigger);
    EXPECT_EQ(level(), c.level);
    ASSERT_TRUE(screen->isMenuAnimating());
    const engine::TimelineClip* clip = screen->getTimeline()->getData().findClip(c.clip);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(screen->getTimeline()->getStartFrame(), clip->start);
    EXPECT_EQ(screen->getTimeline()->getEndFrame(), clip->end);
    int frames = 0;
    // The limit ends the loop if the animation never stops, and the count below then fails.
    while (screen->isMenuAnimating() && frames < 120) {
        step();
        ++frames;
    }
    // Each step advances the clip by one frame, so a clip from frame 10 to 34 would need 24 steps.
    EXPECT_EQ(frames, clip->end - clip->start) << "animating until the last frame, not longer";
}

// The last three rows are the way back from each of the deeper levels. An accessory list returns
// to the accessories and not to the first menu, so it needs two steps before the trigger.
INSTANTIATE_TEST_SUITE_P(
    Table, DressUpMenuSwitches,
    ::testing::Values(
        SwitchCase{"a clothing kind opens its list", {}, "top", "third_first_menu", "all_types_out"},
        SwitchCase{"the suit tab opens its list", {}, "suit", "third_first_menu", "all_types_out"},
        SwitchCase{"ornaments opens the accessories", {}, "ornaments", "second_menu", "all_ornaments_in"},
        SwitchCase{"an accessory opens its list", {"ornaments"}, "earrings", "third_second_menu", "ornaments_in"},
        SwitchCase{"a tap on a clothing list", {"top"}, kTapBack, "first_menu", "all_types_in"},
        SwitchCase{"a tap on the accessories", {"ornaments"}, kTapBack, "first_menu", "all_ornaments_out"},
        SwitchCase{"a tap on an accessory list", {"ornaments", "earrings"}, kTapBack, "second_menu",
                   "ornaments_out"}));

// The frame counts in the switch test tell the clips apart only if no two are equally long. The
// set drops duplicates, so eight names must leave eight lengths.
TEST_F(DressUpMenusTest, EveryMenuClipHasALengthOfItsOwn) {
    ASSERT_NE(open(0, 0, true, false), nullptr);
    std::set<int> lengths;
    for (const char* name : {"in", "dress_in", "all_types_in", "all_types_out", "all_ornaments_in",
                             "all_ornaments_out", "ornaments_in", "ornaments_out"}) {
        const engine::TimelineClip* clip = screen->getTimeline()->getData().findClip(name);
        ASSERT_NE(clip, nullptr) << name;
        const float seconds = (clip->end - clip->start) / screen->getTimeline()->getFrameRate();
        EXPECT_GE(seconds, 0.3f) << name;
        EXPECT_LE(seconds, 0.5f) << name;
        lengths.insert(clip->end - clip->start);
    }
    EXPECT_EQ(lengths.size(), 8u);
}

TEST_F(DressUpMenusTest, ATapDuringAClipOrOnTheFirstMenuDoesNothing) {
    own(104012);
    ASSERT_NE(open(0, 0, true), nullptr);
    // There is no level above the first menu, so neither the level nor the animation may change.
    screen->menuTapBack();
    EXPECT_EQ(level(), "first_menu");
    EXPECT_FALSE(screen->isMenuAnimating());
    press("top");
    screen->menuTapBack();
    EXPECT_EQ(level(), "third_first_menu") << "the tap came during the clip";
    run(0.6f);
    screen->menuTapBack();
    EXPECT_EQ(level(), "first_menu");
}

TEST_F(DressUpMenusTest, AnEmptyCategoryTipsAndKeepsTheMenuAndTheGrid) {
    own(104012);
    ASSERT_NE(open(0, 0, true), nullptr);
    choose("top");
    screen->menuTapBack();
    run(0.6f);
    // The grid still holds the tops from the earlier visit. Its key is noted so the refused press
    // can be shown to have left that list in place.
    const std::string key = screen->getItemGrid()->getCurrentKey();

    press("dress");

    EXPECT_EQ(tipText(), "你还没有获得这类物品哦");
    EXPECT_EQ(level(), "first_menu");
    EXPECT_FALSE(screen->isMenuAnimating());
    EXPECT_EQ(screen->getItemGrid()->getCurrentKey(), key);
    EXPECT_NE(cell(1), nullptr);
}

// Both modes are opened with the same two items marked as tried on, so the difference in order
// comes from the mode alone.
TEST_F(DressUpMenusTest, StoryListsNewItemsFirstAndFreeStyleByRarityOnly) {
    for (int id : {104012, 104005, 104001, 104009}) own(id);
    PropList byFeature;
    PropManager::getInstance()->getOwnedPropsByAttribute(byFeature, SORT_TOP, FEATURE_PURE);
    std::vector<int> attributeOrder;
    for (Prop* prop : byFeature) attributeOrder.push_back(prop->getId());
    // Guards the indexing below, which needs all four tops to be present.
    ASSERT_EQ(attributeOrder.size(), 4u);
    // With positions 0 and 2 tried on, the story list must read 1, 3, 0, 2: new items move ahead,
    // and within each group the order by attribute stays.
    markDressed(attributeOrder[0]);
    markDressed(attributeOrder[2]);

    ASSERT_NE(open(1, 0, false), nullptr);  // stage 1 demands pure
    choose("top");
    EXPECT_EQ(listedIds(),
              (std::vector<int>{attributeOrder[1], attributeOrder[3], attributeOrder[0], attributeOrder[2]}));

    PropList byRarity;
    PropManager::getInstance()->getOwnedSortPropsByRarity(byRarity, SORT_TOP);
    std::vector<int> rarityOrder;
    for (Prop* prop : byRarity) rarityOrder.push_back(prop->getId());
    ASSERT_NE(open(0, 0, true), nullptr);
    choose("top");
    EXPECT_EQ(listedIds(), rarityOrder) << "tried-on items keep their places";
}

// Each mode has its own base order, fetched here with matching arguments. The suit that comes
// first in it is marked as tried on, so the new one has to overtake it; otherwise the list would
// look the same without the rule.
TEST_F(DressUpMenusTest, SuitListsPutNewSuitsFirstInEveryMode) {
    for (const std::vector<int>* parts : {&kSuit5001, &kSuit5004})
        for (int id : *parts) own(id);
    for (bool freeStyle : {false, true}) {
        SuitList owned;
        if (freeStyle) SuitManager::getInstance()->getOwnedSuit(owned, false, FEATURE_NONE, true);
        else SuitManager::getInstance()->getOwnedSuit(owned, true, FEATURE_PURE, false);
        ASSERT_EQ(owned.size(), 2u);
        // Cleared explicitly because the round before may have marked this very suit, if the two
        // modes order them differently.
        engine::UserDefault::getInstance()->setBoolForKey(DressUpLayer::dressedKey(owned.at(1)->getId()), false);
        markDressed(owned.at(0)->getId());
        ASSERT_NE(open(freeStyle ? 0 : 1, 0, freeStyle), nullptr);
        choose("suit");
        EXPECT_EQ(listedIds(), (std::vector<int>{owned.at(1)->getId(), owned.at(0)->getId()}))
            << (freeStyle ? "free style" : "story");
    }
}

// The ornaments button stands for all accessories, so a new necklace badges both the necklace
// button and ornaments.
TEST_F(DressUpMenusTest, NewBadgesMarkTheKindsWithItemsNotYetTriedOn) {
    own(104012);
    own(110001);
    ASSERT_NE(open(0, 0, true), nullptr);
    engine::Node* top = badge("top", DressUpLayer::kNewBadgeTag);
    ASSERT_NE(top, nullptr);
    EXPECT_FLOAT_EQ(top->getScale(), 0.8f);
    EXPECT_EQ(top->getPosition(), engine::Vec2(0, node("top")->getContentSize().height * 0.5f));
    EXPECT_NE(badge("necklace", DressUpLayer::kNewBadgeTag), nullptr);
    EXPECT_NE(badge("ornaments", DressUpLayer::kNewBadgeTag), nullptr) << "an accessory is new";
    for (const char* none : {"dress", "hair", "earrings"})
        EXPECT_EQ(badge(none, DressUpLayer::kNewBadgeTag), nullptr) << none;

    choose("top");
    screen->onItemClick(screen->getItemGrid(), 1);
    // The badges are worked out afresh by this call. The top has lost its only new item, while the
    // necklace still keeps ornaments marked.
    screen->addNewTag();
    EXPECT_EQ(badge("top", DressUpLayer::kNewBadgeTag), nullptr) << "tried on: no longer new";
    EXPECT_NE(badge("ornaments", DressUpLayer::kNewBadgeTag), nullptr);
}

// The buttons listed in badged are the complete expectation: a mark on any other button is an
// error.
struct MustWearCase {
    const char* what;
    int mustWear;
    bool owned;
    std::vector<std::string> badged;
};

void PrintTo(const MustWearCase& c, std::ostream* os) { *os << c.what; }

class DressUpMustWearBadges : public DressUpMenusTest, public ::testing::WithParamInterface<MustWearCase> {};

TEST_P(DressUpMustWearBadges, MarkTheRequiredItemsButtonsAndNeverBothBadges) {
    const MustWearCase& c = GetParam();
    // Replaces the stage table with a single row for stage 1 whose must_dress column holds the
    // case's item. It has to be written before the screen opens and reads the stage's demand.
    writeTable("chapter_config.csv",
               "chapter_id,chapter,chapter_name_id,desc_id,appraise_id,reward_config_id,level_required,act_id,exp,"
               "tips,must_dress,ornament_limit,type,bgm\r\n1,1,4100001,4110001,1,1001,1,act_1.csv,12,,"
               + std::to_string(c.mustWear) + ",3,1,\r\n");
    if (c.owned) own(c.mustWear);
    ASSERT_NE(open(1, 0, false), nullptr);
    // Goes through all the category buttons, so a badge on a wrong one fails as surely as a
    // missing one.
    for (const char* name : {"hair", "dress", "bottom", "top", "coat", "socks", "shoes", "ornaments", "headwear",
                             "necklace", "bracelet", "earrings", "bag", "makeup"}) {
        const bool expected = std::find(c.badged.begin(), c.badged.end(), name) != c.badged.end();
        engine::Node* mark = badge(name, DressUpLayer::kMustWearBadgeTag);
        EXPECT_EQ(mark != nullptr, expected) << name;
        if (!mark) continue;
        // The item is owned but was never tried on, so it would earn the new badge too; the
        // must-wear badge has to take its place.
        EXPECT_EQ(badge(name, DressUpLayer::kNewBadgeTag), nullptr) << name << " is new but must be worn";
        // This badge sits 20 units in from the button's left edge at half its height, whereas the
        // new badge sits on the edge itself.
        EXPECT_EQ(mark->getPosition(), engine::Vec2(20, node(name)->getContentSize().height * 0.5f));
    }
}

// Bottoms 105001 appears twice, owned and not owned, to show that ownership alone decides whether
// the mark appears.
INSTANTIATE_TEST_SUITE_P(
    Table, DressUpMustWearBadges,
    ::testing::Values(MustWearCase{"bottoms badge the button named bottom", 105001, true, {"bottom"}},
                      MustWearCase{"an accessory badges its button and ornaments", 110001, true,
                                   {"necklace", "ornaments"}},
                      MustWearCase{"nothing while the item is not owned", 105001, false, {}}));

}  // namespace
