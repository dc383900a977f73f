/*
 * Reads a number with strtod and accepts it only if the whole text was used up; out keeps its old
 * value on failure.
 */
#include "app/ScriptNumbers.h"

#include <cmath>
#include <cstdlib>

namespace runner {

bool parseBounded(const std::string& text, double lo, double hi, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // NaN fails both comparisons.
    if (!end || *end != '\0' || !std::isfinite(value) || !(value >= lo && value <= hi)) return false;
    out = value;
    return true;
}

}  // namespace runner
