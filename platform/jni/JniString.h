// Text across JNI. The JVM's NewStringUTF and GetStringUTFChars speak modified UTF-8, not UTF-8: a
// zero character is the two bytes C0 80, and a character above U+FFFF is two 3-byte surrogate
// halves instead of one 4-byte sequence. Passing game text (UTF-8) straight through garbles emoji
// and rare Chinese characters, so every bridge converts through these helpers.
#pragma once

#include <jni.h>

#include <cstddef>
#include <string>

namespace engine::jni {

// UTF-8 to modified UTF-8. A malformed byte (or truncated sequence, overlong form, encoded
// surrogate) becomes U+FFFD, so the result is always valid for NewStringUTF.
std::string toModifiedUtf8(const std::string& utf8);
// Modified UTF-8 to UTF-8: surrogate pairs join into one character, C0 80 becomes a zero byte, a lone
// surrogate or malformed byte becomes U+FFFD. Plain 4-byte UTF-8 sequences are accepted as well.
std::string fromModifiedUtf8(const char* data, size_t length);

// A new Java string (local reference) holding the text; null, with one log line, on failure.
jstring newString(JNIEnv* env, const std::string& utf8);
// The text of a Java string as UTF-8; empty for a null string.
std::string toStdString(JNIEnv* env, jstring text);

}  // namespace engine::jni
