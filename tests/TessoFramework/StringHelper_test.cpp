// The appending splitter and the one-group reader.
#include "TessoFramework/Util/StringHelper.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace {

using Pieces = std::vector<std::string>;

// The text after the last separator is appended even when it is empty. That is why "a,b," gives
// three pieces and an empty text still gives one empty piece.
TEST(StringHelperSplit, AppendsWithoutTrimmingOrClearing) {
    struct Case { std::string text, separator; Pieces appended; };
    const Case cases[] = {
        {"a,b,", ",", {"a", "b", ""}},
        {"", ",", {""}},
        {" a , b ", ",", {" a ", " b "}},
        {"a||b||", "||", {"a", "b", ""}},
        {"abc", ",", {"abc"}},
    };
    for (const Case& c : cases) {
        // The element put in beforehand shows that split adds to the vector and does not clear it.
        Pieces out{"kept"};
        StringHelper::split(c.text, c.separator, out);
        Pieces expected{"kept"};
        expected.insert(expected.end(), c.appended.begin(), c.appended.end());
        EXPECT_EQ(out, expected) << c.text;
    }
}

TEST(StringHelperSplit, EmptySeparatorLogsAndAppendsNothing) {
    engine::LogCapture log;
    Pieces out;
    StringHelper::split("a,b", "", out);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(log.contains("StringHelper::split"));
}

// A second opening mark before the closing one makes the read fail, as in "{a{b}}", and so does an
// empty group. A failed read must leave the output as it was.
TEST(StringHelperSplitWithForm, ReadsOnlyTheFirstUnnestedGroup) {
    struct Case { std::string text; bool read; Pieces appended; };
    const Case cases[] = {
        {"{a,b,c}", true, {"a", "b", "c"}},
        {"x{a,,b}y{c}", true, {"a", "", "b"}},
        {"{a{b}}", false, {}},
        {"{}", false, {}},
        {"abc", false, {}},
        {"", false, {}},
        {"}a{", false, {}},
        {"{a", false, {}},
    };
    for (const Case& c : cases) {
        Pieces out{"kept"};
        EXPECT_EQ(StringHelper::splitWithForm(c.text, out), c.read) << c.text;
        Pieces expected{"kept"};
        expected.insert(expected.end(), c.appended.begin(), c.appended.end());
        EXPECT_EQ(out, expected) << c.text;
    }
}

TEST(StringHelperSplitWithForm, TakesOtherMarks) {
    Pieces out;
    EXPECT_TRUE(StringHelper::splitWithForm("<1,2>", "<", ">", out));
    EXPECT_EQ(out, (Pieces{"1", "2"}));
    // An empty opening mark is refused. The size of 2 shows that the pieces from the earlier
    // successful call are still there.
    EXPECT_FALSE(StringHelper::splitWithForm("{a}", "", "}", out));
    EXPECT_EQ(out.size(), 2u);
}

}  // namespace
