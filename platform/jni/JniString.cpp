/*
 * Converts text between the game's UTF-8 and the JVM's modified UTF-8, one character at a time.
 * Going out, strict decoding replaces malformed input before anything is encoded again; coming in,
 * 16-bit units are decoded and surrogate halves joined. Both loops advance by the byte count the
 * decoder reports, which is at least 1, so they always end. newString() and toStdString() wrap the
 * conversions in the JNI calls and clear the exception when one fails.
 */
#include "platform/jni/JniString.h"

#include <cstdint>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

namespace engine::jni {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;
// Lies above U+10FFFF, so no decoded character can equal it.
constexpr uint32_t kInvalid = 0xFFFFFFFF;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one strict UTF-8 character at s[i]; sets `used` to the bytes it took (at least 1) and
// answers kInvalid for a malformed sequence, which then covers only its valid leading part.
uint32_t decodeUtf8(const unsigned char* s, size_t n, size_t i, size_t& used) {
    const unsigned char c = s[i];
    used = 1;
    if (c < 0x80) return c;
    size_t length;
    uint32_t cp;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // C0 and C1 could only start overlong forms, so two-byte leads begin at C2.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        cp = c & 0x0F;
        if (c == 0xE0) low = 0xA0;   // no overlong forms
        if (c == 0xED) high = 0x9F;  // no encoded surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        cp = c & 0x07;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return kInvalid;
    }
    for (size_t k = 1; k < length; ++k) {
        if (i + k >= n) return kInvalid;
        const unsigned char b = s[i + k];
        if (k == 1 ? (b < low || b > high) : !isContinuation(b)) return kInvalid;
        cp = (cp << 6) | (b & 0x3F);
        // Counts only the bytes accepted so far: E2 82 41 fails with used at 2, so 41 is decoded
        // next as the letter A.
        used = k + 1;
    }
    return cp;
}

void appendUtf8(std::string& out, uint32_t cp) { utf8::append(out, static_cast<char32_t>(cp)); }

void appendModified(std::string& out, uint32_t cp) {
    // Two bytes for zero keep the result free of zero bytes, so c_str() in newString() is not cut
    // short.
    if (cp == 0) {
        out += static_cast<char>(0xC0);
        out += static_cast<char>(0x80);
    } else if (cp < 0x10000) {
        appendUtf8(out, cp);
    } else {
        // U+1F600 gives v = F600, so the halves are D800 + 3D = D83D and DC00 + 200 = DE00.
        const uint32_t v = cp - 0x10000;
        appendUtf8(out, 0xD800 + (v >> 10));
        appendUtf8(out, 0xDC00 + (v & 0x3FF));
    }
}

// Decodes one modified UTF-8 unit (a UTF-16 code unit) or a plain 4-byte character at s[i].
uint32_t decodeModified(const unsigned char* s, size_t n, size_t i, size_t& used) {
    const unsigned char c = s[i];
    used = 1;
    if (c < 0x80) return c;
    if (c == 0xC0 && i + 1 < n && s[i + 1] == 0x80) {
        used = 2;
        return 0;
    }
    if (c >= 0xE0 && c <= 0xEF) {
        // Three bytes: any 16-bit unit, surrogate halves included.
        if (i + 2 >= n || !isContinuation(s[i + 1]) || !isContinuation(s[i + 2])) return kInvalid;
        const uint32_t unit = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
        if (unit < 0x800) return kInvalid;
        used = 3;
        return unit;
    }
    // Two-byte and four-byte forms follow the strict rules; a C0 without its 80 comes out invalid
    // there.
    return decodeUtf8(s, n, i, used);
}

}  // namespace

std::string toModifiedUtf8(const std::string& utf8) {
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    std::string out;
    // A four-byte character grows to six, hence half as much again; zero or malformed bytes can
    // need more, and the string then grows by itself.
    out.reserve(n + n / 2);
    for (size_t i = 0; i < n;) {
        size_t used;
        const uint32_t cp = decodeUtf8(s, n, i, used);
        appendModified(out, cp == kInvalid ? kReplacement : cp);
        i += used;
    }
    return out;
}

std::string fromModifiedUtf8(const char* data, size_t length) {
    std::string out;
    if (!data) return out;
    const auto* s = reinterpret_cast<const unsigned char*>(data);
    out.reserve(length);
    for (size_t i = 0; i < length;) {
        size_t used;
        uint32_t cp = decodeModified(s, length, i, used);
        i += used;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            size_t nextUsed = 0;
            // This only peeks: unless the unit is a low half, i stays put and the next round
            // decodes it again, so a high half followed by A gives U+FFFD and A.
            const uint32_t next = i < length ? decodeModified(s, length, i, nextUsed) : kInvalid;
            if (next >= 0xDC00 && next <= 0xDFFF) {
                // D83D and DE00 give 10000 + F400 + 200 = U+1F600.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (next - 0xDC00);
                i += nextUsed;
            } else {
                cp = kReplacement;
            }
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            cp = kReplacement;
        } else if (cp == kInvalid) {
            cp = kReplacement;
        }
        appendUtf8(out, cp);
    }
    return out;
}

jstring newString(JNIEnv* env, const std::string& utf8) {
    if (!env) return nullptr;
    jstring text = env->NewStringUTF(toModifiedUtf8(utf8).c_str());
    if (!text) {
        env->ExceptionClear();
        engine::log("jni: could not make a Java string of %zu bytes", utf8.size());
    }
    return text;
}

std::string toStdString(JNIEnv* env, jstring text) {
    if (!env || !text) return std::string();
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        env->ExceptionClear();
        engine::log("jni: could not read a Java string");
        return std::string();
    }
    const jsize length = env->GetStringUTFLength(text);
    std::string out = fromModifiedUtf8(chars, static_cast<size_t>(length));
    // The characters may be read only until this release, so the conversion has to come before it.
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

}  // namespace engine::jni
