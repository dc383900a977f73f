/*
 * Runs the Energy singleton under virtual time and checks its value, its stored settings and its
 * timer together. Regeneration rests on a stored flag, a stored start time in seconds and the
 * scheduler entry "key_schedule"; counting() and idle() demand that all three agree. A test seeds
 * the settings or takes the defaults, calls updateEnergy or refreshEnergy, then lets time pass.
 * One point comes back per 180 seconds and the start moves on by whole periods, so the start shows
 * how much of a period is already earned.
 */
#include "Items/Energy.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Scheduler.h"
#include "platform/events/NotificationCenter.h"
#include "platform/storage/UserDefault.h"
#include "support/GameFixture.h"

namespace {

// The fixture's virtual clock start, in seconds.
constexpr int64_t kStart = 1767225600;

// Records the energy each "energy_noti" showed and the flushes done by then.
class EnergyNotices : public engine::Ref {
public:
    EnergyNotices() {
        // The flush count is read inside the callback, so it tells whether the settings were
        // flushed before the notice went out.
        engine::NotificationCenter::getInstance()->addObserver(
            this,
            [this](engine::Ref*) {
                values.push_back(Energy::getInstance()->getEnergyValue());
                flushesSeen.push_back(engine::UserDefault::getInstance()->flushCount());
            },
            "energy_noti");
    }
    // The callback captures this, so it must be gone from the center before the object dies.
    ~EnergyNotices() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }
    std::vector<int> values;
    std::vector<int> flushesSeen;
};

class EnergyTest : public testsupport::GameTest {
protected:
    Energy* energy() { return Energy::getInstance(); }
    engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

    // Writes the settings directly, not through updateEnergy, so a test can begin from a state
    // such as 78 of 60 with no notice posted and no timer running.
    void seed(int value, int cap) {
        settings()->setIntegerForKey("KEY_ENERGY", value);
        settings()->setIntegerForKey("KEY_ENERGY_LIMIT", cap);
        settings()->flush();
    }
    // Lets game time pass frame by frame, moving the wall clock with it.
    void pass(double seconds) { director()->runFor(seconds, 0.25f); }
    static int64_t now() { return engine::wallclock::nowSeconds(); }
    void setClock(int64_t seconds) { engine::wallclock::setVirtualMillis(seconds * 1000); }

    // "?" marks a missing key, as distinct from the stored "0" that idle() requires.
    std::string start() { return settings()->getStringForKey("key_start_count_down_time", "?"); }
    bool flagged() { return settings()->getBoolForKey("key_start_count_down", false); }
    bool timerArmed() { return director()->getScheduler()->isScheduled("key_schedule", energy()); }
    // The settings outlive the engine but the timer does not, so a set flag without a timer is
    // possible; that state is neither counting nor idle.
    bool counting() { return flagged() && start() != "0" && timerArmed(); }
    bool idle() { return !flagged() && start() == "0" && !timerArmed(); }
};

TEST_F(EnergyTest, FreshInstallIsFullAndIdle) {
    EXPECT_EQ(energy()->getEnergyValue(), 60);
    EXPECT_EQ(energy()->getEnergyLimitValue(), 60);
    EXPECT_EQ(energy()->getConvertChance(), 3);
    EXPECT_FALSE(flagged());
    EXPECT_FALSE(timerArmed());
    // The 60 read above is a default; reading it stores nothing.
    EXPECT_FALSE(settings()->hasKey("KEY_ENERGY"));
}

struct UpdateCase {
    int value;
    int cap;
    int delta;
    // With true a gain may pass the cap: 58 + 20 = 78. With false it stops there: 55 + 10 = 60.
    bool overCap;
    int expected;
    bool regenerating;
};

// gtest finds this by argument-dependent lookup and names a failing case as, for example, "58/60
// +20 over cap".
void PrintTo(const UpdateCase& c, std::ostream* os) {
    *os << c.value << "/" << c.cap << (c.delta < 0 ? " " : " +") << c.delta << (c.overCap ? " over cap" : "");
}

class EnergyUpdateTest : public EnergyTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(EnergyUpdateTest, StoresFlushesPostsAndSettlesRegeneration) {
    const UpdateCase& c = GetParam();
    seed(c.value, c.cap);
    EnergyNotices notices;
    // seed() has flushed too; from here on, flushes come from updateEnergy.
    settings()->resetFlushCount();

    energy()->updateEnergy(c.delta, c.overCap);

    EXPECT_EQ(energy()->getEnergyValue(), c.expected);
    EXPECT_EQ(c.regenerating ? counting() : idle(), true) << "flag " << flagged() << " start " << start();
    // An assertion, because the next line reads element 0.
    ASSERT_EQ(notices.values, std::vector<int>{c.expected});
    EXPECT_GE(notices.flushesSeen[0], 1) << "the notice came before the flush";
}

// Regeneration runs exactly when the result is below the cap. A value already above it ignores a
// plain gain (70 + 5 stays 70) but can be spent (78 - 10 = 68). The zero deltas show that an
// update by itself settles the timer: idle at 60, counting at 10.
INSTANTIATE_TEST_SUITE_P(Cases, EnergyUpdateTest,
                         ::testing::Values(UpdateCase{60, 60, -5, false, 55, true},
                                           UpdateCase{58, 60, 20, true, 78, false},
                                           UpdateCase{78, 60, -10, false, 68, false},
                                           UpdateCase{70, 60, 5, false, 70, false},
                                           UpdateCase{55, 60, 10, false, 60, false},
                                           UpdateCase{55, 60, 3, false, 58, true},
                                           UpdateCase{5, 60, -5, false, 0, true},
                                           UpdateCase{60, 60, 0, false, 60, false},
                                           UpdateCase{10, 60, 0, false, 10, true}));

TEST_F(EnergyTest, ASpendLargerThanTheValueChangesNothing) {
    seed(4, 60);
    EnergyNotices notices;
    settings()->resetFlushCount();
    energy()->updateEnergy(-5, false);
    EXPECT_EQ(energy()->getEnergyValue(), 4);
    EXPECT_TRUE(notices.values.empty());
    EXPECT_EQ(settings()->flushCount(), 0);
    // Even an update by zero would start the timer at 4 of 60; a refused spend does not get that
    // far.
    EXPECT_FALSE(flagged());
    EXPECT_FALSE(timerArmed());
}

TEST_F(EnergyTest, RegeneratesOnePointPerWholePeriodAndKeepsPartialProgress) {
    energy()->updateEnergy(-5, false);
    EXPECT_EQ(energy()->getEnergyValue(), 55);
    EXPECT_EQ(start(), std::to_string(kStart));
    EXPECT_TRUE(counting());

    pass(179);
    EXPECT_EQ(energy()->getEnergyValue(), 55);
    pass(1);
    EXPECT_EQ(energy()->getEnergyValue(), 56);
    EXPECT_EQ(start(), std::to_string(kStart + 180));

    // A spend in mid-period keeps the period's phase.
    pass(100);
    // 100 s into the second period, 56 drops to 51 and the start stays, so the next point needs 80
    // s more, not 180.
    energy()->updateEnergy(-5, false);
    EXPECT_EQ(start(), std::to_string(kStart + 180));
    pass(79);
    EXPECT_EQ(energy()->getEnergyValue(), 51);
    pass(1);
    EXPECT_EQ(energy()->getEnergyValue(), 52);
}

TEST_F(EnergyTest, ReachingTheCapExactlyKeepsTheTimerAndAddsNothingMore) {
    energy()->updateEnergy(-2, false);
    EnergyNotices notices;
    pass(360);
    EXPECT_EQ(energy()->getEnergyValue(), 60);
    EXPECT_TRUE(counting());
    EXPECT_EQ(notices.values, (std::vector<int>{59, 60}));

    pass(180);
    EXPECT_EQ(energy()->getEnergyValue(), 60);
    EXPECT_EQ(notices.values.size(), 2u);
    EXPECT_TRUE(counting());
    // The period spent at the cap moves the start as well (3 * 180 = 540), so it is not owed after
    // a later spend.
    EXPECT_EQ(start(), std::to_string(kStart + 540));

    // The next update at the cap stops it.
    energy()->refreshEnergy();
    EXPECT_TRUE(idle());
}

TEST_F(EnergyTest, ACreditPastTheCapClampsAndStops) {
    seed(50, 60);
    energy()->updateEnergy(-1, false);
    // The clock jumps without running frames. The next tick finds 20 whole periods, and 49 + 20 =
    // 69 is cut to 60; overshooting, unlike landing on 60, stops the timer at once.
    engine::wallclock::advanceSeconds(3600);
    engine::LogCapture log;
    pass(1);
    EXPECT_EQ(energy()->getEnergyValue(), 60);
    EXPECT_TRUE(idle());
    EXPECT_TRUE(log.contains("stop==============>"));
}

TEST_F(EnergyTest, PeriodsRunWhileClosedAreCreditedAfterTheNextUpdate) {
    seed(45, 60);
    energy()->updateEnergy(-5, false);
    pass(10);
    const std::string startBefore = start();

    // The game closes: the timer goes with the engine, the settings stay on disk.
    engine::UserDefault::destroyInstance();
    engine::Director::resetForTesting();
    engine::wallclock::advanceSeconds(3600);

    // The flag survived in the settings but nothing is credited: reading the value does not catch
    // up, and without a timer the next 30 s add nothing either.
    EXPECT_EQ(energy()->getEnergyValue(), 40);
    EXPECT_TRUE(flagged());
    EXPECT_FALSE(timerArmed());
    pass(30);
    EXPECT_EQ(energy()->getEnergyValue(), 40);

    // 40 - 5 = 35 starts the timer again on the old start. The next tick sees 10 + 3600 + 30 + 1
    // s, and 35 + 20 = 55.
    energy()->updateEnergy(-5, false);
    EXPECT_EQ(start(), startBefore);
    pass(1);
    EXPECT_EQ(energy()->getEnergyValue(), 55);
    // 3641 s since the start: 20 periods credited, 41 s carried into the next.
    EXPECT_EQ(start(), std::to_string(now() - 41));
    EXPECT_TRUE(counting());
}

TEST_F(EnergyTest, AClockSetBackCreditsNothingUntilItPassesTheStartAgain) {
    energy()->updateEnergy(-5, false);
    pass(100);
    // Elapsed time is now negative; it must neither take points away nor move the start.
    setClock(kStart - 1000);
    pass(5);
    EXPECT_EQ(energy()->getEnergyValue(), 55);
    EXPECT_EQ(start(), std::to_string(kStart));

    setClock(kStart + 179);
    pass(1);
    EXPECT_EQ(energy()->getEnergyValue(), 56);
}

TEST_F(EnergyTest, MovingTheClockBackAndForthGainsNothing) {
    // Regeneration settled at the cap now...
    energy()->refreshEnergy();
    // ...then a spend with the clock set a day back, and the clock put right
    // ten seconds later.
    setClock(kStart - 86400);
    energy()->updateEnergy(-5, false);
    // Had the start taken the clock's earlier time, putting the clock right would credit 86400 /
    // 180 = 480 periods.
    EXPECT_EQ(start(), std::to_string(kStart));
    setClock(kStart + 10);
    pass(2);
    EXPECT_EQ(energy()->getEnergyValue(), 55);

    // Real time still regenerates from there.
    pass(168);
    // 10 + 2 + 168 = 180 s since kStart.
    EXPECT_EQ(energy()->getEnergyValue(), 56);
}

TEST_F(EnergyTest, AGainBeyondTheIntRangeIsRefused) {
    seed(INT_MAX - 2, 60);
    EnergyNotices notices;
    engine::LogCapture log;
    // The sum would overflow int, so the whole gain is refused, not cut to INT_MAX; the gain of 2
    // below fits exactly.
    energy()->updateEnergy(5, true);
    EXPECT_EQ(energy()->getEnergyValue(), INT_MAX - 2);
    EXPECT_TRUE(notices.values.empty());
    EXPECT_TRUE(log.contains("beyond the int range"));

    energy()->updateEnergy(2, true);
    EXPECT_EQ(energy()->getEnergyValue(), INT_MAX);
}

TEST_F(EnergyTest, TheCapFollowsTheLevelWithoutTouchingTheValue) {
    seed(30, 60);
    EnergyNotices notices;
    energy()->udpateEnergyLimit(7);
    EXPECT_EQ(energy()->getEnergyLimitValue(), 66);
    EXPECT_EQ(energy()->getEnergyValue(), 30);
    EXPECT_TRUE(notices.values.empty());
    // 30 is below the cap, but only an update starts the timer.
    EXPECT_FALSE(timerArmed());
}

TEST_F(EnergyTest, ExchangesCountDownToZeroAndTheDailyResetRestoresThree) {
    energy()->updateConvertChance(-3);
    EXPECT_EQ(energy()->getConvertChance(), 0);
    energy()->updateConvertChance(-1);
    EXPECT_EQ(energy()->getConvertChance(), 0);
    energy()->updateConvertChance(4);
    // The reset sets the count to 3 instead of adding to it, here after a credit of 4.
    energy()->replaceConverChance();
    EXPECT_EQ(energy()->getConvertChance(), 3);
    EXPECT_EQ(energy()->getEnergyValue(), 60);
}

}  // namespace
