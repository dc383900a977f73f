// The engine's log channels: the engine log (printf style), the Android log
// (priority and tag) and plain standard output, plus the engine assertion.
// Every line goes to stderr/stdout and to any active LogCapture, so tests can
// assert what was logged.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogChannel { Engine, Android, Stdout };

// Android log priorities, numbered as the Android log numbers them.
enum LogPriority { LOG_VERBOSE = 2, LOG_DEBUG = 3, LOG_INFO = 4, LOG_WARN = 5, LOG_ERROR = 6 };

struct LogLine {
    LogChannel channel;
    int priority;  // LOG_DEBUG for engine and stdout lines
    std::string tag;
    std::string text;
};

// Engine log line, printf style.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Android log line under a tag ("main", "from jni", ...).
void androidLog(int priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Plain standard output (the game's printf).
void printOut(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Formats into a string of any length.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Whether lines are echoed to the process's streams (on by default; tests may
// silence them).
void setLogEcho(bool echo);

// Records every line logged on any thread while it lives. Captures nest.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    // True when some line's text contains the fragment (any channel).
    bool contains(const std::string& fragment) const;
    size_t count(const std::string& fragment) const;
    void clear();

    void record(const LogLine& line);

private:
    mutable std::mutex _mutex;
    std::vector<LogLine> _lines;
};

// Writes the assertion lines "Assert failed: %s" and "%s function:%s line:%d".
void assertFailed(const char* message, const char* file, const char* function, int line);

}  // namespace engine

// The engine assertion: logs and goes on (it never aborts the game).
#define ENGINE_ASSERT(cond, msg)                                                   \
    do {                                                                           \
        if (!(cond)) ::engine::assertFailed((msg), __FILE__, __FUNCTION__, __LINE__); \
    } while (0)
