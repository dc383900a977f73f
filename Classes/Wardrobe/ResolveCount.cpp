/*
 * Turns the cells' counts into text and back, with one strict helper behind all the readers.
 */
#include "Wardrobe/ResolveCount.h"

#include <charconv>

namespace resolvecount {

namespace {
// The number must fill the whole range: "12" passes, while "", "12a", " 12" and a value too big
// for int are refused.
bool wholeNumber(const std::string& text, size_t from, size_t to, int& out) {
    if (from >= to || to > text.size()) return false;
    const char* first = text.data() + from;
    const char* last = text.data() + to;
    const auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last;
}
}  // namespace

std::string format(int chosen, int max) { return std::to_string(chosen) + "/" + std::to_string(max); }

bool number(const std::string& text, int& out) { return wholeNumber(text, 0, text.size(), out); }

bool parse(const std::string& text, int& chosen, int& max) {
    const size_t slash = text.rfind('/');
    if (slash == std::string::npos) return false;
    // "2/5" gives 2 and 5. On "2/x" chosen is already written when false comes back.
    return wholeNumber(text, 0, slash, chosen) && wholeNumber(text, slash + 1, text.size(), max);
}

bool numberAfterLast(const std::string& text, char separator, int& out) {
    const size_t at = text.rfind(separator);
    return at != std::string::npos && wholeNumber(text, at + 1, text.size(), out);
}

}  // namespace resolvecount
