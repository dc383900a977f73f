/*
 * Cuts list-valued text into pieces or numbers and keeps one clock reading in the user defaults.
 * splitstoi() works through split(), which works through trim(), and all three edit the string
 * they are given; splitWithForm() only reads its text. The clock reading is written and read back
 * as a double under one key, so both ends must keep the same type and unit.
 */
#include "TessoFramework/Util/GameUtils.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

namespace {

constexpr const char* kLaunchTimeKey = "key_launch_time";

// Exactly the C locale's blanks; bytes 0x80-0xFF never count, so multibyte
// UTF-8 characters survive a trim.
bool isBlank(char c) { return c != '\0' && std::strchr(" \t\n\v\f\r", c) != nullptr; }

// atoi's reading (blanks, sign, digits), without its overflow.
int32_t toInt32(const std::string& piece) {
    // strtoll stops at its own limits instead of wrapping, so a number of any length still reaches
    // the clamp: "99999999999" gives INT32_MAX.
    const long long value = std::strtoll(piece.c_str(), nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

}  // namespace

std::string GameUtils::trim(std::string& text) {
    size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1])) --end;
    // A text of blanks alone is already empty here, so the second scan has nothing to do.
    text.erase(end);
    size_t begin = 0;
    while (begin < text.size() && isBlank(text[begin])) ++begin;
    text.erase(0, begin);
    return text;
}

std::vector<std::string> GameUtils::split(std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        engine::log("GameUtils::split: empty separator for \"%s\"", text.c_str());
        return pieces;
    }
    trim(text);
    // The caller's string keeps this separator: splitting "a,b" a second time gives a, b and "".
    // An empty text gives one empty piece.
    text += separator;
    size_t pos = 0;
    for (size_t found = text.find(separator, pos); found != std::string::npos;
         found = text.find(separator, pos)) {
        pieces.push_back(text.substr(pos, found - pos));
        pos = found + separator.size();
    }
    return pieces;
}

std::vector<int32_t> GameUtils::splitstoi(std::string& text, const std::string& separator) {
    std::vector<int32_t> numbers;
    // An empty text therefore yields the single number 0, while an empty separator yields no
    // numbers.
    for (const std::string& piece : split(text, separator)) numbers.push_back(toInt32(piece));
    return numbers;
}

std::vector<std::string> GameUtils::splitWithForm(const std::string& text, const std::string& openMarks,
                                                  const std::string& closeMarks) {
    std::vector<std::string> groups;
    if (openMarks.empty() || closeMarks.empty()) return groups;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find_first_of(openMarks, pos);
        const size_t close = text.find_first_of(closeMarks, pos);
        // A closing byte ahead of the next opening one also ends the scan. "{1,2}{3}" gives "1,2"
        // from bytes 0 to 4, then "3" from bytes 5 to 7.
        if (open == std::string::npos || close == std::string::npos || close <= open) break;
        if (close == open + 1) break;  // an empty group ends the scan
        groups.push_back(text.substr(open + 1, close - open - 1));
        pos = close + 1;
    }
    return groups;
}

void GameUtils::setLaunchTime() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setDoubleForKey(kLaunchTimeKey, static_cast<double>(engine::wallclock::nowMillis()));
    settings->flush();
}

int64_t GameUtils::getLaunchTime() {
    const double stored = engine::UserDefault::getInstance()->getDoubleForKey(kLaunchTimeKey, 0.0);
    // A damaged value must not reach the integer conversion.
    if (!std::isfinite(stored) || std::fabs(stored) >= 9.2e18) {
        engine::log("GameUtils::getLaunchTime: stored value %g is not a time", stored);
        return 0;
    }
    // The limit above lies just under 2^63, so this conversion is always defined; a fraction is
    // dropped.
    return static_cast<int64_t>(stored);
}
