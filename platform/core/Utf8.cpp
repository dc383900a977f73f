/*
 * Converts between UTF-8 bytes and code points. sequenceAt judges one sequence and forEach walks a
 * whole text with it, so decode, length and prefix count characters the same way, with a malformed
 * byte standing as one character. isValid calls sequenceAt directly because it must stop at the
 * first malformed byte instead of replacing it.
 */
#include "platform/core/Utf8.h"

namespace engine {
namespace utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length in bytes of the valid sequence at text[i], or 0 when malformed.
size_t sequenceAt(const std::string& text, size_t i, char32_t& out) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    size_t n = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        out = b0;
        // C0 and C1 are left out because they could only start overlong forms of ASCII; F5 and
        // above would pass U+10FFFF.
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    // Checked before the loop reads on, so a sequence cut off by the end of the text is malformed.
    // E2 82 alone decodes to two U+FFFD, one for each byte.
    if (i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    out = cp;
    return n;
}

// Calls f(code point, byte offset, byte length) for each character until f returns false. A
// malformed byte advances by one, so the loop makes progress on any input.
template <class F>
void forEach(const std::string& text, F f) {
    size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        size_t n = sequenceAt(text, i, cp);
        if (n == 0) {
            cp = kReplacement;
            n = 1;
        }
        if (!f(cp, i, n)) return;
        i += n;
    }
}

}  // namespace

std::vector<char32_t> decode(const std::string& text) {
    std::vector<char32_t> out;
    forEach(text, [&](char32_t cp, size_t, size_t) {
        out.push_back(cp);
        return true;
    });
    return out;
}

std::string encode(const std::vector<char32_t>& codePoints) {
    std::string out;
    for (char32_t cp : codePoints) {
        // Replaced here because append writes surrogates and too large values unchanged.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
        append(out, cp);
    }
    return out;
}

void append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t length(const std::string& text) {
    size_t count = 0;
    forEach(text, [&](char32_t, size_t, size_t) {
        ++count;
        return true;
    });
    return count;
}

std::string prefix(const std::string& text, size_t count) {
    size_t end = 0, seen = 0;
    forEach(text, [&](char32_t, size_t at, size_t n) {
        // Tested before counting, so a count of 0 leaves end at 0 and gives an empty string; a
        // count past the end gives the whole text.
        if (seen == count) return false;
        ++seen;
        end = at + n;
        return true;
    });
    return text.substr(0, end);
}

bool isValid(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const size_t n = sequenceAt(text, i, cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

}  // namespace utf8
}  // namespace engine
