/*
 * Checks a value type that carries its kind with it: which kind each constructor argument selects,
 * what each conversion returns, and that equality looks at the kind as well as the number. The
 * first two tests loop over tables of cases, so a new case is one more row.
 */
#include "platform/files/Value.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Value, EachScalarKeepsTheKindItWasMadeWith) {
    struct Case {
        Value value;
        Value::Type type;
    };
    const Case cases[] = {
        {Value(3), Value::Type::Integer},      {Value(int64_t(1) << 40), Value::Type::Integer},
        {Value(1.5f), Value::Type::Float},     {Value(1.5), Value::Type::Double},
        {Value(true), Value::Type::Boolean},   {Value("text"), Value::Type::String},
        {Value(std::string("s")), Value::Type::String}, {Value(), Value::Type::None},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.getType(), c.type) << c.value.asString();
}

TEST(Value, ConversionsBetweenScalars) {
    struct Case {
        Value value;
        int asInt;
        float asFloat;
        double asDouble;
        bool asBool;
        std::string asString;
    };
    // Numbers are true when not zero, even 0.1f, but text follows other rules: "12" is true while
    // "0.5" is false. Reals are cut toward zero, so -2.75 gives -2.
    const Case cases[] = {
        {Value(7), 7, 7.0f, 7.0, true, "7"},
        {Value(0.1f), 0, 0.1f, static_cast<double>(0.1f), true, "0.1"},
        {Value(-2.75f), -2, -2.75f, -2.75, true, "-2.75"},
        {Value(2.5), 2, 2.5f, 2.5, true, "2.5"},
        {Value(false), 0, 0.0f, 0.0, false, "false"},
        {Value("12"), 12, 12.0f, 12.0, true, "12"},
        {Value("0.5"), 0, 0.5f, 0.5, false, "0.5"},
        {Value("true"), 0, 0.0f, 0.0, true, "true"},
        {Value("abc"), 0, 0.0f, 0.0, false, "abc"},
        {Value(), 0, 0.0f, 0.0, false, ""},
    };
    for (const Case& c : cases) {
        // Names the failing row by its text, since every row shares the same check lines.
        SCOPED_TRACE(c.asString);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_EQ(c.value.asFloat(), c.asFloat);
        EXPECT_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(Value, FloatsAndDoublesCompareByKindAndNumber) {
    EXPECT_EQ(Value(0.5f), Value(0.5f));
    EXPECT_NE(Value(0.5f), Value(0.25f));
    EXPECT_NE(Value(0.5f), Value(0.5));  // different kinds
    // 1.25 is exact in both float and double, so the number alone would not reveal a change of
    // kind inside the vector; hence the separate type check.
    const Value copy = Value(ValueVector{Value(1.25f)});
    EXPECT_EQ(copy.asValueVector().at(0).getType(), Value::Type::Float);
    EXPECT_EQ(copy.asValueVector().at(0).asFloat(), 1.25f);
}

}  // namespace
