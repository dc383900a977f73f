// UTF-8 helpers for every text node (labels, texts, text fields, dumps) and
// for the strings handed to and from Java.
// Malformed bytes never crash and never split a character: a byte that does
// not start a valid sequence counts as one character of its own (U+FFFD).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
namespace utf8 {

// Code points of the text; each malformed byte gives U+FFFD.
std::vector<char32_t> decode(const std::string& text);
std::string encode(const std::vector<char32_t>& codePoints);
// Appends one code point in UTF-8; surrogates and values past U+10FFFF are
// written as they come (the Java conversion writes surrogate halves itself).
void append(std::string& out, char32_t cp);
// Number of characters (code points, malformed bytes counted one each).
size_t length(const std::string& text);
// The first `count` characters, never cutting a sequence in two.
std::string prefix(const std::string& text, size_t count);
bool isValid(const std::string& text);

}  // namespace utf8
}  // namespace engine
