// How amounts of currency read on screen: the currency bar's compact numbers
// and the floating "+12" / "-3" of a gain or a spend.
#pragma once

#include <string>

// The value in decimal up to 9999; above, tens of thousands with one
// truncated decimal and a "w" (12345 reads "1.2w", 123456 "12.3w").
std::string formatCompactAmount(int value);
// "+" for 1 or more, "-" otherwise, then the absolute amount (0 reads "-0").
std::string formatSignedAmount(int amount);
