// Reading a whole file into memory: sized by the file and read in one go
// into the buffer (a file that grows meanwhile is read to its end), retried
// on interrupted reads. Callers word their own log line from the error.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace files {

// True with the contents; false with `out` empty and errno's value in `error`.
bool readWholeFile(const std::string& path, std::vector<uint8_t>& out, int* error = nullptr);

}  // namespace files
}  // namespace engine
