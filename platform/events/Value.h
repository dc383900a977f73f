// A small variant value: nothing, int, float, double, bool or string. Custom
// events carry a pointer to one as user data, and game code converts it to
// whatever it needs.
//
// Conversions:
// - numbers convert among themselves by C++ casts (a float to int truncates
//   toward zero and saturates at the int range); a bool is 0 or 1;
// - a string converts to a number as the C library reads it (leading blanks,
//   sign, digits up to the first other character; 0 when nothing fits);
// - asBool: a number is true when not 0; a string is false when it is empty,
//   "0" or "false", true otherwise;
// - asString: ints in decimal, floats and doubles in the shortest "%g" form
//   that reads back the same value, bools as "true"/"false"; nothing gives "".
#pragma once

#include <string>

namespace engine {

class Value {
public:
    enum class Type { NONE, INTEGER, FLOAT, DOUBLE, BOOLEAN, STRING };

    Value() = default;
    Value(int v) : _type(Type::INTEGER), _int(v) {}
    Value(unsigned v) : _type(Type::INTEGER), _int(v > 0x7fffffffu ? 0x7fffffff : static_cast<int>(v)) {}
    Value(float v) : _type(Type::FLOAT), _float(v) {}
    Value(double v) : _type(Type::DOUBLE), _double(v) {}
    Value(bool v) : _type(Type::BOOLEAN), _bool(v) {}
    Value(const char* v) : _type(Type::STRING), _string(v ? v : "") {}
    Value(const std::string& v) : _type(Type::STRING), _string(v) {}
    Value(std::string&& v) : _type(Type::STRING), _string(std::move(v)) {}

    static const Value Null;

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }

    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;

    // Same type and same content (no conversion).
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    Type _type = Type::NONE;
    int _int = 0;
    float _float = 0;
    double _double = 0;
    bool _bool = false;
    std::string _string;
};

}  // namespace engine
