// Small strict parsers shared by the skeleton and atlas readers: a field is
// accepted only when the whole text is a finite number of the asked kind, so
// a damaged file is reported instead of read half-right.
#pragma once

#include <string>
#include <vector>

namespace engine {
namespace skeleton {

bool parseInt(const std::string& text, int* out);
bool parseFloat(const std::string& text, float* out);
bool parseBool(const std::string& text, bool* out);
// Whitespace-separated words.
std::vector<std::string> splitWords(const std::string& text);
std::string trim(const std::string& text);
// The folder part of a path, with its trailing '/', or empty.
std::string folderOf(const std::string& path);
// Whole file through the resource lookup; false (and a log line naming
// `what`) when it cannot be found or read.
bool readResourceFile(const std::string& path, const char* what, std::string* text, std::string* fullPath);

}  // namespace skeleton
}  // namespace engine
