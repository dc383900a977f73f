/*
 * Tests the draw on small tables of known content, from the roll that picks a rarity to the
 * tickets, prop counts, mission reports and settings file that a paid draw changes. A draw first
 * needs something to give and enough tickets; if either is lacking, nothing may be taken or
 * reported. The odds are checked by statistics over many seeded picks, which call the picking
 * methods directly and so need no tickets. Tests that need certain props write their own table
 * before they create the draw.
 */
#include "WishCards/WishCardDraw.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "Items/CurrencyStores.h"
#include "WishTablesFixture.h"
#include "platform/events/NotificationCenter.h"
#include "platform/storage/UserDefault.h"
#include "support/SettingsOnDisk.h"

namespace {

using wishtest::WishTablesTest;
using Ids = std::vector<int>;

class WishCardDrawTest : public WishTablesTest {
protected:
    void SetUp() override {
        WishTablesTest::SetUp();
        // A fixed seed makes every run draw the same sequence, so the statistical bounds and the
        // checks on which props turned up cannot fail by chance from run to run.
        srand48(54);
    }
    static void setTickets(bool diamond, int n) {
        if (diamond)
            DiamondReel::getInstance()->setDiamondReel(n);
        else
            GoldReel::getInstance()->setGoldReel(n);
    }
    // Chi-square of `draws` seeded draws against the odds of each prop id.
    static double chiSquare(bool diamond, int draws, const std::map<int, double>& odds) {
        WishCardDraw draw(diamond);
        std::map<int, int> seen;
        for (int i = 0; i < draws; ++i) {
            Prop* prop = draw.pickByRoll(draw.getRarityByChance());
            // 1e9 lies far above every bound used here, so a pick without a prop fails the test.
            if (!prop) return 1e9;
            ++seen[prop->getId()];
        }
        double chi = 0;
        for (const auto& [id, p] : odds) {
            const double expected = p * draws;
            // Each prop adds its squared deviation divided by the expected count: with 1000
            // expected and 1040 seen that is 1600 / 1000 = 1.6. A prop that never came up reads as
            // 0 and adds its full expected count.
            chi += (seen[id] - expected) * (seen[id] - expected) / expected;
            // Removes the ids that have odds, so whatever is left in the map was drawn without
            // being expected.
            seen.erase(id);
        }
        return seen.empty() ? chi : 1e9;  // a prop without odds was drawn
    }
};

// Rolls run from 1 to 1000, with the rarest band first. The gold weights 10, 90, 300 and 600
// therefore end at 10, 100, 400 and 1000, and the diamond weights 50, 270 and 680 at 50, 320 and
// 1000. Both edges of each band are tried.
TEST_F(WishCardDrawTest, RollBoundsGiveTheirRarities) {
    struct Case {
        bool diamond;
        int roll;
        Rarity rarity;
    };
    const Case cases[] = {
        {false, 1, RARITY_STAR},       {false, 10, RARITY_STAR},      {false, 11, RARITY_VERY_RARE},
        {false, 100, RARITY_VERY_RARE}, {false, 101, RARITY_RARE},    {false, 400, RARITY_RARE},
        {false, 401, RARITY_COMMON},    {false, 1000, RARITY_COMMON}, {true, 1, RARITY_STAR},
        {true, 50, RARITY_STAR},        {true, 51, RARITY_VERY_RARE}, {true, 320, RARITY_VERY_RARE},
        {true, 321, RARITY_RARE},       {true, 1000, RARITY_RARE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WishCardDraw::rarityForRoll(CardFace::of(c.diamond), c.roll), c.rarity)
            << (c.diamond ? "diamond " : "gold ") << c.roll;
}

TEST_F(WishCardDrawTest, SeededDrawsFollowEachPropsOdds) {
    // weight / 1000 x copies / size of the prop's list; 18.47 is chi-square's
    // 0.1 % bound for four degrees of freedom.
    const std::map<int, double> gold = {
        {1001, 0.6 / 3}, {1002, 0.6 * 2 / 3}, {1003, 0.3}, {1004, 0.09}, {1005, 0.01}};
    // 2003 stands twice in its list but is alone there, so it keeps the whole 0.05.
    const std::map<int, double> diamond = {
        {2001, 0.68 / 2}, {2004, 0.68 / 2}, {2002, 0.27 / 2}, {2005, 0.27 / 2}, {2003, 0.05}};
    EXPECT_LT(chiSquare(false, 100000, gold), 18.47);
    EXPECT_LT(chiSquare(true, 100000, diamond), 18.47);
}

TEST_F(WishCardDrawTest, RollOnAnEmptyRarityIsMadeAgainAmongFilledOnesInProportion) {
    // Gold face with rarities 2 (weight 300) and 4 (weight 10) only.
    writeWishTable({"1,1003,0,1", "2,1005,0,1"});
    // The two weights add up to 310, so 31000 draws should give about 30000 times 1003 and 1000
    // times 1005.
    EXPECT_LT(chiSquare(false, 31000, {{1003, 300.0 / 310}, {1005, 10.0 / 310}}), 10.83);  // one degree
    WishCardDraw draw(false);
    EXPECT_EQ(draw.getPropByRarity(RARITY_COMMON), nullptr);
    // A rarity outside 1 to 4 is answered like an empty one, with no prop.
    EXPECT_EQ(draw.getPropByRarity(static_cast<Rarity>(5)), nullptr);
}

TEST_F(WishCardDrawTest, FaceWithNothingToGiveRefusesBeforeTakingAnything) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        bool diamond;
    };
    const Case cases[] = {
        {"no cards", {}, false},
        {"only an unknown prop", {"1,9999,0,1"}, false},
        // The diamond face never rolls rarity 1: suit 804 has parts of rarity 1 only.
        {"diamond face of rarity 1 only", {"1,1001,804,2", "2,1002,804,2"}, true},
    };
    for (const Case& c : cases) {
        writeWishTable(c.rows);
        // 20 tickets would pay for both draws, so a refusal can only come from the pool.
        setTickets(c.diamond, 20);
        reports().clear();
        WishCardDraw draw(c.diamond);
        WishCardDraw::Result one = draw.wishCardOne();
        WishCardDraw::Result ten = draw.wishCardTen();
        EXPECT_FALSE(one.drawn) << c.what;
        EXPECT_FALSE(ten.drawn) << c.what;
        // A missing number of 0 together with drawn == false tells an empty pool from a lack of
        // tickets, which would otherwise lead to an offer to convert.
        EXPECT_EQ(one.missingTickets + ten.missingTickets, 0) << c.what;
        EXPECT_EQ(CardFace::of(c.diamond).tickets(), 20) << c.what;
        EXPECT_TRUE(reports().all.empty()) << c.what;
    }
}

// The missing number is the price of the draw less the tickets held: 10 - 9 = 1. On a refusal the
// balance stays as it was, and no props are returned.
TEST_F(WishCardDrawTest, TooFewTicketsTakeNothingAndNameTheMissingNumber) {
    struct Case {
        bool diamond;
        int tickets;
        bool ten;
        bool drawn;
        int missing;
        int left;
    };
    const Case cases[] = {
        {true, 1, false, true, 0, 0},  {false, 1, false, true, 0, 0},  {true, 0, false, false, 1, 0},
        {true, 9, true, false, 1, 9},  {false, 9, true, false, 1, 9},  {true, 0, true, false, 10, 0},
        {false, 0, true, false, 10, 0}, {false, 10, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        setTickets(c.diamond, c.tickets);
        reports().clear();
        WishCardDraw draw(c.diamond);
        WishCardDraw::Result result = c.ten ? draw.wishCardTen() : draw.wishCardOne();
        const CardFace& face = CardFace::of(c.diamond);
        SCOPED_TRACE(std::string(face.ticketName) + " " + std::to_string(c.tickets) + (c.ten ? " ten" : " one"));
        EXPECT_EQ(result.drawn, c.drawn);
        EXPECT_EQ(result.missingTickets, c.missing);
        EXPECT_EQ(face.tickets(), c.left);
        EXPECT_EQ(result.props.size(), c.drawn ? (c.ten ? 10u : 1u) : 0u);
        if (!c.drawn) {
            EXPECT_TRUE(reports().all.empty());
        }
    }
}

TEST_F(WishCardDrawTest, SingleDrawGrantsItsPropOwnedOrNot) {
    // With one prop in the table every draw must give 1004. The second draw raises its count to 2,
    // whereas a ten draw leaves owned props alone.
    writeWishTable({"1,1004,0,1"});
    setTickets(false, 2);
    WishCardDraw draw(false);
    ASSERT_TRUE(draw.wishCardOne().drawn);
    EXPECT_EQ(prop(1004)->getCounts(), 1);
    ASSERT_TRUE(draw.wishCardOne().drawn);
    EXPECT_EQ(prop(1004)->getCounts(), 2);
}

TEST_F(WishCardDrawTest, TenDrawGrantsEachNewPropOnceAndMarksItsFirstCard) {
    // Every pick gives 1001 or 1003 (1003 owned already).
    writeWishTable({"1,1001,0,1", "2,1003,0,1"});
    prop(1003)->updateCounts(1);
    setTickets(false, 10);
    WishCardDraw::Result result = WishCardDraw(false).wishCardTen();
    ASSERT_TRUE(result.drawn);
    EXPECT_EQ(prop(1001)->getCounts(), 1);
    EXPECT_EQ(prop(1003)->getCounts(), 1);
    int firstNew = 0;
    bool seen1001 = false;
    for (size_t i = 0; i < 10; ++i) {
        const int id = result.props.items()[i]->getId();
        // Compared before seen1001 is updated, so the first 1001 is expected to be marked and its
        // repeats are not.
        EXPECT_EQ(result.firstNew[i], id == 1001 && !seen1001) << i;
        if (id == 1001) seen1001 = true;
        firstNew += result.firstNew[i];
    }
    EXPECT_EQ(firstNew, seen1001 ? 1 : 0);
    // Without a single 1001 among the ten cards the checks above would prove nothing about new
    // props.
    EXPECT_TRUE(seen1001);

    // Ten props owned already: no count changes.
    setTickets(false, 10);
    result = WishCardDraw(false).wishCardTen();
    EXPECT_EQ(prop(1001)->getCounts(), 1);
    EXPECT_EQ(prop(1003)->getCounts(), 1);
    for (bool mark : result.firstNew) EXPECT_FALSE(mark);
}

// A single draw of the highest rarity sends no report for condition 5, while a ten draw sends one
// even when its amount is 0. Conditions 4 and 23 both receive the number of cards drawn.
TEST_F(WishCardDrawTest, ReportsCountDrawsAndPropsNotOfTheHighestRarity) {
    struct Case {
        const char* what;
        std::string row;
        bool ten;
        std::vector<int> notStar;  // amounts of condition 5
    };
    const Case cases[] = {
        {"single of rarity 3", "1,1004,0,1", false, {1}},
        {"single of rarity 4", "1,1005,0,1", false, {}},
        {"ten of rarity 4", "1,1005,0,1", true, {0}},
        {"ten of rarity 1", "1,1001,0,1", true, {10}},
    };
    for (const Case& c : cases) {
        writeWishTable({c.row});
        setTickets(false, 10);
        // Reports pile up across the cases, and amountsOf() is compared with the full list for one
        // draw.
        reports().clear();
        const int n = c.ten ? 10 : 1;
        WishCardDraw draw(false);
        ASSERT_TRUE((c.ten ? draw.wishCardTen() : draw.wishCardOne()).drawn) << c.what;
        EXPECT_EQ(reports().amountsOf(4), std::vector<int>{n}) << c.what;
        EXPECT_EQ(reports().amountsOf(23), std::vector<int>{n}) << c.what;
        EXPECT_EQ(reports().amountsOf(5), c.notStar) << c.what;
    }
}

TEST_F(WishCardDrawTest, TenDrawReachesTheFileInOneCommit) {
    writeWishTable({"1,1001,0,1", "2,1004,0,1"});
    setTickets(false, 12);
    // The 12 tickets must be in the file before the snapshot, or their own write could be mistaken
    // for a part of the draw.
    engine::UserDefault::getInstance()->flush();
    const auto before = testsupport::settingsOnDisk();
    std::vector<std::map<std::string, std::string>> atNotice;
    struct Watcher : engine::Ref {} watcher;
    // Called when the draw changes the ticket balance, which is before the commit; the snapshot
    // taken there must still equal the earlier one.
    engine::NotificationCenter::getInstance()->addObserver(
        &watcher, [&](engine::Ref*) { atNotice.push_back(testsupport::settingsOnDisk()); }, GOLD_REEL_NOTI);
    ASSERT_TRUE(WishCardDraw(false).wishCardTen().drawn);
    engine::NotificationCenter::getInstance()->removeAllObservers(&watcher);

    ASSERT_EQ(atNotice.size(), 1u);
    EXPECT_EQ(atNotice[0], before);  // nothing reached the file while the draw was paid
    auto after = testsupport::settingsOnDisk();
    EXPECT_EQ(after[KEY_GOLD_REEL], "2");
    EXPECT_EQ(after["1001"], std::to_string(prop(1001)->getCounts()));
    EXPECT_EQ(after["1004"], std::to_string(prop(1004)->getCounts()));
    // Each new prop is granted once, so a sum of 2 needs both props among the ten cards. 1001 is
    // much more frequent than 1004, so this rests on the seed: another one, or an extra random
    // call before the draw, may give ten times 1001.
    EXPECT_EQ(prop(1001)->getCounts() + prop(1004)->getCounts(), 2);
}

}  // namespace
