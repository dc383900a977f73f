// The base of every configuration record: one record is filled from one data
// row of a CSV table by initFromParser. Records (props, suits, stages, pets,
// missions...) derive from it and read their cells by column name.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Ref.h"

namespace tessoFramework {
class CSVParse;
}

class ConfigBase : public engine::Ref {
public:
    ~ConfigBase() override = default;

    // Fills the record from data row `row` (1 is the first row after the
    // header). The base reads nothing.
    virtual void initFromParser(tessoFramework::CSVParse* parser, int row);

    // A cell as an integer, by the engine's text-to-number rule: leading blanks
    // skipped, optional sign, leading digits; 0 when there are none (an empty
    // or missing cell) and 0 when the value does not fit an int. Read from the
    // text in place, so a cell of the parsed table needs no copy.
    static int stringToInt(std::string_view text);

    // The base answer is the empty text.
    std::string getStringWithConfigId(int id);
};
