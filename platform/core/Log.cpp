/*
 * Formats messages for three channels, echoes them to stderr or stdout, and hands each line to
 * every live LogCapture. The public log functions differ only in the channel, priority and tag
 * they fill in before calling emit. Captures register themselves for their lifetime and still
 * receive lines when the echo is off.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

// Guards gCaptures. emit takes this lock first and a capture's own _mutex second; taking them the
// other way round could deadlock.
std::mutex gCapturesMutex;
std::vector<LogCapture*> gCaptures;
std::atomic<bool> gEcho{true};

std::string vformat(const char* format, va_list args) {
    va_list copy;
    // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
    // real pass.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // Covers a formatting error as well as empty output.
    if (n <= 0) return std::string();
    // One extra byte for the terminator, cut off again below: "%d" with 42 gives n = 2, a buffer
    // of 3 and a string of 2.
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(n));
    return out;
}

const char* priorityLetter(int priority) {
    switch (priority) {
        case LOG_VERBOSE: return "V";
        case LOG_DEBUG: return "D";
        case LOG_INFO: return "I";
        case LOG_WARN: return "W";
        case LOG_ERROR: return "E";
        default: return "?";
    }
}

void emit(const LogLine& line) {
    if (gEcho.load()) {
        switch (line.channel) {
            case LogChannel::Engine: std::fprintf(stderr, "%s\n", line.text.c_str()); break;
            case LogChannel::Android:
                std::fprintf(stderr, "%s/%s: %s\n", priorityLetter(line.priority), line.tag.c_str(),
                             line.text.c_str());
                break;
            case LogChannel::Stdout: std::fprintf(stdout, "%s\n", line.text.c_str()); std::fflush(stdout); break;
        }
    }
    // Held through all record calls, so a capture cannot finish its destructor while a line is
    // being delivered to it.
    std::lock_guard<std::mutex> lock(gCapturesMutex);
    for (LogCapture* capture : gCaptures) capture->record(line);
}

}  // namespace

std::string formatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string s = vformat(format, args);
    va_end(args);
    return s;
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    LogLine line{LogChannel::Engine, LOG_DEBUG, "", vformat(format, args)};
    va_end(args);
    emit(line);
}

void androidLog(int priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    LogLine line{LogChannel::Android, priority, tag ? tag : "", vformat(format, args)};
    va_end(args);
    emit(line);
}

void printOut(const char* format, ...) {
    va_list args;
    va_start(args, format);
    LogLine line{LogChannel::Stdout, LOG_DEBUG, "", vformat(format, args)};
    va_end(args);
    emit(line);
}

void setLogEcho(bool echo) { gEcho.store(echo); }

// Only logs two lines and returns; the caller carries on.
void assertFailed(const char* message, const char* file, const char* function, int line) {
    log("Assert failed: %s", message ? message : "");
    log("%s function:%s line:%d", file, function, line);
}

LogCapture::LogCapture() {
    std::lock_guard<std::mutex> lock(gCapturesMutex);
    gCaptures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(gCapturesMutex);
    gCaptures.erase(std::remove(gCaptures.begin(), gCaptures.end(), this), gCaptures.end());
}

void LogCapture::record(const LogLine& line) {
    std::lock_guard<std::mutex> lock(_mutex);
    _lines.push_back(line);
}

// Returns a copy, so the caller can walk it while other threads keep logging.
std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _lines;
}

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice counts once, and an empty
// fragment matches every line.
size_t LogCapture::count(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return static_cast<size_t>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _lines.clear();
}

}  // namespace engine
