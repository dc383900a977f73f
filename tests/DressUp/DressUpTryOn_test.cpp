// The dress-up screen on the shipped layout and tables: how it reads its mode,
// what it builds, trying props and suits on with the clash check, the idle
// animation and the outfit-restoring callbacks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "DressUp/DressUpScreenFixture.h"

namespace {

using dressupscreentest::DressUpScreenTest;

// One opponent, 3001, demanding feature 1007. The equipment field is quoted because its two ids
// are separated by a comma, which would otherwise end the column.
constexpr const char* kOpponents =
    "id,name,pk_vr_level,ornament_limit,pk_ani,level,feature,score_hair,score_cloth,score_ornament,score_shoes,"
    "equipment\r\n3001,0,5,2,idle,1,1007,10,20,30,40,\"101001,104012\"\r\n";

// Shipped clash data: every top lists dresses (102) among its clash kinds,
// every dress lists tops and bottoms, headwear 108001 lists hairs 101011 and
// 101019 among its clash ids.
struct ClashCase {
    const char* what;
    // Put on directly through modelDressUp before the tap. The clash lists of this item decide the
    // outcome.
    int wornFirst;
    // Tapped in the grid while wornFirst is on. Its own clash lists must have no say.
    int tried;
    const char* category;  // where the tried item is listed
    const char* tip;       // "" when worn
};

// GoogleTest finds this overload through the type's namespace and prints the case's description
// instead of its raw bytes.
void PrintTo(const ClashCase& c, std::ostream* os) { *os << c.what; }

class DressUpClash : public DressUpScreenTest, public ::testing::WithParamInterface<ClashCase> {};

// Each case wears one item, taps another in the grid and then checks either a full refusal or a
// full success. Both outcomes cover the outfit, the chosen cell, the dressed key and the history,
// so that a half-applied tap is caught.
TEST_P(DressUpClash, RefusesByTheWornItemsListsOnly) {
    const ClashCase& c = GetParam();
    own(c.wornFirst);
    own(c.tried);
    ASSERT_NE(open(0, 0, true), nullptr);
    // Goes round the grid, so it leaves no entry in the history. The history checked below can
    // therefore hold the tapped item alone.
    screen->modelDressUp(c.wornFirst);
    ASSERT_FALSE(screen->isDressClashed());
    const ClothingRecord before = record();
    choose(c.category);
    // The two items are of different kinds, so the category lists just the tried one and it is
    // certain to be cell 1.
    ASSERT_EQ(listedIds(), std::vector<int>{c.tried});
    ASSERT_TRUE(cellShows(1, "new"));

    screen->onItemClick(screen->getItemGrid(), 1);

    EXPECT_FALSE(cellShows(1, "new")) << "the badge goes even when refused";
    const Prop* tried = PropManager::getInstance()->getPropConfig(c.tried);
    // Tests the first character: the empty tip ends at once and selects the branch for an item
    // that is worn.
    if (*c.tip) {
        EXPECT_TRUE(screen->isDressClashed());
        EXPECT_EQ(tipText(), c.tip);
        // A refusal has to leave the outfit, the grid's choice, the dressed key and the history as
        // they were. Only the badge changes.
        EXPECT_EQ(record(), before);
        EXPECT_FALSE(screen->getItemGrid()->isChoose(1));
        EXPECT_FALSE(dressedKey(c.tried));
        EXPECT_TRUE(screen->getDressHistory().empty());
    } else {
        EXPECT_FALSE(screen->isDressClashed());
        EXPECT_EQ(tipText(), "");
        EXPECT_EQ(worn(tried->getSort()), c.tried);
        EXPECT_TRUE(screen->getItemGrid()->isChoose(1));
        EXPECT_TRUE(dressedKey(c.tried));
        EXPECT_EQ(screen->getDressHistory(), std::vector<int>{c.tried});
    }
}

// The pair 108001 and 101011 appears in both orders. With the headwear on, the hair is refused;
// with the hair on, the headwear is accepted. This shows that the check goes one way, from the
// worn item's lists to the tried id.
INSTANTIATE_TEST_SUITE_P(
    Table, DressUpClash,
    ::testing::Values(ClashCase{"a worn top's clash kinds refuse a dress", 104012, 102001, "dress",
                                "选择的连衣裙和已经穿搭的上装不配哦"},
                      ClashCase{"a worn dress's clash kinds refuse a top", 102001, 104012, "top",
                                "选择的上装和已经穿搭的连衣裙不配哦"},
                      ClashCase{"a worn headwear's clash ids refuse a hair", 108001, 101011, "hair",
                                "选择的发型和已经穿搭的发饰不配哦"},
                      ClashCase{"the tried headwear's own clash ids refuse nothing", 101011, 108001, "headwear",
                                ""},
                      ClashCase{"a hair its headwear does not list is worn", 108001, 101001, "hair", ""}));

TEST_F(DressUpScreenTest, AClashTipIsSkippedWhileAnotherTipShows) {
    own(104012);
    ASSERT_NE(open(0, 0, true), nullptr);
    screen->modelDressUp(104012);
    choose("dress");  // no dress owned: the empty-category tip shows
    ASSERT_EQ(tipText(), DressUpLayer::kEmptyCategoryTip);
    // The top worn above clashes with this dress, so the clash flag is set, yet the tip already on
    // screen keeps its text.
    screen->modelDressUp(102001);
    EXPECT_TRUE(screen->isDressClashed());
    EXPECT_EQ(tipText(), DressUpLayer::kEmptyCategoryTip);
}

TEST_F(DressUpScreenTest, AnIdTheClothesTableLacksIsRefusedWithoutATip) {
    ASSERT_NE(open(0, 0, true), nullptr);
    // Something is worn first, so that the unchanged record below is not merely an empty one
    // staying empty.
    screen->modelDressUp(104012);
    const ClothingRecord before = record();
    screen->modelDressUp(999999);
    // An unknown id sets the same flag as a real clash, so the flag alone does not tell the two
    // apart; the empty tip does.
    EXPECT_TRUE(screen->isDressClashed());
    EXPECT_EQ(record(), before);
    EXPECT_EQ(tipText(), "");
}

TEST_F(DressUpScreenTest, ASecondTapTakesTheItemOffAndTheHistoryGrows) {
    own(104012);
    ASSERT_NE(open(0, 0, true), nullptr);
    choose("top");
    ItemView* grid = screen->getItemGrid();
    screen->onItemClick(grid, 1);
    ASSERT_EQ(worn(SORT_TOP), 104012);
    screen->onItemClick(grid, 1);
    // 0 stands for nothing worn in a kind.
    EXPECT_EQ(worn(SORT_TOP), 0);
    EXPECT_FALSE(screen->isDressClashed());
    // Taking the item off does not reset the grid's own index, so the chosen cell and the worn
    // outfit can differ.
    EXPECT_EQ(grid->getChooseIndexes().at(grid->getCurrentKey()), 1) << "the cell is still the chosen one";
    // Both taps are recorded, the one that takes the item off included, so the same id stands
    // there twice.
    EXPECT_EQ(screen->getDressHistory(), (std::vector<int>{104012, 104012}));
    // The cursor is an index from 0 and points at the newest entry: two entries give 1.
    EXPECT_EQ(screen->getHistoryCursor(), 1);
}

TEST_F(DressUpScreenTest, ASuitStartsFromTheDefaultLookAndRefusesOnlyItsClashingPart) {
    // Dress before top in the part columns: the top clashes with the dress.
    writeTable("suit_config.csv",
               "suit_id,name,name_res,kind_name,kind,gold,diamond,hair,dress,top,bottoms,coat,socks,shoes,bag,"
               "headwear,earrings,necklace,bracelet,makeup,suit_full_res,suit_half_res,suit_kind_res,order,"
               "suit_get,unlock_in_chapter\r\n"
               "5002,3005002,,3100001,1,0,0,,102001,104012,,,,107025,,,,,,,,,,,3,1\r\n");
    for (int id : {102001, 104012, 107025, 101001}) own(id);
    ASSERT_NE(open(0, 0, true), nullptr);
    // The suit has no hair of its own, so this one would still be worn at the end if the suit were
    // laid over the current look.
    screen->modelDressUp(101001);
    choose("suit");
    ASSERT_EQ(listedIds(), std::vector<int>{5002});

    screen->onItemClick(screen->getItemGrid(), 1);

    // The shoes come after the refused top in the row and are still put on, so one clashing part
    // does not stop the rest of the suit.
    EXPECT_EQ(record(), (ClothingRecord{{SORT_DRESS, 102001}, {SORT_SHOES, 107025}}))
        << "the earlier hair is gone, the clashing top refused";
    EXPECT_EQ(tipText(), "选择的上装和已经穿搭的连衣裙不配哦");
    EXPECT_TRUE(screen->getItemGrid()->isChoose(1));
    // Unlike a single item refused in the grid, a refused part of a suit does get its dressed key,
    // as does the suit's own id.
    for (int id : {5002, 102001, 104012, 107025}) EXPECT_TRUE(dressedKey(id)) << id;
    // The history takes the parts in column order, the refused top among them, but not the suit's
    // id 5002.
    EXPECT_EQ(screen->getDressHistory(), (std::vector<int>{102001, 104012, 107025}));
}

TEST_F(DressUpScreenTest, TheIdlePoseIsDrawnAnewUnlessADressOrBagIsWorn) {
    own(104012);
    ASSERT_NE(open(0, 0, true), nullptr);
    // A fixed seed makes the run of draws repeatable, so whether both poses turn up does not vary
    // between runs.
    srand48(7);
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i) {
        // Repeating the same id puts the top on and takes it off by turns, and neither state
        // blocks a new draw.
        screen->modelDressUp(104012);
        drawn.insert(screen->getIdleAnimationName());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"idle_1", "idle_2"}));
    while (screen->getIdleAnimationName() != "idle_2") screen->modelDressUp(104012);
    // The loop above may stop after an odd number of calls with the top still on. Its clash kinds
    // would then refuse the dress and the assertion below would fail.
    if (worn(SORT_TOP)) screen->modelDressUp(104012);  // a dress clashes with the top

    screen->modelDressUp(102001);

    ASSERT_EQ(worn(SORT_DRESS), 102001);
    EXPECT_EQ(screen->getIdleAnimationName(), "idle_2") << "kept while the dress holds the first pose";
    // The remainder is taken first and then doubled, so odd turns add 2 and even turns add 0: i =
    // 3 gives 102003, i = 4 gives 102001.
    for (int i = 0; i < 10; ++i) screen->modelDressUp(102001 + i % 2 * 2);  // 102001 and 102003 by turns
    EXPECT_EQ(screen->getIdleAnimationName(), "idle_2") << "no new draw while a dress is worn";
}

struct ModeCase {
    const char* what;
    // 0 means that the mode does not use the value: a story case has no opponent and a versus case
    // has no stage.
    int stage, pk;
    bool freeStyle;
    DressUpMode mode;
    // The feature's id, or 0 when the mode demands none.
    int feature;
    bool photoButton;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.what; }

class DressUpModes : public DressUpScreenTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DressUpModes, ReadsItsModeAndFeatureFromTheArguments) {
    const ModeCase& c = GetParam();
    // Written for every case, though only the versus case names the opponent, and before open(),
    // because it reloads the managers.
    writeTable("pk_config.csv", kOpponents);
    ASSERT_NE(open(c.stage, c.pk, c.freeStyle), nullptr);
    EXPECT_EQ(screen->getMode(), c.mode);
    // The source depends on the mode: the stage's demand in a story, the opponent's feature column
    // in versus, nothing in free style.
    EXPECT_EQ(screen->getRequiredFeature(), c.feature);
    EXPECT_EQ(node("btn_photo")->isVisible(), c.photoButton);

    engine::Node* holder = screen->getContentLayer()->getChildByName("model");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getOpacity(), 0);
    EXPECT_EQ(holder->getPosition(), engine::Vec2(270, 480));
    ASSERT_EQ(screen->getModel()->getParent(), holder);
    EXPECT_FLOAT_EQ(screen->getModel()->getScale(), 1.2f);
    ASSERT_NE(screen->getCornerButtons(), nullptr);
    EXPECT_EQ(screen->getUILayer()->getChildByTag(100), static_cast<engine::Node*>(screen->getCornerButtons()));
    ASSERT_NE(screen->getBackground(), nullptr);
    EXPECT_EQ(screen->getBackground()->getName(), "dress_bg");
    EXPECT_EQ(AdaptScreenManager::getInstance()->registeredCount(), 1u) << "the sprite \"name\"";
}

INSTANTIATE_TEST_SUITE_P(
    Table, DressUpModes,
    ::testing::Values(ModeCase{"story stage 1 demands pure", 1, 0, false, DressUpMode::Story, 1003, false},
                      ModeCase{"versus takes the opponent's feature", 0, 3001, false, DressUpMode::Versus, 1007,
                               false},
                      ModeCase{"free style demands nothing", 0, 0, true, DressUpMode::FreeStyle, 0, true}));

TEST_F(DressUpScreenTest, FreeStyleOpensInTheSavedFreeStyleOutfit) {
    // The keys are the numbers of the kinds, 101 for hair and 104 for tops. They are seeded before
    // open(), because the outfit is read as the screen comes up.
    engine::UserDefault::getInstance()->seedForTesting({{"101", 101001}, {"104", 104012}});
    ASSERT_NE(open(0, 0, true), nullptr);
    EXPECT_EQ(record(), (ClothingRecord{{SORT_HAIR, 101001}, {SORT_TOP, 104012}}));
}

TEST_F(DressUpScreenTest, OnlyStageThreeGivesItsEarringToAPlayerWithoutOne) {
    const int earring = DressUpLayer::kStage3Prop;
    // Stage 4 goes first, while the count is still 0. After a visit to stage 3 the player would
    // own the earring and this check would say nothing.
    ASSERT_NE(open(4, 0, false), nullptr);
    EXPECT_EQ(PropManager::getInstance()->getPropConfig(earring)->getCounts(), 0);
    ASSERT_NE(open(3, 0, false), nullptr);
    EXPECT_EQ(PropManager::getInstance()->getPropConfig(earring)->getCounts(), 1);
    // The second visit finds one copy already owned, so the count must stay at 1 and not reach 2.
    ASSERT_NE(open(3, 0, false), nullptr);
    EXPECT_EQ(PropManager::getInstance()->getPropConfig(earring)->getCounts(), 1) << "one copy, not one a visit";
}

TEST_F(DressUpScreenTest, TheRestoringCallbacksPutTheSavedOutfitBack) {
    own(104012);
    own(101001);
    ASSERT_NE(open(0, 0, true), nullptr);
    screen->modelDressUp(104012);
    screen->modelDressUp(101001);
    const ClothingRecord saved = record();

    // Made while the manager still holds the outfit, since the clearing that follows leaves
    // nothing there to save.
    std::function<void()> restore = screen->makeRestoreRecordCallback();
    RoleClothingManager::getInstance()->clearAllData();  // as the clothes store's visit does
    restore();
    EXPECT_EQ(record(), saved);

    std::function<void()> redress = screen->makeRedressCallback();
    // This time the model is stripped and not the manager's record, so the two callbacks are tried
    // against different losses. The record has to come out the same in both cases.
    screen->getModel()->resetDress();
    redress();
    EXPECT_EQ(record(), saved);
}

}  // namespace
