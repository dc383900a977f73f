// The runner's `shot FILE` command: saves the running scene as a PNG of the
// frame size.
#pragma once

namespace runner {
class Runner;
void installShotCommand(Runner& runner);
}  // namespace runner
