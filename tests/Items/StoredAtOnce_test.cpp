// Each player action that changes several stored keys reaches the settings
// file in one commit, so a kill of the process leaves all of it or none. The
// file is read through a connection of its own: by the currency notices posted
// during the action (which must still find the file as it was) and after the
// action (which must find every change). On a full disk the action's commit
// fails as a whole, is logged once, and lands with the next flush that can.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Items/CurrencyExchange.h"
#include "Items/Energy.h"
#include "Items/FreeCurrencyLayer.h"
#include "Items/ItemTablesFixture.h"
#include "Items/LevelManager.h"
#include "Popups/CongratulationLayer.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "platform/core/Ref.h"
#include "platform/core/Director.h"
#include "platform/events/NotificationCenter.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"
#include "platform/core/Log.h"
#include "support/DiskFull.h"
#include "support/SettingsOnDisk.h"

namespace {

using Rows = std::map<std::string, std::string>;

// The fixture's virtual clock start, in seconds.
constexpr int64_t kNow = 1767225600;

// Returns a new map per call, so a snapshot kept by a test does not follow later commits.
Rows rowsOnDisk() { return testsupport::settingsOnDisk(); }

// Reads the file at each currency notice.
class DiskAtNotices : public engine::Ref {
public:
    // The lambda keeps the bare pointer name, which is sound because the names are string literals
    // and live as long as the program.
    DiskAtNotices() {
        for (const char* name : {"diamond_noti", "gold_noti", "coin_noti", "food_noti", "energy_noti",
                                 "goldReel_noti", "diamondReel_noti"})
            engine::NotificationCenter::getInstance()->addObserver(
                this, [this, name](engine::Ref*) { seen.push_back({name, rowsOnDisk()}); }, name);
    }
    // The lambdas hold this, so they are removed before the object goes; a later notice would
    // otherwise append to a destroyed vector.
    ~DiskAtNotices() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }
    // One entry per notice, in order of arrival. An action that posts none of these notices leaves
    // it empty, and the loop over it then checks nothing.
    std::vector<std::pair<std::string, Rows>> seen;
};

// One row of the table: a state to start from, an action to run, and the rows the file must then
// hold. Both tests below use the same rows, so a new action added to kCases is tried on a working
// disk and on a full one.
struct ActionCase {
    const char* what;
    engine::ValueMap seed;  // committed before the action
    std::function<void(engine::Node* stage)> action;
    // Values are written as the file gives them back, as text. The full-disk test also compares
    // them with std::to_string of an integer read, so they have to be plain integers: a flag is
    // "0" or "1", not "false" or "true".
    Rows changed;  // what the file holds afterwards under the keys the action changes
};

// GoogleTest prints a parameter through this operator, so a failure names the action in words.
std::ostream& operator<<(std::ostream& out, const ActionCase& c) { return out << c.what; }

// Defined above kCases because both are built at program start, in the order they stand in this
// file; kCases copies this string.
const std::string kStartOfSettledPeriod = std::to_string(kNow);

// Start amounts that a seed leaves out come from the defaults: 1000 gold, 50 diamonds, 60 energy.
// So the gold exchange ends at 1000 + 3000 = 4000, and the popup at 1007 gold, 55 diamonds and 63
// energy. The level-up takes 50 + 120 = 170 experience, spends 100 on the level and keeps 70. The
// two-period tick is 400 s late: two periods of 180 s give 2 energy, and the start moves to kNow -
// 40 so that the 40 s left over still count.
const std::vector<ActionCase> kCases = {
    {"an energy exchange (the gain passes the cap and stops regeneration)",
     {{"KEY_DIAMOND", 100}, {"KEY_ENERGY", 10}, {"KEY_ENERGY_LIMIT", 60}},
     [](engine::Node*) { CurrencyExchange::exchange(CurrencyExchange::kEnergy); },
     {{"KEY_DIAMOND", "70"},
      {"KEY_ENERGY", "70"},
      {"KEY_ENERGY_CONVERT", "2"},
      {"key_energy_settled_time", kStartOfSettledPeriod},
      {"key_start_count_down", "0"},
      {"key_start_count_down_time", "0"}}},
    {"a gold exchange",
     {{"KEY_DIAMOND", 100}},
     [](engine::Node*) { CurrencyExchange::exchange(CurrencyExchange::kGold); },
     {{"KEY_DIAMOND", "90"}, {"KEY_GOLD", "4000"}, {"KEY_GOLD_CONVERT", "2"}}},
    {"a level-up by experience",
     {{"key_current_level", 1}, {"key_current_exp", 50}, {"KEY_ENERGY_LIMIT", 60}},
     [](engine::Node*) { LevelManager::getInstance()->updateExp(120); },
     {{"key_current_level", "2"},
      {"key_current_exp", "70"},
      {"KEY_ENERGY_LIMIT", "61"},
      {"KEY_ENERGY", "80"},
      {"key_energy_settled_time", "1767225600"},
      {"key_start_count_down", "0"},
      {"key_start_count_down_time", "0"}}},
    {"the first copy of an item",
     {},
     [](engine::Node*) { PropManager::getInstance()->updatePropCount(101001, 1); },
     {{"101001", "1"}, {"key_cloth_kind", "1"}, {"key_achievement_get_article", "1"}}},
    {"showing a reward popup (its layout missing here: the grant stands)",
     {{"KEY_ENERGY", 60}, {"KEY_ENERGY_LIMIT", 60}},
     [](engine::Node* stage) { CongratulationLayer::showInNode(stage, {101001}, 5, 7, 0, 0, 3, 0, 0, nullptr); },
     {{"101001", "1"},
      {"key_cloth_kind", "1"},
      {"key_achievement_get_article", "1"},
      {"KEY_GOLD", "1007"},
      {"KEY_DIAMOND", "55"},
      {"KEY_ENERGY", "63"},
      {"key_energy_settled_time", kStartOfSettledPeriod},
      {"key_start_count_down", "0"},
      {"key_start_count_down_time", "0"}}},
    {"a watched free-gold video: the used-up count and the gold",
     {},
     [](engine::Node* stage) {
         FreeCurrencyLayer* popup = FreeCurrencyLayer::create(kCurrencyGold, nullptr);
         // The popup is on the stage before the reward arrives; TearDown takes it off again with
         // the other children.
         stage->addChild(popup);
         // The reward adds 600 gold to the starting 1000 and raises the count of used videos from
         // nothing to 1.
         popup->onAdsRewarded(kAdsTypeRewardVideo, "main", 1, false);
     },
     {{"key_free_gold_time", "1"}, {"KEY_GOLD", "1600"}}},
    {"a spend that starts regeneration",
     {{"KEY_ENERGY", 60}, {"KEY_ENERGY_LIMIT", 60}},
     [](engine::Node*) { Energy::getInstance()->updateEnergy(-5, false); },
     {{"KEY_ENERGY", "55"}, {"key_start_count_down", "1"}, {"key_start_count_down_time", kStartOfSettledPeriod}}},
    {"a regeneration tick crediting two periods",
     {{"KEY_ENERGY", 10},
      {"KEY_ENERGY_LIMIT", 60},
      {"key_start_count_down", true},
      {"key_start_count_down_time", std::to_string(kNow - 400).c_str()}},
     [](engine::Node*) { Energy::getInstance()->countDown(); },
     {{"KEY_ENERGY", "12"}, {"key_start_count_down_time", std::to_string(kNow - 40)}}},
    {"a regeneration tick reaching the cap",
     {{"KEY_ENERGY", 59},
      {"KEY_ENERGY_LIMIT", 60},
      {"key_start_count_down", true},
      {"key_start_count_down_time", std::to_string(kNow - 400).c_str()}},
     [](engine::Node*) { Energy::getInstance()->countDown(); },
     {{"KEY_ENERGY", "60"},
      {"key_energy_settled_time", kStartOfSettledPeriod},
      {"key_start_count_down", "0"},
      {"key_start_count_down_time", "0"}}},
};

// The item tables of the item fixture and the level table of the level fixture.
class StoredAtOnceTest : public testsupport::ItemTablesTest, public ::testing::WithParamInterface<ActionCase> {
protected:
    // The base fixture goes first, since it sets the resource root that is saved and put back
    // here. The level table lies in another folder, so the root points there just for loadData.
    void SetUp() override {
        ItemTablesTest::SetUp();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // A copy, not a reference: the root is changed on the next line and this value has to
        // survive that.
        const std::string items = files->getResourceRoot();
        files->setResourceRoot(fixturePath("level/"));
        LevelManager::getInstance()->loadData();
        files->setResourceRoot(items);
    }
    void TearDown() override {
        // Screens leave the stage while the ads facade and the director live.
        if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) running->removeAllChildren();
        // Comes after the screens are gone and before the base fixture takes down the rest.
        RXAdsManager::destroyInstanceForTesting();
        ItemTablesTest::TearDown();
    }
};

// Compares three moments: the file before the action, at every notice during it, and after it.
TEST_P(StoredAtOnceTest, TheActionReachesTheFileInOneCommit) {
    const ActionCase& c = GetParam();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->seedForTesting(c.seed);
    const Rows before = rowsOnDisk();
    Rows after = before;
    for (const auto& [key, value] : c.changed) {
        // Guards the table itself. A key absent from the file counts as an empty string, so an
        // expected value equal to the seeded one stops the test; otherwise a row could pass
        // without the action writing anything.
        ASSERT_NE(before.count(key) ? before.at(key) : "", value) << key << " is not a change";
        after[key] = value;
    }
    engine::Node* stage = stageNode();
    // Read after seeding and after the stage is made, so that commits from the preparation are not
    // counted as the action's.
    const int commits = settings->commitCount();

    // Created right before the action, so the notices it records are those of the action.
    DiskAtNotices notices;
    c.action(stage);

    // A file already changed at a notice would mean that part of the action was committed before
    // the rest was done.
    for (const auto& [name, rows] : notices.seen) EXPECT_EQ(rows, before) << "the file at " << name;
    // Exactly one: none would leave the change in memory, and two would leave a gap in which a
    // kill keeps half of it.
    EXPECT_EQ(settings->commitCount(), commits + 1);
    // The whole file is compared, so a key changed beyond those listed fails as well as a missing
    // one.
    EXPECT_EQ(rowsOnDisk(), after);
}

TEST_P(StoredAtOnceTest, OnAFullDiskTheActionIsKeptAndLandsWithTheNextFlush) {
    const ActionCase& c = GetParam();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->seedForTesting(c.seed);
    const Rows before = rowsOnDisk();
    Rows after = before;
    // Without the check for real changes made in the test above, which runs over the same rows.
    for (const auto& [key, value] : c.changed) after[key] = value;
    engine::Node* stage = stageNode();

    engine::LogCapture capture;
    {
        // The disk is full for the length of this block; its end gives the space back, and the
        // flush below relies on that.
        testsupport::DiskFull disk(tempDir() + "settings");
        c.action(stage);
        // A second failed attempt after the action's own, with the changes still waiting.
        EXPECT_FALSE(settings->flush());
        // Counted after both failures, so this shows that the repeated one adds no second log
        // line.
        EXPECT_EQ(capture.count("flush to"), 1u);
    }
    EXPECT_EQ(rowsOnDisk(), before) << "nothing of the action reached the file";
    // The settings in memory already answer with the new values while the file still holds the old
    // ones.
    for (const auto& [key, value] : c.changed)
        EXPECT_EQ(std::to_string(settings->getIntegerForKey(key.c_str())), value) << key << ", read meanwhile";

    // The action is not run again: this flush writes what the failed commit kept.
    EXPECT_TRUE(settings->flush());
    EXPECT_EQ(rowsOnDisk(), after);
    // A full disk must not be reported as a damaged settings file.
    EXPECT_FALSE(capture.contains("damaged"));
}

// Runs both tests once for every row of kCases.
INSTANTIATE_TEST_SUITE_P(PlayerActions, StoredAtOnceTest, ::testing::ValuesIn(kCases));

}  // namespace
