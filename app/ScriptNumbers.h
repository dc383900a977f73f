// Numbers in runner scripts and options: finite, inside the range the command
// can use, with nothing after them. Anything else (nan, inf, 1e999, a frame of
// 100000 pixels) would overflow the frame counts, clock steps and picture
// sizes it feeds.
#pragma once

#include <string>

namespace runner {

constexpr double kMaxSeconds = 86400;       // a wait, a background or a drag lasts at most a day
constexpr double kMaxCoordinate = 100000;   // tap and drag points, either sign
constexpr double kMaxFrameSide = 8192;      // frame width and height, from 1
constexpr double kMaxClockSeconds = 1e12;   // --clock, from 0: its milliseconds fit the clock's 64 bits

// True and the value when `text` is a number from lo to hi and nothing else.
bool parseBounded(const std::string& text, double lo, double hi, double& out);

}  // namespace runner
