/*
 * Turns raw text into checked values: the number and flag parsers return false and leave the
 * output untouched on bad input, while the string helpers return new strings. The file loader
 * resolves a path first, then reads the bytes whole.
 */
#include "platform/skeleton/TextFields.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/graphics/GraphicsFiles.h"

namespace engine {
namespace skeleton {

bool parseInt(const std::string& text, int* out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol never clears errno, so a stale error from earlier code would reject a good number.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // "12px" stops at 'p' and fails; the INT_MIN and INT_MAX tests matter where long is wider than
    // int.
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return false;
    *out = static_cast<int>(value);
    return true;
}

bool parseFloat(const std::string& text, float* out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(text.c_str(), &end);
    // "1e99" sets errno, but "inf" and "nan" parse without error, so only isfinite rejects them.
    if (errno != 0 || *end != '\0' || !std::isfinite(value)) return false;
    *out = value;
    return true;
}

bool parseBool(const std::string& text, bool* out) {
    if (text == "true") *out = true;
    else if (text == "false") *out = false;
    else return false;
    return true;
}

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

std::string trim(const std::string& text) {
    const char* space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    // A non-space character exists here, so the last search cannot fail: " ab " gives 2 - 1 + 1 =
    // 2 characters.
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // "a/b.json" gives "a/".
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The full path is set even when reading fails; the text changes only once the file opens.
bool readResourceFile(const std::string& path, const char* what, std::string* text, std::string* fullPath) {
    *fullPath = graphicsfiles::fullPathFor(path);
    if (fullPath->empty()) {
        log("%s: file not found: %s", what, path.c_str());
        return false;
    }
    std::ifstream in(*fullPath, std::ios::binary);
    if (!in) {
        log("%s: cannot read %s", what, fullPath->c_str());
        return false;
    }
    text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace skeleton
}  // namespace engine
