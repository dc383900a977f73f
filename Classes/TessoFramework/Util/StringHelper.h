// A second splitter and a reader of one brace group ("{a,b,c}"), appending to
// a list the caller owns. Static helpers without state; no trimming.
#pragma once

#include <string>
#include <vector>

class StringHelper {
public:
    StringHelper() = delete;

    // Appends the pieces between occurrences of the whole separator; the list
    // is not cleared first, and an empty text appends one empty piece.
    static void split(const std::string& text, const std::string& separator, std::vector<std::string>& out);
    // splitWithForm(text, "{", "}", out).
    static bool splitWithForm(const std::string& text, std::vector<std::string>& out);
    // Reads the first group between the marks and appends its comma-separated
    // pieces; false (nothing appended) when there is no non-empty, unnested group.
    static bool splitWithForm(const std::string& text, const std::string& openMark, const std::string& closeMark,
                              std::vector<std::string>& out);
};
