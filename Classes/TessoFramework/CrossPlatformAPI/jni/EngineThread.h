// Hands a report that the Java side delivered on its own thread to the engine thread, where it runs
// at the start of the next frame. Without a director the report is dropped with one log line.
#pragma once

#include <functional>

void runOnEngineThread(std::function<void()> task, const char* what);
