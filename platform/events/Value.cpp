/*
 * Implements the conversions and the comparison of a value that holds one type at a time. Each
 * method switches on the stored type and reads the matching field, and an empty value falls
 * through to 0, false or "". The helpers keep numbers within the int range and choose the text
 * form of floating-point numbers.
 */
#include "platform/events/Value.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

int saturate(double v) {
    if (v != v) return 0;  // NaN
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

int parseInt(const std::string& s) {
    // strtoll itself stops at the long long limits, so a digit string of any length still ends up
    // clamped to the int range. "12abc" gives 12.
    const long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// The shortest %g precision that reads back to the same value.
template <class T>
std::string shortest(T v, int maxDigits) {
    char buffer[64];
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(v));
        // Compared in the original type: 0.1f matches "0.1" once cast back to float, though not as
        // a double. Fewer digits may mean an exponent: 100.0 gives "1e+02", since one digit
        // already reads back the same.
        if (static_cast<T>(std::strtod(buffer, nullptr)) == v) return buffer;
    }
    // Reached by NaN, which equals nothing, not even itself.
    std::snprintf(buffer, sizeof buffer, "%.*g", maxDigits, static_cast<double>(v));
    return buffer;
}

}  // namespace

const Value Value::Null;

int Value::asInt() const {
    switch (_type) {
        case Type::INTEGER: return _int;
        case Type::FLOAT: return saturate(_float);
        case Type::DOUBLE: return saturate(_double);
        case Type::BOOLEAN: return _bool ? 1 : 0;
        case Type::STRING: return parseInt(_string);
        case Type::NONE: break;
    }
    return 0;
}

double Value::asDouble() const {
    switch (_type) {
        case Type::INTEGER: return _int;
        case Type::FLOAT: return _float;
        case Type::DOUBLE: return _double;
        case Type::BOOLEAN: return _bool ? 1 : 0;
        case Type::STRING: return std::strtod(_string.c_str(), nullptr);
        case Type::NONE: break;
    }
    return 0;
}

float Value::asFloat() const {
    if (_type == Type::FLOAT) return _float;
    return static_cast<float>(asDouble());
}

bool Value::asBool() const {
    switch (_type) {
        case Type::INTEGER: return _int != 0;
        case Type::FLOAT: return _float != 0;
        case Type::DOUBLE: return _double != 0;
        case Type::BOOLEAN: return _bool;
        // Only these exact spellings are false; "0.0", "False" and " " are true.
        case Type::STRING: return !(_string.empty() || _string == "0" || _string == "false");
        case Type::NONE: break;
    }
    return false;
}

std::string Value::asString() const {
    switch (_type) {
        case Type::INTEGER: return std::to_string(_int);
        case Type::FLOAT: return shortest(_float, 9);
        case Type::DOUBLE: return shortest(_double, 17);
        case Type::BOOLEAN: return _bool ? "true" : "false";
        case Type::STRING: return _string;
        case Type::NONE: break;
    }
    return "";
}

bool Value::operator==(const Value& other) const {
    // Types must match first, so Value(1) and Value(1.0) differ.
    if (_type != other._type) return false;
    switch (_type) {
        case Type::INTEGER: return _int == other._int;
        case Type::FLOAT: return _float == other._float;
        case Type::DOUBLE: return _double == other._double;
        case Type::BOOLEAN: return _bool == other._bool;
        case Type::STRING: return _string == other._string;
        case Type::NONE: return true;
    }
    return false;
}

}  // namespace engine
