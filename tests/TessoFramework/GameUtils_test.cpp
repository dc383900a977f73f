// Splitting of table cells, trimming, and the stored launch time.
#include "TessoFramework/Util/GameUtils.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

namespace {

using Pieces = std::vector<std::string>;

// split() changes the string it is given, so each row holds both the pieces and the text left
// behind.
struct SplitCase {
    const char* name;
    std::string text;
    std::string separator;
    Pieces pieces;
    std::string textAfter;  // the caller's text once split() is done with it
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; failures then print the row's name.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class GameUtilsSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(GameUtilsSplit, CutsTheTrimmedTextAndLeavesItClosedBySeparator) {
    const SplitCase& c = GetParam();
    // A copy, since the parameter is const and split() needs a string it can write to.
    std::string text = c.text;
    EXPECT_EQ(GameUtils::split(text, c.separator), c.pieces);
    EXPECT_EQ(text, c.textAfter);
}

// The text is trimmed, closed with one more separator and then cut at each separator. " a,b "
// becomes "a,b," and gives a and b; "a,,b," becomes "a,,b,," and gives four pieces, two of them
// empty. Empty text becomes "," and so gives one empty piece, not none.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameUtilsSplit,
    ::testing::Values(SplitCase{"Empty", "", ",", {""}, ","},
                      SplitCase{"AllBlank", " \t\r\n", ",", {""}, ","},
                      SplitCase{"TrimsTheWholeText", " a,b ", ",", {"a", "b"}, "a,b,"},
                      SplitCase{"EmptyPiecesCount", "a,,b,", ",", {"a", "", "b", ""}, "a,,b,,"},
                      SplitCase{"PiecesKeepInnerBlanks", " a , b", ",", {"a ", " b"}, "a , b,"},
                      SplitCase{"NoSeparator", "abc", ",", {"abc"}, "abc,"},
                      SplitCase{"TwoCharacterSeparator", "a||b|c", "||", {"a", "b|c"}, "a||b|c||"},
                      SplitCase{"Utf8Untouched", "\xe4\xb8\x80/\xe4\xba\x8c", "/",
                                {"\xe4\xb8\x80", "\xe4\xba\x8c"}, "\xe4\xb8\x80/\xe4\xba\x8c/"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameUtilsTrim, TrimsInPlaceOnlyTheSixCBlanks) {
    std::string text = "\v\f  x y\t\r\n";
    EXPECT_EQ(GameUtils::trim(text), "x y");
    EXPECT_EQ(text, "x y");
    // 0xA0 (a UTF-8 continuation byte) is not a blank.
    std::string nbsp = "\xc2\xa0z\xc2\xa0";
    // Taking 0xA0 for a blank would cut off the last byte and leave a broken character behind.
    EXPECT_EQ(GameUtils::trim(nbsp), "\xc2\xa0z\xc2\xa0");
}

TEST(GameUtilsSplit, EmptySeparatorLogsAndGivesNothing) {
    engine::LogCapture log;
    std::string text = " a,b ";
    // No pieces at all, unlike empty text with a valid separator, which gives one empty piece.
    EXPECT_TRUE(GameUtils::split(text, "").empty());
    EXPECT_TRUE(log.contains("GameUtils::split"));
}

TEST(GameUtilsSplitstoi, ReadsEachPieceLikeAtoi) {
    std::string text = "1,x,-3, 42abc,+7";
    // As with atoi, "x" gives 0, the blank before 42 is skipped and reading stops at the first
    // character that is not a digit.
    EXPECT_EQ(GameUtils::splitstoi(text, ","), (std::vector<int32_t>{1, 0, -3, 42, 7}));
    EXPECT_EQ(text, "1,x,-3, 42abc,+7,");
    std::string empty;
    // The single empty piece reads as 0, so callers cannot tell empty text from "0".
    EXPECT_EQ(GameUtils::splitstoi(empty, ","), (std::vector<int32_t>{0}));
    std::string huge = "99999999999,-99999999999";
    // Values out of range stop at the limits of int32_t; the C standard leaves atoi itself
    // undefined there.
    EXPECT_EQ(GameUtils::splitstoi(huge, ","), (std::vector<int32_t>{INT32_MAX, INT32_MIN}));
}

struct FormCase {
    const char* name;
    std::string text;
    Pieces groups;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class GameUtilsSplitWithForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(GameUtilsSplitWithForm, TakesGroupsUntilTheFirstEmptyOrUnclosedOne) {
    EXPECT_EQ(GameUtils::splitWithForm(GetParam().text, "{", "}"), GetParam().groups);
}

// In "{a} {} {b}" the scan takes a, meets the empty group and stops, so b is never read. In
// "{a{b}" the group runs from the first opening mark to the first closing one, which gives "a{b".
INSTANTIATE_TEST_SUITE_P(
    Cases, GameUtilsSplitWithForm,
    ::testing::Values(FormCase{"TwoGroups", "{1,0.5},{2,0.3}", {"1,0.5", "2,0.3"}},
                      FormCase{"AdjacentGroups", "{1,0.5}{2,0.3}", {"1,0.5", "2,0.3"}},
                      FormCase{"EmptyFirstGroupEndsTheScan", "{}{2,0.3}", {}},
                      FormCase{"EmptyLaterGroupKeepsEarlierOnes", "{a} {} {b}", {"a"}},
                      FormCase{"CloseBeforeOpen", "}{a}", {}},
                      FormCase{"NotNested", "{a{b}", {"a{b"}},
                      FormCase{"UnclosedTail", "{a} {b", {"a"}},
                      FormCase{"TextAroundIsSkipped", "x{a}y{b}z", {"a", "b"}},
                      FormCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameUtilsSplitWithForm, MarksAreSetsOfCharacters) {
    // Any character of a set will do, so the group opened by "(" is closed by "]".
    EXPECT_EQ(GameUtils::splitWithForm("(a][b)", "([", ")]"), (Pieces{"a", "b"}));
    EXPECT_TRUE(GameUtils::splitWithForm("{a}", "", "}").empty());
}

class GameUtilsLaunchTime : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name into this array, so it cannot be a string literal.
        char pattern[] = "/tmp/tesso-launch-XXXXXX";
        folder = mkdtemp(pattern);
        engine::UserDefault::resetForTesting(folder);
    }
    void TearDown() override {
        // The store goes before its folder is deleted, and the clock, shared by the process, goes
        // back to the usual start.
        engine::UserDefault::destroyInstance();
        std::filesystem::remove_all(folder);
        engine::wallclock::setVirtualMillis(1767225600000LL);
    }
    std::string folder;
};

TEST_F(GameUtilsLaunchTime, IsZeroBeforeTheFirstLaunch) { EXPECT_EQ(GameUtils::getLaunchTime(), 0); }

TEST_F(GameUtilsLaunchTime, StoresTheClockInMillisAndFlushes) {
    engine::wallclock::setVirtualMillis(2223376496789LL);  // past 2038, odd millis
    // From here on, only the flush made by setLaunchTime() is counted.
    engine::UserDefault::getInstance()->resetFlushCount();
    GameUtils::setLaunchTime();
    EXPECT_EQ(engine::UserDefault::getInstance()->flushCount(), 1);
    engine::UserDefault::resetForTesting(folder, false);  // reopen from the file
    // The time is stored as a double, which holds whole numbers exactly up to 2^53, far above this
    // value, so no millisecond is lost.
    EXPECT_DOUBLE_EQ(engine::UserDefault::getInstance()->getDoubleForKey("key_launch_time"), 2223376496789.0);
    EXPECT_EQ(GameUtils::getLaunchTime(), 2223376496789LL);
}

TEST_F(GameUtilsLaunchTime, DamagedValueGivesZero) {
    // None of these can be converted to a 64-bit integer: 1e30 is far above its limit of about
    // 9.2e18, and the conversion would be undefined.
    for (const double bad : {std::numeric_limits<double>::infinity(), std::nan(""), 1e30}) {
        engine::UserDefault::getInstance()->setDoubleForKey("key_launch_time", bad);
        // A new capture for each value, so a message logged for an earlier one cannot satisfy the
        // check.
        engine::LogCapture log;
        EXPECT_EQ(GameUtils::getLaunchTime(), 0) << bad;
        EXPECT_TRUE(log.contains("getLaunchTime")) << bad;
    }
}

}  // namespace
