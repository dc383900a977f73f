#include "platform/files/PlistGuard.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/core/Log.h"

namespace engine {
namespace plistguard {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text of an <integer> element must fit the 64-bit integers values hold.
bool integerFits(std::string text) {
    size_t b = 0, e = text.size();
    while (b < e && isSpace(text[b])) ++b;
    while (e > b && isSpace(text[e - 1])) --e;
    text = text.substr(b, e - b);
    if (text.empty()) return true;  // libplist reads it as 0
    size_t digits = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const bool hex = text.size() > digits + 1 && text[digits] == '0' && (text[digits + 1] == 'x' || text[digits + 1] == 'X');
    errno = 0;
    char* end = nullptr;
    // Hex is a bit pattern of up to 64 bits; decimal is a signed number.
    if (hex)
        std::strtoull(text.c_str() + digits, &end, 16);
    else
        std::strtoll(text.c_str(), &end, 10);
    return errno != ERANGE;
}

}  // namespace

std::string refuseToRead(const std::string& xml, int maxDepth, bool& tooDeep) {
    tooDeep = false;
    int depth = 0;
    const size_t n = xml.size();
    size_t i = 0;
    while ((i = xml.find('<', i)) != std::string::npos) {
        if (xml.compare(i, 4, "<!--") == 0) {
            const size_t end = xml.find("-->", i + 4);
            if (end == std::string::npos) break;
            i = end + 3;
            continue;
        }
        if (xml.compare(i, 9, "<![CDATA[") == 0) {
            const size_t end = xml.find("]]>", i + 9);
            if (end == std::string::npos) break;
            i = end + 3;
            continue;
        }
        // The tag's name, and where the tag ends (quoted attribute values may hold '>').
        size_t j = i + 1;
        const bool closing = j < n && xml[j] == '/';
        if (closing) ++j;
        const size_t nameBegin = j;
        while (j < n && !isSpace(xml[j]) && xml[j] != '>' && xml[j] != '/') ++j;
        const std::string name = xml.substr(nameBegin, j - nameBegin);
        char quote = 0;
        while (j < n && (quote || xml[j] != '>')) {
            if (quote && xml[j] == quote)
                quote = 0;
            else if (!quote && (xml[j] == '"' || xml[j] == '\''))
                quote = xml[j];
            ++j;
        }
        if (j >= n) break;  // an unfinished tag: libplist refuses the file itself
        const bool selfClosing = xml[j - 1] == '/';
        const size_t after = j + 1;
        if (name == "dict" || name == "array") {
            if (closing)
                --depth;
            else if (!selfClosing && ++depth > maxDepth) {
                tooDeep = true;
                return formatString("nested more than %d deep", maxDepth);
            }
        } else if (name == "integer" && !closing && !selfClosing) {
            const size_t end = xml.find('<', after);
            const std::string text = xml.substr(after, end == std::string::npos ? std::string::npos : end - after);
            if (!integerFits(text)) return "an integer beyond 64 bits (" + text.substr(0, 40) + ")";
        }
        i = after;
    }
    return std::string();
}

std::string refuseToWrite(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0) return formatString("a NUL at byte %zu", i);
        // XML 1.0 allows tab, line feed and carriage return below the space, nothing else.
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return formatString("control character 0x%02X at byte %zu", c, i);
    }
    return std::string();
}

}  // namespace plistguard
}  // namespace engine
