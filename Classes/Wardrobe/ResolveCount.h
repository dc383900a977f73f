// The decomposition cells' texts: "<chosen>/<max>" in "txt_select" and the
// cell number at the end of a plus or minus button's name ("btn_add_12").
// Both are read back as whole decimal numbers; anything else is refused.
#pragma once

#include <string>

namespace resolvecount {

std::string format(int chosen, int max);
// The whole text as a whole number; false for any other text.
bool number(const std::string& text, int& out);
// The numbers before and after the last '/'; false for any other text.
bool parse(const std::string& text, int& chosen, int& max);
// The whole number after the last separator; false when there is none.
bool numberAfterLast(const std::string& text, char separator, int& out);

}  // namespace resolvecount
