// Reading the texts the application side sends back.
#include "TessoFramework/CrossPlatformAPI/qmutils/QMAnswers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// The x text runs from the second character to the comma, the y text from after the comma to
// before the last character. So "320,50" without brackets gives "20" and "5", and an empty or
// unreadable part gives 0.
TEST(QMAnswers, PositionTextsSkipTheirFirstAndLastCharacter) {
    const struct {
        const char* text;
        float x, y;
    } cases[] = {
        {"{320,50}", 320, 50},
        {"320,50", 20, 5},
        {"[ 1.5, 2.25]", 1.5f, 2.25f},
        {"{abc,def}", 0, 0},
        {",", 0, 0},
        {"{,}", 0, 0},
        {"{7,", 7, 0},
        {",9}", 0, 9},
        {"{1e3,-4}", 1000, -4},
    };
    for (const auto& c : cases) {
        // Starting at -1 shows that a 0 was really written by the call.
        float x = -1, y = -1;
        qmanswers::parsePosition(c.text, x, y);
        EXPECT_FLOAT_EQ(x, c.x) << c.text;
        EXPECT_FLOAT_EQ(y, c.y) << c.text;
    }
    for (const char* noComma : {"", "{320}", "320 50"}) {
        // Without a comma both outputs must keep what the caller had in them.
        float x = -1, y = -2;
        qmanswers::parsePosition(noComma, x, y);
        EXPECT_EQ(x, -1) << noComma;
        EXPECT_EQ(y, -2) << noComma;
    }
}

// The name before the comma must not be empty, but the value may be; further commas stay in the
// value.
TEST(QMAnswers, EventTextsSplitAtTheFirstComma) {
    using Split = std::optional<std::pair<std::string, std::string>>;
    EXPECT_EQ(qmanswers::splitEventText("coins,5"), Split(std::make_pair("coins", "5")));
    EXPECT_EQ(qmanswers::splitEventText("coins,"), Split(std::make_pair("coins", "")));
    EXPECT_EQ(qmanswers::splitEventText("a,b,c"), Split(std::make_pair("a", "b,c")));
    EXPECT_EQ(qmanswers::splitEventText(",5"), std::nullopt);
    EXPECT_EQ(qmanswers::splitEventText("coins"), std::nullopt);
    EXPECT_EQ(qmanswers::splitEventText(""), std::nullopt);
}

TEST(QMAnswers, FlagAnswersAreExact) {
    EXPECT_TRUE(qmanswers::isYes("Y"));
    for (const char* no : {"y", "Y ", " Y", "YES", ""}) EXPECT_FALSE(qmanswers::isYes(no)) << no;
    EXPECT_TRUE(qmanswers::isOne("1"));
    for (const char* no : {"1 ", "01", "true", ""}) EXPECT_FALSE(qmanswers::isOne(no)) << no;
    EXPECT_TRUE(qmanswers::startsWithOne("10"));
    EXPECT_FALSE(qmanswers::startsWithOne(""));
    EXPECT_FALSE(qmanswers::isNotZero("0"));
    // An empty answer is not the exact text "0", so it counts as not zero, although the other
    // checks here treat empty as no.
    EXPECT_TRUE(qmanswers::isNotZero(""));
    EXPECT_TRUE(qmanswers::isNotZero("0 "));
}

// The button is hidden just for a JSON object whose "ifButtShow" is the boolean false. The string
// "false", broken JSON and other kinds of value leave it shown.
TEST(QMAnswers, TheRatingButtonShowsUnlessTheAnswerSaysNo) {
    EXPECT_FALSE(qmanswers::showsRatingButton("{\"ifButtShow\":false}"));
    EXPECT_TRUE(qmanswers::showsRatingButton("{\"ifButtShow\":true}"));
    for (const char* shows : {"", "{", "[false]", "{\"ifButtShow\":\"false\"}", "{\"x\":1}", "false"}) {
        EXPECT_TRUE(qmanswers::showsRatingButton(shows)) << shows;
    }
}

// Converting an out-of-range double or a NaN to int is undefined in C++, so large values are
// clamped to the int limits and NaN becomes 0.
TEST(QMAnswers, PixelValuesTruncateIntoTheIntRange) {
    EXPECT_EQ(qmanswers::truncateToInt(2.9), 2);
    EXPECT_EQ(qmanswers::truncateToInt(-2.9), -2);
    EXPECT_EQ(qmanswers::truncateToInt(1e30), INT_MAX);
    EXPECT_EQ(qmanswers::truncateToInt(-HUGE_VAL), INT_MIN);
    EXPECT_EQ(qmanswers::truncateToInt(std::nan("")), 0);
}

}  // namespace
