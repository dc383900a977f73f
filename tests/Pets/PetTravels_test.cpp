// Travels on the virtual wall clock: the last second of a travel and the
// question that ends it, whatever the device zone; idle pets untouched; the
// recall price; a clock set back; the level a travel started at; and the gift
// drawn once per travel when it is collected.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "Items/CurrencyStores.h"
#include "Pets/PetTablesFixture.h"

namespace {

using testsupport::PetTablesTest;

// Times are seconds after 10:00:00, and a travel whose time is up is ended by the first question
// that checks it. The order of calls therefore matters: such a question stores the end and leaves
// a gift, which has to be taken off before another travel is checked.
class PetTravelsTest : public PetTablesTest {
protected:
    // The dog at `level` (1: 30 minutes, recall 6; 2: 60 minutes, recall 10), sent off at 10:00:00.
    void dogTravelsAt(int level) {
        unlockAt(703, level);
        // startTravel stores the current clock as the start, so the clock must be back at 10:00:00
        // first.
        clockAt(0);
        pets()->startTravel(703);
    }
    static bool hasGift() { return pets()->travelComebackWithGift(703); }
    static std::string startKey() { return settings()->getStringForKey(petKey(KEY_PET_TRAVEL_START_TIME_PRE, 703)); }
};

// Each question gets a fresh travel, because only the first one asked after the last second ends
// it. isPetStartTravel still answers true at 1800 seconds, since it doesn't end anything, so
// q.ask() is the call that does. The stored start is the same UTC second in each zone.
TEST_F(PetTravelsTest, AThirtyMinuteTravelEndsAtTheFirstQuestionAfterItsLastSecond) {
    struct Question {
        const char* name;
        std::function<int64_t()> ask;
        int64_t answerAtEnd;
    };
    const Question questions[] = {
        {"time left", [] { return pets()->getPetComeBackNeedTime(703); }, 0},
        {"travelling", [] { return static_cast<int64_t>(pets()->isPetTraveling(703)); }, 0},
        {"ended", [] { return static_cast<int64_t>(pets()->isPetEndTravel(703)); }, 1},
    };
    for (int zone : {0, 8 * 3600, -10 * 3600}) {
        engine::wallclock::setTimeZoneOffsetSeconds(zone);
        for (const Question& q : questions) {
            SCOPED_TRACE(std::string(q.name) + " in zone " + std::to_string(zone));
            dogTravelsAt(1);
            EXPECT_EQ(startKey(), std::to_string(kTen));
            clockAt(30 * 60 - 1);
            EXPECT_EQ(pets()->getPetComeBackNeedTime(703), 1);
            EXPECT_TRUE(pets()->isPetTraveling(703));
            EXPECT_TRUE(pets()->canQuickEndTravel(703));
            EXPECT_EQ(pets()->getPetAlreadyTravelTime(703), 30 * 60 - 1);
            EXPECT_FALSE(hasGift());

            clockAt(30 * 60);
            EXPECT_TRUE(pets()->isPetStartTravel(703));
            EXPECT_EQ(q.ask(), q.answerAtEnd);
            EXPECT_FALSE(pets()->isPetStartTravel(703));
            EXPECT_TRUE(hasGift());
            EXPECT_EQ(startKey(), "0");
            EXPECT_FALSE(pets()->isPetTraveling(703));
            EXPECT_FALSE(pets()->canQuickEndTravel(703));
            // Takes the gift off, so the next round can begin with none waiting.
            pets()->setGetTravelGift(703);
        }
    }
}

TEST_F(PetTravelsTest, QuestionsAboutAnIdlePetWriteNothing) {
    unlockAt(703, 1);
    // Counted after unlockAt, which flushes by itself.
    const int flushes = settings()->flushCount();
    EXPECT_FALSE(pets()->isPetTraveling(703));
    EXPECT_TRUE(pets()->isPetEndTravel(703));
    EXPECT_FALSE(pets()->canQuickEndTravel(703));
    EXPECT_LT(pets()->getPetComeBackNeedTime(703), 0);
    EXPECT_EQ(pets()->quickEndTravelNeedDiamond(703), 0);
    pets()->endTravel(703);
    EXPECT_EQ(settings()->flushCount(), flushes);
    for (const char* prefix : {KEY_PET_TRAVELING_PRE, KEY_PET_TRAVEL_WITH_GIFT_PRE, KEY_PET_TRAVEL_START_TIME_PRE})
        EXPECT_FALSE(settings()->hasKey(petKey(prefix, 703))) << prefix;
}

// The full price at level 2 is 10 for 3600 seconds. With 600 left, 10 × 600 / 3600 = 1.67 gives 2,
// and one second still costs 1. At the end, asking the price ends the travel and answers 0.
TEST_F(PetTravelsTest, TheRecallPriceIsTheShareOfTimeLeftRoundedUp) {
    const struct {
        int64_t elapsed;
        int price;
    } cases[] = {{0, 10}, {30 * 60, 5}, {50 * 60, 2}, {60 * 60 - 1, 1}, {60 * 60, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed);
        dogTravelsAt(2);
        clockAt(c.elapsed);
        EXPECT_EQ(pets()->quickEndTravelNeedDiamond(703), c.price);
        pets()->endTravel(703);
        pets()->setGetTravelGift(703);
    }
}

TEST_F(PetTravelsTest, ARecallPaysAndEndsTheTravelInOneCommit) {
    dogTravelsAt(2);
    clockAt(30 * 60);
    // updateDiamond takes a difference, so this sets the balance to 100. The commit count is read
    // afterwards to leave this write out; the recall at half time then costs 5.
    Diamond::getInstance()->updateDiamond(100 - Diamond::getInstance()->getDiamond());
    const int commits = settings()->commitCount();
    pets()->quickEndTravel(703);
    EXPECT_EQ(settings()->commitCount(), commits + 1);
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 95);
    EXPECT_FALSE(pets()->isPetStartTravel(703));
    EXPECT_TRUE(hasGift());
}

TEST_F(PetTravelsTest, ARecallWithoutTheDiamondsChangesNothing) {
    dogTravelsAt(2);
    clockAt(30 * 60);
    Diamond::getInstance()->updateDiamond(4 - Diamond::getInstance()->getDiamond());
    pets()->quickEndTravel(703);
    EXPECT_EQ(Diamond::getInstance()->getDiamond(), 4);
    EXPECT_TRUE(pets()->isPetTraveling(703));
    EXPECT_FALSE(hasGift());
}

// All steps run on one travel. A clock before the start counts as no time elapsed: 1800 seconds
// left at price 6, against 1200 and price 4 at 600 seconds. The last step leaves 1 second although
// the clock had gone back two hours, so the stored start was not moved.
TEST_F(PetTravelsTest, AClockSetBackGainsNothing) {
    dogTravelsAt(1);
    const struct {
        int64_t clock;
        int64_t left;
        int price;
    } steps[] = {{-3600, 1800, 6}, {-1, 1800, 6}, {600, 1200, 4}, {-7200, 1800, 6}, {1799, 1, 1}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.clock);
        clockAt(s.clock);
        EXPECT_EQ(pets()->getPetComeBackNeedTime(703), s.left);
        EXPECT_EQ(pets()->quickEndTravelNeedDiamond(703), s.price);
        EXPECT_TRUE(pets()->isPetTraveling(703));
    }
}

TEST_F(PetTravelsTest, FeedingDuringATravelKeepsItsLengthAndGift) {
    dogTravelsAt(1);
    clockAt(10 * 60);
    pets()->upgradePet(703);  // level 2 travels 60 minutes for 200 gold
    // The running travel keeps level 1's 30 minutes, of which 10 are gone, though the current row
    // is already that of level 2. The gift is level 1's 100 gold too.
    EXPECT_EQ(pets()->getPetComeBackNeedTime(703), 20 * 60);
    EXPECT_EQ(pets()->getPetCurTravelData(703)->getPetSkillId(), 703002);
    clockAt(30 * 60);
    EXPECT_FALSE(pets()->isPetTraveling(703));
    EXPECT_EQ(pets()->takeTravelGift(703).gold, 100);
    // The next travel is the new level's.
    pets()->startTravel(703);
    EXPECT_EQ(pets()->getPetComeBackNeedTime(703), 60 * 60);
}

// Writes the start and the travelling flag by hand, with no level for the travel. At level 2 the
// hour leaves 15 minutes after 45; level 1's half hour would be over.
TEST_F(PetTravelsTest, ASaveWithoutTheTravelLevelUsesTheCurrentLevel) {
    unlockAt(703, 2);
    settings()->setStringForKey(petKey(KEY_PET_TRAVEL_START_TIME_PRE, 703), std::to_string(kTen));
    settings()->setBoolForKey(petKey(KEY_PET_TRAVELING_PRE, 703), true);
    settings()->flush();
    clockAt(45 * 60);
    EXPECT_EQ(pets()->getPetComeBackNeedTime(703), 15 * 60);
}

// A start that can't be read counts as a travel already over, and its gift is kept.
TEST_F(PetTravelsTest, AStartThatIsNoNumberEndsTheTravelAtTheNextQuestion) {
    dogTravelsAt(1);
    settings()->setStringForKey(petKey(KEY_PET_TRAVEL_START_TIME_PRE, 703), "later");
    EXPECT_FALSE(pets()->isPetTraveling(703));
    EXPECT_TRUE(hasGift());
}

TEST_F(PetTravelsTest, TheGiftIsDrawnOncePerTravelWhenCollected) {
    // Level 1: 100 gold, diamonds "20,1", coins "15,0.3". Diamonds are drawn first.
    std::set<int> coins;
    for (long seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        dogTravelsAt(1);
        clockAt(30 * 60);
        EXPECT_TRUE(pets()->isPetEndTravel(703));
        srand48(seed);
        // Discards the diamond draw, so coinDraw is the second number, the one the coin cell gets.
        // Seeding again lets takeTravelGift draw the same two.
        lrand48();
        const long coinDraw = lrand48() % 100;
        srand48(seed);
        const PetTravelGift gift = pets()->takeTravelGift(703);
        EXPECT_EQ(gift.gold, 100);
        EXPECT_EQ(gift.diamond, 20);
        EXPECT_EQ(gift.coin, coinDraw <= 30 ? 15 : 0);
        coins.insert(gift.coin);
        EXPECT_FALSE(hasGift());
        // Nothing waits any more: nothing is given and nothing drawn.
        const long next = lrand48();
        // The value in next was the third number of this seed. After two are discarded, the empty
        // take must leave that third one to come.
        srand48(seed);
        lrand48();
        lrand48();
        EXPECT_TRUE(pets()->takeTravelGift(703).empty());
        EXPECT_EQ(lrand48(), next);
    }
    EXPECT_EQ(coins, (std::set<int>{0, 15}));
}

// A restart drops unflushed settings, so the start must be flushed when a travel begins, and the
// gift when a question ends it. The last restart tests the second of these.
TEST_F(PetTravelsTest, ATravelGoesOnAcrossARestart) {
    dogTravelsAt(1);
    clockAt(20 * 60);
    restartAll();
    EXPECT_TRUE(pets()->isPetTraveling(703));
    EXPECT_EQ(pets()->getPetComeBackNeedTime(703), 10 * 60);
    clockAt(3 * 3600);
    restartAll();
    EXPECT_FALSE(pets()->isPetTraveling(703));
    EXPECT_TRUE(hasGift());
    restartAll();
    EXPECT_TRUE(hasGift());
}

}  // namespace
