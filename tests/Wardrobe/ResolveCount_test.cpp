// The decomposition cells' "<chosen>/<max>" texts and button numbers: whole
// decimal numbers only, anything else refused.
#include <gtest/gtest.h>

#include "Wardrobe/ResolveCount.h"

namespace {

// A text that is read must come out of format unchanged. Signs of a partial read are refused, such
// as the x in 1/2x or a third number, and so is 99999999999, which does not fit an int.
TEST(ResolveCount, ReadsBackWhatItWritesAndRefusesTheRest) {
    const struct {
        const char* text;
        bool ok;
        int chosen, max;
    } cases[] = {{"0/1", true, 0, 1},  {"149/149", true, 149, 149}, {"", false, 0, 0},     {"3", false, 0, 0},
                 {"1/", false, 0, 0},  {"/2", false, 0, 0},         {"a/2", false, 0, 0},  {"1/2x", false, 0, 0},
                 {"1/2/3", false, 0, 0}, {" 1/2", false, 0, 0},     {"99999999999/1", false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // No case expects -7, so a number that parse failed to set would show.
        int chosen = -7, max = -7;
        EXPECT_EQ(resolvecount::parse(c.text, chosen, max), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(max, c.max);
        EXPECT_EQ(resolvecount::format(chosen, max), c.text);
    }
}

// Only what follows the last underscore counts: btn_add_123 gives 123, while btn_add leaves the
// word add and btnadd has no separator, so both are refused.
TEST(ResolveCount, TheCellNumberIsTheWholeNumberAfterTheLastSeparator) {
    const struct {
        const char* name;
        bool ok;
        int number;
    } cases[] = {{"btn_add_123", true, 123}, {"btn_sub_1", true, 1}, {"btn_add", false, 0},
                 {"btn_add_", false, 0},     {"btn_add_1a", false, 0}, {"btnadd", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int number = -7;
        EXPECT_EQ(resolvecount::numberAfterLast(c.name, '_', number), c.ok);
        if (c.ok) { EXPECT_EQ(number, c.number); }
    }
}

}  // namespace
