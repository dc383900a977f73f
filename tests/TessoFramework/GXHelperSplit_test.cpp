// The utility singleton's text splitting and platform tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Log.h"

namespace {

using Strings = std::vector<std::string>;

// Checks the text splitting calls with tables of input and expected output, plus the log line for
// an empty separator. split() gives one piece more than there are separators, so an empty text
// still gives one empty piece, and a separator of several characters matches only as a whole.
// splitEdges() returns the single piece between an opener and the closing text, or an empty string
// when either is not found.
TEST(GXHelperSplit, PiecesBetweenSeparatorsKeepEmptyOnes) {
    struct Case {
        const char* text;
        const char* separator;
        Strings pieces;
    };
    const Case cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"a,b,", ",", {"a", "b", ""}},
        {"", ",", {""}},
        {"abc", ",", {"abc"}},
        {",", ",", {"", ""}},
        {"a::b::::c", "::", {"a", "b", "", "c"}},
        {"a:b::c", "::", {"a:b", "c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GXHelper::getInstance()->split(c.text, c.separator), c.pieces) << '"' << c.text << '"';
}

TEST(GXHelperSplit, EmptySeparatorGivesNoPieceAndALogLine) {
    engine::LogCapture capture;
    EXPECT_TRUE(GXHelper::getInstance()->split("abc", "").empty());
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(GXHelperSplit, EdgesReadFromTheLastOpenerToTheClosingText) {
    struct Case {
        const char* text;
        const char* openers;
        const char* closing;
        const char* expected;
    };
    // The openers are a set of single characters, while the closing text is matched whole. In
    // "x(1[23]y" both ( and [ count, the later one wins, and the piece is 23. A closing text
    // before the opener is ignored, as "]a[12" shows.
    const Case cases[] = {
        {"a[12]b", "[", "]", "12"},
        {"x[1[23]y", "[", "]", "23"},  // the last opener counts
        {"x(1[23]y", "[(", "]", "23"},
        {"x(1]y", "[(", "]", "1"},
        {"x[]y", "[", "]", ""},
        {"no opener]", "[", "]", ""},
        {"a[12", "[", "]", ""},        // no closing text after the opener
        {"]a[12", "[", "]", ""},
        {"a[12]]b", "[", "]]", "12"},  // a longer closing text cuts nothing of the piece
        {"a[]]b", "[", "]]", ""},
        {"a[12]b", "", "]", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GXHelper::getInstance()->splitEdges(c.text, c.openers, c.closing), c.expected) << c.text;
}

}  // namespace
