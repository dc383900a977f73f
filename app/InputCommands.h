// The runner's input commands: tap NAME, tap X Y, drag X1 Y1 X2 Y2 SECONDS
// and back. Points are world points of the design resolution (y up).
#pragma once

namespace runner {
class Runner;
void installInputCommands(Runner& runner);
}  // namespace runner
