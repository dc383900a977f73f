// Creates and launches the application object the runner hosts, and the
// built-in walk the runner plays when it has no script.
#pragma once

#include <string>

namespace runner {

struct HostSettings {
    std::string resourcePath;
    std::string writablePath;
};

bool launchHostApplication(const HostSettings& settings);
const char* builtInWalk();

}  // namespace runner
