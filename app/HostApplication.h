// Launches the game as the engine would on the device: the runner's folders
// first, then the native start hook, then the application object's launch.
// Also the built-in walk the runner plays when it has no script.
#pragma once

#include <string>

#include "platform/files/Value.h"

namespace runner {

struct HostSettings {
    std::string resourcePath;  // empty: the file layer's default resource root
    std::string writablePath;
    engine::ValueMap seed;  // stored settings put in place before the launch
};

bool launchHostApplication(const HostSettings& settings);
const char* builtInWalk();

}  // namespace runner
