// Checks on the text side of XML property lists, made before libplist sees
// it: libplist builds and frees its tree recursively, so a file nested a
// million deep would overflow the stack before the converter's own depth limit
// ran, and it reads an integer beyond 64 bits as -1 without a word. On the way
// out, XML 1.0 cannot carry most control characters, and libplist would write
// them raw (a file other readers refuse) and cut a text at a NUL.
// Used by FileUtils' property-list aspect only.
#pragma once

#include <string>

namespace engine {
namespace plistguard {

// Empty when the XML may be parsed; otherwise why it is refused, with
// `tooDeep` set when the nesting is the reason. `maxDepth` counts nested
// dictionaries and arrays.
std::string refuseToRead(const std::string& xml, int maxDepth, bool& tooDeep);

// Empty when the text (a key or a string value) can be written as XML 1.0;
// otherwise why not.
std::string refuseToWrite(const std::string& text);

}  // namespace plistguard
}  // namespace engine
