// The armature file reader behind Armature::createFromFile (format in
// README.md beside this file).
#pragma once

#include <string>

namespace engine {
namespace armature {

class Armature;

// Whole file through the resource lookup; false with a log line.
bool readArmatureFile(const std::string& path, std::string* text);
// Adds the file's bones (with their displays) and movements to an empty
// armature; false (with one log line naming the fault) when malformed.
bool fillArmature(Armature* armature, const std::string& text, const std::string& what);

}  // namespace armature
}  // namespace engine
