// GXHelper aspect: cutting a text at a separator and reading the text
// between an opening character and a closing text.
#include "TessoFramework/Util/GXHelper.h"

#include "TessoFramework/Util/StringHelper.h"

std::vector<std::string> GXHelper::split(std::string text, std::string separator) const {
    std::vector<std::string> pieces;
    StringHelper::split(text, separator, pieces);
    return pieces;
}

std::string GXHelper::splitEdges(const std::string& text, const std::string& openers,
                                 const std::string& closing) const {
    if (openers.empty() || closing.empty()) return "";
    const size_t open = text.find_last_of(openers);
    if (open == std::string::npos) return "";
    const size_t close = text.find(closing, open + 1);
    if (close == std::string::npos) return "";
    // Everything between the opener and the closing text, whatever the closing text's length.
    return text.substr(open + 1, close - open - 1);
}
