/*
 * Pins down how the text of a config cell becomes an int, and that a plain base record works
 * without a parser.
 */
#include "TessoFramework/ConfigBase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

struct IntCase {
    const char* text;
    int value;
};

class ConfigBaseStringToInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(ConfigBaseStringToInt, ReadsLeadingDigits) { EXPECT_EQ(ConfigBase::stringToInt(GetParam().text), GetParam().value); }

// Leading white space and one sign are accepted, then digits up to the first other character:
// "1.9" gives 1, and "0x1A" gives 0 because reading stops at the x.
INSTANTIATE_TEST_SUITE_P(Cells, ConfigBaseStringToInt,
                         ::testing::Values(IntCase{"102024", 102024}, IntCase{"", 0}, IntCase{"abc", 0},
                                           IntCase{"  -7", -7}, IntCase{"+3", 3}, IntCase{"12abc", 12},
                                           IntCase{"1.9", 1}, IntCase{" 7 ", 7}, IntCase{"2147483647", 2147483647},
                                           // Beyond an int: 0, not a wrapped or clamped value.
                                           IntCase{"99999999999", 0}, IntCase{"-2147483649", 0},
                                           IntCase{"-2147483648", INT32_MIN}, IntCase{"99999999999999999999999", 0},
                                           IntCase{"\t\r\n 5", 5}, IntCase{"--1", 0}, IntCase{"+", 0},
                                           IntCase{"- 3", 0}, IntCase{"0x1A", 0}));

TEST(ConfigBase, ReadsOnlyTheViewNotTheTextBehindIt) {
    const std::string cell = "1234";
    // The characters 3 and 4 still follow the view in memory, so reading on to the terminating
    // zero would give 1234.
    EXPECT_EQ(ConfigBase::stringToInt(std::string_view(cell).substr(0, 2)), 12);
    // A default view has a null data pointer, which must not be read.
    EXPECT_EQ(ConfigBase::stringToInt(std::string_view()), 0);
}

TEST(ConfigBase, BaseRecordReadsNothingAndHasNoText) {
    ConfigBase record;
    // The null parser shows that the base class does not touch it.
    record.initFromParser(nullptr, 1);
    EXPECT_EQ(record.getStringWithConfigId(401001), "");
}

}  // namespace
