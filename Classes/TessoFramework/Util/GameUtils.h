// Static helpers of the configuration rows: cutting list-valued cells into
// pieces and trimming them, and the launch time the application records at
// every start. Texts are byte strings; UTF-8 passes through unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GameUtils {
public:
    GameUtils() = delete;

    // Strips the six C-locale blanks (space, \t, \n, \v, \f, \r) from both ends
    // of `text` in place and returns a copy of the result.
    static std::string trim(std::string& text);

    // Pieces between occurrences of the whole separator, empty ones included.
    // `text` is left trimmed and followed by one separator, so the last piece
    // is closed like the others: "a,b," gives a, b and "".
    static std::vector<std::string> split(std::string& text, const std::string& separator);
    // split() with each piece read as a decimal integer (no digits: 0; beyond
    // 32 bits: clamped).
    static std::vector<int32_t> splitstoi(std::string& text, const std::string& separator);
    // Contents of the groups opened by any byte of `openMarks` and closed by the
    // next byte of `closeMarks`, in order; bytes between groups are skipped and
    // the scan ends at the first empty group.
    static std::vector<std::string> splitWithForm(const std::string& text, const std::string& openMarks,
                                                  const std::string& closeMarks);

    // Stores the clock in milliseconds under "key_launch_time" and flushes.
    static void setLaunchTime();
    // The stored launch time in milliseconds; 0 when none was stored.
    static int64_t getLaunchTime();
};
