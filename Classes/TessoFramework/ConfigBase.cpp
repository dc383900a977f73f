/*
 * Supplies the do-nothing defaults of a configuration record and the number parser for its cells.
 */
#include "TessoFramework/ConfigBase.h"

#include <cstdint>

void ConfigBase::initFromParser(tessoFramework::CSVParse* parser, int row) {}

int ConfigBase::stringToInt(std::string_view text) {
    // The blanks strtoll skips in the C locale.
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    size_t i = 0;
    while (i < text.size() && blank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Lets 2147483648 through because "-2147483648" is a valid int; without the minus the
        // final range check turns it into 0. Stopping here also keeps a long digit run from
        // overflowing the int64_t.
        if (value > int64_t{INT32_MAX} + 1) return 0;  // beyond an int whatever the sign
    }
    if (negative) value = -value;
    return value > INT32_MAX || value < INT32_MIN ? 0 : static_cast<int>(value);
}

std::string ConfigBase::getStringWithConfigId(int id) { return std::string(); }
