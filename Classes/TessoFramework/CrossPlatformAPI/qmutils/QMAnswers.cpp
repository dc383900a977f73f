#include "TessoFramework/CrossPlatformAPI/qmutils/QMAnswers.h"

#include "platform/files/RapidJson.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace qmanswers {
namespace {

// As the C library reads a decimal floating-point text: leading spaces, then as much as fits.
float readNumber(const std::string& text) { return static_cast<float>(std::strtod(text.c_str(), nullptr)); }

}  // namespace

bool isYes(const std::string& answer) { return answer == "Y"; }

bool isOne(const std::string& answer) { return answer == "1"; }

bool startsWithOne(const std::string& answer) { return !answer.empty() && answer[0] == '1'; }

bool isNotZero(const std::string& answer) { return answer != "0"; }

std::optional<std::pair<std::string, std::string>> splitEventText(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos || comma == 0) return std::nullopt;
    return std::make_pair(text.substr(0, comma), text.substr(comma + 1));
}

void parsePosition(const std::string& text, float& x, float& y) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return;
    // The characters around the numbers (braces in the application's answers) are skipped unread.
    const std::string xs = comma > 1 ? text.substr(1, comma - 1) : std::string();
    const size_t yEnd = text.size() - 1;  // the last character is not part of y
    const std::string ys = yEnd > comma + 1 ? text.substr(comma + 1, yEnd - comma - 1) : std::string();
    x = readNumber(xs);
    y = readNumber(ys);
}

bool showsRatingButton(const std::string& json) {
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError() || !document.IsObject()) return true;
    const auto member = document.FindMember("ifButtShow");
    if (member == document.MemberEnd() || !member->value.IsBool()) return true;
    return member->value.GetBool();
}

int truncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace qmanswers
