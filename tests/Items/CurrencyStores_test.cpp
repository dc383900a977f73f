/*
 * Runs one set of checks over six currency stores, each described by a table row holding its
 * settings key, default, notice and three calls. A recorder listens to a store's notice and notes
 * the balance and flush count at that moment, which lets the tests check the order of writing and
 * posting as well as the result. The shared rules are that a change which would go below zero or
 * past the int range is refused without a notice, and that an accepted one is flushed before its
 * notice is posted. Two separate tests cover the gold exchange counter and the currency kind bits.
 */
#include "Items/CurrencyStores.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/events/NotificationCenter.h"
#include "platform/storage/UserDefault.h"
#include "support/GameFixture.h"

namespace {

// One store seen through its own three calls.
struct StoreCase {
    const char* name;
    const char* key;
    // The balance read while the key has never been written.
    int fallback;
    const char* notice;
    // Plain function pointers suffice because the lambdas in the table capture nothing; they fetch
    // the singleton on each call, so no store pointer is kept.
    int (*get)();
    void (*set)(int);
    bool (*update)(int);
};

// Found by the test framework through its argument's namespace, so a failure prints the store's
// name instead of raw bytes.
void PrintTo(const StoreCase& store, std::ostream* os) { *os << store.name; }

// A new store gets the whole suite by adding a row. Names must be unique and made of letters and
// digits, since they become part of the test names.
const StoreCase kStores[] = {
    {"Diamond", "KEY_DIAMOND", 50, "diamond_noti", [] { return Diamond::getInstance()->getDiamond(); },
     [](int v) { Diamond::getInstance()->setDiamond(v); },
     [](int d) { return Diamond::getInstance()->updateDiamond(d); }},
    {"Gold", "KEY_GOLD", 1000, "gold_noti", [] { return Gold::getInstance()->getGold(); },
     [](int v) { Gold::getInstance()->setGold(v); }, [](int d) { return Gold::getInstance()->updateGold(d); }},
    {"Coin", "KEY_COIN", 110, "coin_noti", [] { return Coin::getInstance()->getCoin(); },
     [](int v) { Coin::getInstance()->setCoin(v); }, [](int d) { return Coin::getInstance()->updateCoin(d); }},
    {"Food", "KEY_FOOD", 10, "food_noti", [] { return Food::getInstance()->getFood(); },
     [](int v) { Food::getInstance()->setFood(v); }, [](int d) { return Food::getInstance()->updateFood(d); }},
    {"GoldReel", "KEY_GoldReel", 1, "goldReel_noti", [] { return GoldReel::getInstance()->getGoldReel(); },
     [](int v) { GoldReel::getInstance()->setGoldReel(v); },
     [](int d) { return GoldReel::getInstance()->updateGoldReel(d); }},
    {"DiamondReel", "KEY_DiamondReel", 1, "diamondReel_noti",
     [] { return DiamondReel::getInstance()->getDiamondReel(); },
     [](int v) { DiamondReel::getInstance()->setDiamondReel(v); },
     [](int d) { return DiamondReel::getInstance()->updateDiamondReel(d); }},
};

// Observes one notice and records, for every post, the value the store
// showed and whether the change had already been flushed.
class NoticeRecorder : public engine::Ref {
public:
    NoticeRecorder(const StoreCase& store) : _store(store) {
        engine::NotificationCenter::getInstance()->addObserver(
            this,
            [this](engine::Ref*) {
                // Both values are taken inside the callback, so they show what a listener would
                // see at the time of the post and not what holds after the update returns.
                values.push_back(_store.get());
                flushesSeen.push_back(engine::UserDefault::getInstance()->flushCount());
            },
            store.notice);
    }
    // The callback holds a bare pointer to this recorder, so it must be removed before the
    // recorder goes away, or a later post would call into freed memory.
    ~NoticeRecorder() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

    std::vector<int> values;
    std::vector<int> flushesSeen;

private:
    // Kept by reference, so the store's row must outlive the recorder.
    const StoreCase& _store;
};

class CurrencyStoresTest : public testsupport::GameTest, public ::testing::WithParamInterface<StoreCase> {
protected:
    engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
};

TEST_P(CurrencyStoresTest, FreshInstallReadsTheDefaultWithoutWritingIt) {
    const StoreCase& store = GetParam();
    EXPECT_EQ(store.get(), store.fallback);
    EXPECT_FALSE(settings()->hasKey(store.key));
}

TEST_P(CurrencyStoresTest, SpendingTheWholeBalanceLeavesZeroAndOneMoreIsRefused) {
    const StoreCase& store = GetParam();
    // The balance is set before the recorder exists, so only the updates below can add to its
    // list. From 7, -8 would give -1 and is refused, while -7 gives exactly 0 and is accepted.
    store.set(7);
    NoticeRecorder recorder(store);

    EXPECT_FALSE(store.update(-8));
    EXPECT_EQ(store.get(), 7);
    EXPECT_TRUE(recorder.values.empty());

    EXPECT_TRUE(store.update(-7));
    EXPECT_EQ(store.get(), 0);
    EXPECT_EQ(recorder.values, std::vector<int>{0});

    EXPECT_FALSE(store.update(-1));
    EXPECT_EQ(store.get(), 0);
    // Still the single notice from the accepted change; the refusal added none.
    EXPECT_EQ(recorder.values.size(), 1u);
}

TEST_P(CurrencyStoresTest, AChangeOfZeroWritesTheDefaultAndPosts) {
    const StoreCase& store = GetParam();
    NoticeRecorder recorder(store);
    // Zero is handled as a real change: the default that was only being read is now stored, and a
    // notice goes out.
    EXPECT_TRUE(store.update(0));
    EXPECT_TRUE(settings()->hasKey(store.key));
    EXPECT_EQ(settings()->getIntegerForKey(store.key, -1), store.fallback);
    EXPECT_EQ(recorder.values, std::vector<int>{store.fallback});
}

TEST_P(CurrencyStoresTest, TheNoticeArrivesAfterTheChangeIsFlushed) {
    const StoreCase& store = GetParam();
    NoticeRecorder recorder(store);
    settings()->resetFlushCount();
    ASSERT_TRUE(store.update(5));
    ASSERT_EQ(recorder.flushesSeen.size(), 1u);
    // A count of 1 means the flush was already done when the notice came; 0 would mean that
    // listeners were told first, and 2 that the change was written in two parts.
    EXPECT_EQ(recorder.flushesSeen[0], 1);
    EXPECT_EQ(recorder.values[0], store.fallback + 5);

    // The flushed value is what a restart reads.
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(store.get(), store.fallback + 5);
}

TEST_P(CurrencyStoresTest, ASumBeyondTheIntRangeIsRefused) {
    const StoreCase& store = GetParam();
    // Ten below the limit, so +11 would overflow and is refused with a log line, while +10 lands
    // exactly on INT_MAX and is accepted.
    store.set(INT_MAX - 10);
    NoticeRecorder recorder(store);
    engine::LogCapture log;

    EXPECT_FALSE(store.update(11));
    EXPECT_EQ(store.get(), INT_MAX - 10);
    EXPECT_TRUE(recorder.values.empty());
    EXPECT_TRUE(log.contains("beyond the int range"));

    EXPECT_TRUE(store.update(10));
    EXPECT_EQ(store.get(), INT_MAX);
}

TEST_P(CurrencyStoresTest, OtherStoresHearNothing) {
    const StoreCase& store = GetParam();
    std::vector<NoticeRecorder*> others;
    for (const StoreCase& other : kStores)
        if (std::string(other.key) != store.key) others.push_back(new NoticeRecorder(other));
    ASSERT_TRUE(store.update(3));
    for (NoticeRecorder* other : others) {
        EXPECT_TRUE(other->values.empty());
        // Each recorder was made with new and has no other owner, so this release destroys it and
        // ends its subscription.
        other->release();
    }
}

INSTANTIATE_TEST_SUITE_P(SixStores, CurrencyStoresTest, ::testing::ValuesIn(kStores),
                         [](const ::testing::TestParamInfo<StoreCase>& info) { return info.param.name; });

class GoldExchangesTest : public testsupport::GameTest {};

TEST_F(GoldExchangesTest, CountsDownToZeroAndTheDailyResetRestoresThree) {
    Gold* gold = Gold::getInstance();
    EXPECT_EQ(gold->getConvertChance(), 3);
    gold->updateConvertChance(-3);
    EXPECT_EQ(gold->getConvertChance(), 0);
    // At 0 a further -1 has no effect, so the counter does not go negative.
    gold->updateConvertChance(-1);
    EXPECT_EQ(gold->getConvertChance(), 0);

    // Raising the count first shows that the reset puts it at 3 whatever was left, instead of
    // adding 3 to it.
    gold->updateConvertChance(5);
    gold->replaceConverChance();
    EXPECT_EQ(gold->getConvertChance(), 3);

    // The exchange counter is not the gold balance.
    EXPECT_EQ(gold->getGold(), 1000);
}

// Each kind is its own power of two, so several fit in one int: food and gold together are 1 + 4 =
// 5, which no other combination gives.
TEST(CurrencyTypeTest, KindsAreDistinctBits) {
    EXPECT_EQ(kCurrencyFood, 1);
    EXPECT_EQ(kCurrencyCoin, 2);
    EXPECT_EQ(kCurrencyGold, 4);
    EXPECT_EQ(kCurrencyDiamond, 8);
    EXPECT_EQ(kCurrencyEnergy, 16);
}

}  // namespace
