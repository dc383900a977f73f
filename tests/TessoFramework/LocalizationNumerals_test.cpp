/*
 * Checks the conversion between unsigned integers and Chinese numerals in both directions. One
 * table pins the written form of chosen values and reads it back, a sweep checks that reading
 * undoes writing over a wide range, and a second table feeds the reader everyday forms, some of
 * which the writer does not produce. The last test goes one level down, to the section writer and
 * the lookups for single characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "TessoFramework/Localization.h"

using tessoFramework::Localization;

namespace {

struct NumeralCase {
    unsigned value;
    const char* text;
};

class ChineseNumerals : public ::testing::TestWithParam<NumeralCase> {};

TEST_P(ChineseNumerals, WritesAndReadsBack) {
    // The old content shows that numARtoZH replaces the string instead of appending to it.
    std::string out = "stale";
    Localization::numARtoZH(GetParam().value, out);
    EXPECT_EQ(out, GetParam().text);
    EXPECT_EQ(Localization::numZHtoAR(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ChineseNumerals,
    ::testing::Values(NumeralCase{0, "零"}, NumeralCase{10, "一十"}, NumeralCase{15, "一十五"},
                      NumeralCase{101, "一百零一"}, NumeralCase{1010, "一千零一十"}, NumeralCase{10001, "一万零一"},
                      NumeralCase{100000, "一十万"}, NumeralCase{20000000, "二千万"},
                      NumeralCase{100000001, "一亿零一"}, NumeralCase{1000010000, "一十亿零一万"},
                      NumeralCase{123456789, "一亿二千三百四十五万六千七百八十九"},
                      NumeralCase{4294967295u, "四十二亿九千四百九十六万七千二百九十五"}));

TEST(ChineseNumerals, EveryWrittenNumberReadsBack) {
    std::string text;
    for (unsigned v = 0; v < 30000; ++v) {
        Localization::numARtoZH(v, text);
        ASSERT_EQ(Localization::numZHtoAR(text), v) << text;
    }
    // The bound leaves room for the last step: 4286449760 + 7654321 = 4294104081 still fits 32
    // bits, so v ends the loop without wrapping round.
    for (unsigned v = 30000; v < 4294000000u; v += 7654321u) {
        Localization::numARtoZH(v, text);
        ASSERT_EQ(Localization::numZHtoAR(text), v) << text;
    }
}

struct ReadingCase {
    const char* text;
    unsigned value;
};

class ChineseNumeralReading : public ::testing::TestWithParam<ReadingCase> {};

// Characters that are no numeral are passed over, so 第十二章 reads as 12, and a text without numerals
// reads as 0. The lone byte \xe4 starts a three-byte character that never comes.
TEST_P(ChineseNumeralReading, ReadsCommonWriting) { EXPECT_EQ(Localization::numZHtoAR(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(Texts, ChineseNumeralReading,
                         ::testing::Values(
                             // A ten without its digit is one ten.
                             ReadingCase{"十五", 15}, ReadingCase{"十", 10}, ReadingCase{"二十", 20},
                             ReadingCase{"十万", 100000}, ReadingCase{"一百十五", 115}, ReadingCase{"二千三百", 2300},
                             ReadingCase{"第十二章", 12}, ReadingCase{"", 0}, ReadingCase{"abc", 0},
                             ReadingCase{"\xe4", 0}));

TEST(ChineseNumerals, SectionsAndCharacters) {
    std::string out = "stale";
    // A section of 0 empties the string and writes nothing, so the 零 for a plain 0 has to come
    // from numARtoZH.
    Localization::SectionToChinese(0, out);
    EXPECT_EQ(out, "");
    // Two empty places in a row give a single 零.
    Localization::SectionToChinese(9009, out);
    EXPECT_EQ(out, "九千零九");
    EXPECT_EQ(Localization::ChineseToValue("七"), 7);
    EXPECT_EQ(Localization::ChineseToValue("十"), -1);
    bool section = false;
    EXPECT_EQ(Localization::ChineseToUnit("亿", section), 100000000);
    EXPECT_TRUE(section);
    EXPECT_EQ(Localization::ChineseToUnit("章", section), 1);
    EXPECT_TRUE(section);  // an unknown character leaves the flag alone
    EXPECT_EQ(Localization::ChineseToUnit("百", section), 100);
    EXPECT_FALSE(section);
}

}  // namespace
