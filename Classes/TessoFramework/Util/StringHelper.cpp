/*
 * Cuts text at whole separators, and reads the first marked group through the same splitter. The
 * group is checked completely before split() is called, so a false result leaves the caller's list
 * as it was.
 */
#include "TessoFramework/Util/StringHelper.h"

#include "platform/core/Log.h"

void StringHelper::split(const std::string& text, const std::string& separator, std::vector<std::string>& out) {
    if (separator.empty()) {
        engine::log("StringHelper::split: empty separator for \"%s\"", text.c_str());
        return;
    }
    size_t pos = 0;
    for (size_t found = text.find(separator); found != std::string::npos; found = text.find(separator, pos)) {
        out.push_back(text.substr(pos, found - pos));
        pos = found + separator.size();
    }
    // pos may equal the text's size, which substr accepts: "a,b," ends with an empty piece.
    out.push_back(text.substr(pos));
}

bool StringHelper::splitWithForm(const std::string& text, std::vector<std::string>& out) {
    return splitWithForm(text, "{", "}", out);
}

bool StringHelper::splitWithForm(const std::string& text, const std::string& openMark, const std::string& closeMark,
                                 std::vector<std::string>& out) {
    if (text.empty()) return false;
    if (openMark.empty() || closeMark.empty()) {
        engine::log("StringHelper::splitWithForm: empty mark for \"%s\"", text.c_str());
        return false;
    }
    // Both searches start at the front, so "x}{a}" is refused: its first closing mark comes before
    // the opening one.
    const size_t open = text.find(openMark);
    const size_t close = text.find(closeMark);
    if (open == std::string::npos || close == std::string::npos || close <= open) return false;
    // The inner text starts one byte past the opening mark's first byte.
    const std::string inner = text.substr(open + 1, close - open - 1);
    if (inner.empty()) return false;
    // In "{a{b}" the inner text is "a{b", and its second opening mark makes the result false.
    if (inner.find(openMark) != std::string::npos || inner.find(closeMark) != std::string::npos) return false;
    split(inner, ",", out);
    return true;
}
