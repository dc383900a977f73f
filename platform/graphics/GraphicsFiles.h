// Where the drawing code finds pictures and skeleton files, and where it writes
// captures: the shared file utilities (search paths, resource root, writable
// path) seen through the few calls the drawing code makes.
//
// A name resolves as FileUtils::fullPathForFilename resolves it: through the
// search paths under the resource root; a name with a ".." component, or an
// absolute one outside the resource root and the writable path, is refused with
// a log line. Safe to call from any thread.
#pragma once

#include <string>

namespace engine {
namespace graphicsfiles {

// Full path of a readable file, or empty when none is found.
std::string fullPathFor(const std::string& name);

// The folder that relative resource names are looked up in (ends with '/').
void setResourceRoot(const std::string& dir);
std::string resourceRoot();

// The folder captures are saved into (ends with '/').
void setWritablePath(const std::string& dir);
std::string writablePath();

// Where a capture named `name` is written: an absolute name as given, a
// relative one under the writable path; empty (with a log line) for a name
// with "..".
std::string writablePathFor(const std::string& name);

// True when a path has a ".." component.
bool leavesRoot(const std::string& name);

}  // namespace graphicsfiles
}  // namespace engine
