// The display date-time of the activity table: any cell reads into calendar fields without a
// crash; a cell of one character or less reads all zeros, the date fields are never negative
// (their separator is "-"), and a cell read whole reads back the same from its own fields.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Activities/ActivityDateTime.h"
#include "platform/core/Log.h"

namespace {

bool sameFields(const GXHelper::kDate& a, const GXHelper::kDate& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    const std::string cell(reinterpret_cast<const char*>(data), size);
    GXHelper::kDate date;
    const bool whole = readActivityDateTime(cell, &date);
    if (date.millis != 0) std::abort();
    if (size <= 1 && (!whole || !sameFields(date, GXHelper::kDate()))) std::abort();
    if (date.year < 0 || date.month < 0 || date.day < 0) std::abort();
    if (whole && size > 1) {
        char text[96];
        std::snprintf(text, sizeof text, "%d-%d-%d/%d:%d:%d", date.year, date.month, date.day, date.hour,
                      date.minute, date.second);
        GXHelper::kDate again;
        if (!readActivityDateTime(text, &again) || !sameFields(date, again)) std::abort();
    }
    return 0;
}
