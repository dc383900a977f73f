#include "TessoFramework/ConfigBase.h"

#include <gtest/gtest.h>

namespace {

struct IntCase {
    const char* text;
    int value;
};

class ConfigBaseStringToInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(ConfigBaseStringToInt, ReadsLeadingDigits) { EXPECT_EQ(ConfigBase::stringToInt(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(Cells, ConfigBaseStringToInt,
                         ::testing::Values(IntCase{"102024", 102024}, IntCase{"", 0}, IntCase{"abc", 0},
                                           IntCase{"  -7", -7}, IntCase{"+3", 3}, IntCase{"12abc", 12},
                                           IntCase{"1.9", 1}, IntCase{" 7 ", 7}, IntCase{"2147483647", 2147483647},
                                           // Beyond an int: 0, not a wrapped or clamped value.
                                           IntCase{"99999999999", 0}, IntCase{"-2147483649", 0}));

TEST(ConfigBase, BaseRecordReadsNothingAndHasNoText) {
    ConfigBase record;
    record.initFromParser(nullptr, 1);
    EXPECT_EQ(record.getStringWithConfigId(401001), "");
}

}  // namespace
