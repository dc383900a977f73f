// The worn record and its three stores: stage outfits in the property-list
// file, the free-style integers and the saved outfits, each read back after a
// restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "DressUp/RoleClothingManager.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "DressUp/DressUpFixture.h"

using dressuptest::DressUpTest;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
namespace fs = std::filesystem;

namespace {

// Fills the worn record, saves it through one of the stores and reads it back, usually after
// restart() so that the answer comes from storage and not from memory. The property-list file maps
// a stage number, as text, to a list of ids. Free style keeps one integer per kind under the
// kind's number, with 0 for nothing worn. Saved outfits use an id text, a name and a dirty flag
// per index, plus the total in diy_counts; removals have to keep the indexes dense and the total
// in step.
class RoleClothingManagerTest : public DressUpTest {
protected:
    void wear(std::initializer_list<std::pair<SORT, int>> items) {
        // Clearing first makes the record exactly the given items. They go in directly, without a
        // model, so the order in the list does not matter to the result.
        record()->clearAllData();
        for (const auto& [kind, id] : items) record()->holdClothing(kind, id);
    }
    ValueMap fileContents() { return engine::FileUtils::getInstance()->getValueMapFromFile(plistPath()); }
    static std::string readText(const std::string& path) {
        // Binary mode keeps the bytes unchanged for an exact comparison; a file that cannot be
        // opened reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(RoleClothingManagerTest, RecordIsOrderedByKindAndAnswersZeroForAbsentKinds) {
    record()->holdClothing(SORT_SHOES, 107002);
    record()->holdClothing(SORT_HAIR, 101003);
    record()->holdClothing(SORT_TOP, 104002);
    record()->holdClothing(SORT_TOP, 104007);  // replaces
    std::vector<int> kinds;
    for (const auto& entry : record()->getClothingData()) kinds.push_back(entry.first);
    // The order follows the kind number and not the order of wearing: shoes went in first and come
    // out last.
    EXPECT_EQ(kinds, (std::vector<int>{101, 104, 107}));
    EXPECT_EQ(record()->getClothingPropId(SORT_TOP), 104007);
    record()->eraseClothing(SORT_TOP);
    EXPECT_EQ(record()->getClothingPropId(SORT_TOP), 0);
    record()->clearAllData();
    EXPECT_TRUE(record()->getClothingData().empty());
}

TEST_F(RoleClothingManagerTest, StageOutfitsSurviveARestartAsIntegersInKindOrder) {
    EXPECT_TRUE(record()->getLastClothInSubChapter(5).empty());  // no file yet
    // Asking for an outfit must not create the file.
    EXPECT_FALSE(fs::exists(plistPath()));

    wear({{SORT_SHOES, 107002}, {SORT_HAIR, 101003}});
    record()->saveLastClothInSubChapter(5);
    wear({{SORT_DRESS, 102005}});
    record()->saveLastClothInSubChapter(6);
    wear({{SORT_TOP, 104002}, {SORT_BOTTOMS, 105004}});
    record()->saveLastClothInSubChapter(5);  // replaces stage 5, keeps 6

    const ValueMap file = fileContents();
    // Two entries after three saves: the second save of stage 5 replaced its list and left stage 6
    // in place.
    ASSERT_EQ(file.size(), 2u);
    const ValueVector& five = file.at("5").asValueVector();
    ASSERT_EQ(five.size(), 2u);
    // The ids must be stored as integers; asInt alone would not show the difference from a number
    // kept as text.
    EXPECT_EQ(five[0].getType(), Value::Type::Integer);
    EXPECT_EQ(five[0].asInt(), 104002);
    EXPECT_EQ(five[1].asInt(), 105004);

    restart();
    // With the current record empty, the lists below can come only from the file.
    record()->clearAllData();
    EXPECT_EQ(record()->getLastClothInSubChapter(5), (std::vector<int>{104002, 105004}));
    EXPECT_EQ(record()->getLastClothInSubChapter(6), (std::vector<int>{102005}));
    EXPECT_TRUE(record()->getLastClothInSubChapter(7).empty());
}

TEST_F(RoleClothingManagerTest, LatestStoryOutfitAndStageHundredShareOneKey) {
    wear({{SORT_HAIR, 101003}});
    record()->saveLastClothInSubChapter(100);
    wear({{SORT_DRESS, 102005}});
    record()->saveLatestClothThoughSubChapter();
    EXPECT_EQ(record()->getLastClothInSubChapter(100), (std::vector<int>{102005}));
    wear({{SORT_SHOES, 107002}});
    record()->saveLastClothInSubChapter(100);
    EXPECT_EQ(record()->getLatestClothThoughSubChapter(), (std::vector<int>{107002}));
    // Both kinds of save write to the same entry, so whichever came last answers both queries:
    // first 102005, then 107002. Stage number 100 thus cannot keep an outfit of its own.
    EXPECT_EQ(fileContents().size(), 1u);
}

TEST_F(RoleClothingManagerTest, AnEmptyRecordStoresAnEmptyList) {
    record()->saveLastClothInSubChapter(3);
    const ValueMap file = fileContents();
    // The key is present with an empty list, which differs in the file from a stage never saved,
    // although both read back as empty.
    ASSERT_EQ(file.count("3"), 1u);
    EXPECT_EQ(file.at("3").getType(), Value::Type::Vector);
    EXPECT_TRUE(file.at("3").asValueVector().empty());
    EXPECT_TRUE(record()->getLastClothInSubChapter(3).empty());
}

TEST_F(RoleClothingManagerTest, ADamagedFileIsSetAsideBeforeTheNextSaveStartsANewOne) {
    const std::string damaged = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>4</key><array><int";
    // The text stops inside a tag, so it cannot be parsed. The temporary stream closes at the end
    // of the statement, which puts the bytes on disk before the next read.
    std::ofstream(plistPath(), std::ios::binary) << damaged;
    // Takes the first backup name, so the save has to move on to number 2 instead of overwriting
    // an older backup.
    std::ofstream(plistPath() + ".damaged-1") << "an earlier one";
    EXPECT_TRUE(record()->getLastClothInSubChapter(4).empty());
    EXPECT_TRUE(fs::exists(plistPath()));  // reading moves nothing

    wear({{SORT_HAIR, 101003}});
    engine::LogCapture capture;
    record()->saveLastClothInSubChapter(8);
    EXPECT_TRUE(capture.contains("kept as " + plistPath() + ".damaged-2"));
    EXPECT_EQ(readText(plistPath() + ".damaged-2"), damaged);
    EXPECT_EQ(readText(plistPath() + ".damaged-1"), "an earlier one");
    // Nothing of the damaged file is carried over; the new one holds just the stage being saved.
    EXPECT_EQ(fileContents(), (ValueMap{{"8", ValueVector{Value(101003)}}}));
}

TEST_F(RoleClothingManagerTest, StoredIdsTheClothesTableLacksAreSkipped) {
    engine::FileUtils::getInstance()->writeValueMapToFile(
        {{"9", ValueVector{Value(101003), Value(999999), Value("junk"), Value(107002)}}}, plistPath());
    engine::LogCapture capture;
    EXPECT_EQ(record()->getLastClothInSubChapter(9), (std::vector<int>{101003, 107002}));
    // One message for 999999 and one for "junk". The entries on both sides of them survive in
    // their stored order.
    EXPECT_EQ(capture.count("lacks"), 2u);
}

TEST_F(RoleClothingManagerTest, FreeStyleKeepsNoStaleKindAndSkipsUnknownIds) {
    wear({{SORT_HAIR, 101003}, {SORT_TOP, 104002}, {SORT_BOTTOMS, 105004}});
    record()->saveFreeStyleDressCloth();
    wear({{SORT_DRESS, 102005}, {SORT_SHOES, 107002}});
    // Taken after the first save, so the difference counts the second one alone.
    const int commits = settings()->commitCount();
    record()->saveFreeStyleDressCloth();
    EXPECT_EQ(settings()->commitCount(), commits + 1);  // zeroing and writing reach the file together

    restart();
    // Kinds worn in the first save but not in the second must be overwritten with 0; otherwise the
    // old hair and top would come back together with the dress.
    EXPECT_EQ(settings()->getIntegerForKey("101"), 0);
    EXPECT_EQ(settings()->getIntegerForKey("104"), 0);
    EXPECT_EQ(settings()->getIntegerForKey("102"), 102005);
    EXPECT_EQ(record()->getFreeStyleDressCloth(), (std::vector<int>{102005, 107002}));

    settings()->setIntegerForKey("108", 108999);  // an item gone from the table
    settings()->flush();
    engine::LogCapture capture;
    EXPECT_EQ(record()->getFreeStyleDressCloth(), (std::vector<int>{102005, 107002}));
    // The unknown id is reported and skipped at reading time, without costing the two valid items.
    EXPECT_EQ(capture.count("108999"), 1u);
}

// --- saved outfits

std::vector<std::string> names(const std::vector<DIYStructure*>& outfits) {
    // Collects the names in list order, so one comparison covers the number of outfits, their
    // order and their identity.
    std::vector<std::string> out;
    for (const DIYStructure* outfit : outfits) out.push_back(outfit->name);
    return out;
}

TEST_F(RoleClothingManagerTest, SavingNothingWornStoresNothing) {
    EXPECT_FALSE(record()->saveDIYLocalization("x"));
    EXPECT_FALSE(settings()->hasKey("diy_counts"));
    // Checks the keys themselves, because a stored empty text would look the same as a missing key
    // when read as a string.
    EXPECT_FALSE(settings()->hasKey("diy_key__0"));
    EXPECT_TRUE(record()->getAllDIYSLocalization().empty());
}

TEST_F(RoleClothingManagerTest, SavedOutfitsUseTheirKeysAndDefaultNames) {
    wear({{SORT_SHOES, 107002}, {SORT_HAIR, 101003}});
    EXPECT_TRUE(record()->saveDIYLocalization(""));
    wear({{SORT_DRESS, 102005}});
    EXPECT_TRUE(record()->saveDIYLocalization("约会"));
    wear({{SORT_TOP, 104002}});
    EXPECT_TRUE(record()->saveDIYLocalization(""));

    restart();
    // Shoes were put on first, yet the hair id leads: the text follows the record's order by kind.
    EXPECT_EQ(settings()->getStringForKey("diy_key__0"), "101003,107002");
    EXPECT_EQ(settings()->getStringForKey("diy_key_name__0"), "我的穿搭1");
    EXPECT_TRUE(settings()->getBoolForKey("diy_key_dirty__0"));
    EXPECT_EQ(settings()->getIntegerForKey("diy_counts"), 3);
    const std::vector<DIYStructure*>& all = record()->getAllDIYSLocalization();
    // The number in a default name is the position counted from 1, not a count of unnamed outfits.
    // The third outfit gets 3 although only one earlier outfit has a default name.
    EXPECT_EQ(names(all), (std::vector<std::string>{"我的穿搭1", "约会", "我的穿搭3"}));
    ASSERT_EQ(all[0]->props.size(), 2u);
    EXPECT_EQ(all[0]->props[1]->getId(), 107002);
}

TEST_F(RoleClothingManagerTest, RemovingTheFirstOfThreeMovesTheOthersDownInOneCommit) {
    for (const char* name : {"a", "b", "c"}) {
        wear({{SORT_HAIR, 101003}});
        record()->saveDIYLocalization(name);
    }
    restart();  // the cache is unread when the removal comes
    const int commits = settings()->commitCount();
    record()->removeDIYLocalization(0);
    // One commit for the shifted entries, the cleared last index and the new total, so no
    // half-moved list reaches the file between them.
    EXPECT_EQ(settings()->commitCount(), commits + 1);

    restart();
    EXPECT_EQ(settings()->getIntegerForKey("diy_counts"), 2);
    EXPECT_EQ(settings()->getStringForKey("diy_key_name__0"), "b");
    EXPECT_EQ(settings()->getStringForKey("diy_key_name__1"), "c");
    EXPECT_EQ(settings()->getStringForKey("diy_key__2"), "");
    EXPECT_EQ(settings()->getStringForKey("diy_key_name__2"), "");
    // With true as the fallback, a false answer must come from a stored value and not from a
    // missing key.
    EXPECT_FALSE(settings()->getBoolForKey("diy_key_dirty__2", true));
    EXPECT_EQ(names(record()->getAllDIYSLocalization()), (std::vector<std::string>{"b", "c"}));
}

TEST_F(RoleClothingManagerTest, RemovalsByNameAndByPointerAndOutOfRange) {
    for (const char* name : {"a", "b", "c"}) {
        wear({{SORT_HAIR, 101003}});
        record()->saveDIYLocalization(name);
    }
    std::string b = "b";
    record()->removeDIYLocalization(b);
    // After "b" is gone, "c" has moved from index 2 to 1. Indexes and pointers taken before a
    // removal should therefore not be reused after it.
    record()->removeDIYLocalization(record()->getDIYLocalization(1));  // "c"
    std::string none = "none";
    record()->removeDIYLocalization(none);
    // With one outfit left, an index past the end, a negative one and an unknown name must each
    // leave the list as it is.
    record()->removeDIYLocalization(5);
    record()->removeDIYLocalization(-1);
    EXPECT_EQ(record()->getDIYLocalization(1), nullptr);
    restart();
    EXPECT_EQ(names(record()->getAllDIYSLocalization()), (std::vector<std::string>{"a"}));
    EXPECT_EQ(settings()->getIntegerForKey("diy_counts"), 1);
}

TEST_F(RoleClothingManagerTest, SavingAfterARestartAppendsBehindTheStoredOutfits) {
    wear({{SORT_HAIR, 101003}});
    record()->saveDIYLocalization("old");
    restart();
    // This save comes before anything has read the outfits since the restart. It must count the
    // stored one first: index 1 and default number 2 show that it did, where starting from zero
    // would have overwritten "old".
    wear({{SORT_DRESS, 102005}});
    record()->saveDIYLocalization("");
    EXPECT_EQ(settings()->getStringForKey("diy_key_name__1"), "我的穿搭2");
    EXPECT_EQ(names(record()->getAllDIYSLocalization()), (std::vector<std::string>{"old", "我的穿搭2"}));
    record()->removeDIYLocalization(0);
    restart();
    // The name is stored text and moves along unchanged, so the outfit now at index 0 still
    // carries number 2.
    EXPECT_EQ(names(record()->getAllDIYSLocalization()), (std::vector<std::string>{"我的穿搭2"}));
}

TEST_F(RoleClothingManagerTest, AShortIdTextEndsTheListAndShrinksTheCount) {
    // Two different faults: at index 0 an unknown id sits in a usable text, at index 1 the text
    // "1," is too short to count as an outfit. The first loses one item; the second ends the
    // reading, so index 2 is not reached although 102005 is a valid id.
    settings()->seedForTesting({{"diy_counts", 3},
                                {"diy_key__0", "101003,999999"},
                                {"diy_key_name__0", "first"},
                                {"diy_key__1", "1,"},
                                {"diy_key__2", "102005"}});
    restart();
    engine::LogCapture capture;
    const std::vector<DIYStructure*>& all = record()->getAllDIYSLocalization();
    ASSERT_EQ(all.size(), 1u);
    ASSERT_EQ(all[0]->props.size(), 1u);  // the unknown id skipped
    EXPECT_EQ(all[0]->props[0]->getId(), 101003);
    EXPECT_EQ(capture.count("999999"), 1u);
    // Reading writes the corrected total back, from 3 down to 1.
    EXPECT_EQ(settings()->getIntegerForKey("diy_counts"), 1);
}

TEST_F(RoleClothingManagerTest, CleanDirtyIsBoundedByTheSavedOutfits) {
    wear({{SORT_HAIR, 101003}});
    record()->saveDIYLocalization("a");
    settings()->setIntegerForKey("diy_counts", 4);  // a count larger than what is stored
    settings()->flush();
    restart();
    engine::LogCapture capture;
    // Index 2 lies below the stored total of 4 but beyond the one outfit that exists, so the bound
    // has to come from the loaded list and not from diy_counts.
    record()->cleanDirty(2);
    EXPECT_TRUE(capture.contains("Error-----> cleanDirty, index out of bundary!"));
    // A rejected index must not leave a new key behind.
    EXPECT_FALSE(settings()->hasKey("diy_key__2"));
    record()->cleanDirty(0);
    restart();
    EXPECT_FALSE(settings()->getBoolForKey("diy_key_dirty__0", true));
    EXPECT_EQ(settings()->getStringForKey("diy_key__0"), "101003");
    // The total of 4 set above has been corrected to the single stored outfit.
    EXPECT_EQ(settings()->getIntegerForKey("diy_counts"), 1);
}

}  // namespace
