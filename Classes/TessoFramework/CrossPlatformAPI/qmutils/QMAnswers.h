// Reading the texts the application side sends back: the answers of cpp_action_retstring, the
// "name,value" text of a custom-event report, position texts such as {320,50}, and the JSON
// answer of the rating-button question. Any text gives a plain result, never a crash.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace qmanswers {

// Exactly "Y".
bool isYes(const std::string& answer);
// Exactly "1".
bool isOne(const std::string& answer);
// Not empty and its first character is '1'.
bool startsWithOne(const std::string& answer);
// True unless exactly "0" (an empty answer counts as true).
bool isNotZero(const std::string& answer);

// "name,value" split at the first comma; nothing when there is no comma or it comes first.
std::optional<std::pair<std::string, std::string>> splitEventText(const std::string& text);

// {x,y}: x from the characters between the first one and the first comma, y from those after the
// comma up to the last one, each read as a decimal number (0 when nothing fits); without a comma
// x and y stay as they are.
void parsePosition(const std::string& text, float& x, float& y);

// The member "ifButtShow" of a JSON object; true when the text does not parse or lacks the member
// (or it is not a bool).
bool showsRatingButton(const std::string& json);

// Truncates toward zero into the int range (NaN gives 0), for pixel values read from Java.
int truncateToInt(double value);

}  // namespace qmanswers
