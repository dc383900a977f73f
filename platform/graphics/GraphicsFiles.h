// Where the drawing code finds pictures and skeleton files, and where it writes
// captures. Kept behind these few functions so that the shared file utilities
// (search paths, writable path) replace them in one place once they land.
//
// A name resolves to the first of: the name as given (absolute, or relative to
// the current folder), then the name under the resource root. A name with a
// ".." component is refused with a log line. Safe to call from any thread.
#pragma once

#include <string>

namespace engine {
namespace graphicsfiles {

// Full path of a readable file, or empty when none is found.
std::string fullPathFor(const std::string& name);

// The folder that relative resource names are looked up in (ends with '/').
// Defaults to $TESSO_RESOURCE_ROOT, else "Resources/".
void setResourceRoot(const std::string& dir);
std::string resourceRoot();

// The folder captures are saved into (ends with '/'). Defaults to
// $TESSO_WRITABLE_PATH, else the current folder.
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
