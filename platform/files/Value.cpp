/*
 * Stores one value as a type tag beside a separate field for each kind of payload, and reads it
 * back through conversions that switch on the tag. Copies clone the array or map behind the
 * pointers, so two values do not share one; moves hand the pointers over and leave the source as
 * None. asInt goes through asInt64 and asFloat through asDouble, so the parsing and range rules of
 * the wide versions hold for the narrow ones too.
 */
#include "platform/files/Value.h"

#include <cstdlib>

#include "platform/core/Log.h"

namespace engine {
namespace {
// The fewest digits that read back as the same float (0.1f is "0.1").
std::string shortestFloatText(float f) {
    // Nine digits identify any float, so shorter texts are tried first and kept only if they parse
    // back exactly. 16777216 fails at six digits (16777200) and seven (16777220) and passes at
    // eight. NaN equals nothing, so it falls through to the last line.
    for (int digits = 6; digits < 9; ++digits) {
        std::string text = formatString("%.*g", digits, static_cast<double>(f));
        if (std::strtof(text.c_str(), nullptr) == f) return text;
    }
    return formatString("%.9g", static_cast<double>(f));
}
}  // namespace

Value::Value(int v) : _type(Type::Integer), _int(v) {}
Value::Value(int64_t v) : _type(Type::Integer), _int(v) {}
Value::Value(float v) : _type(Type::Float), _double(v) {}
Value::Value(double v) : _type(Type::Double), _double(v) {}
Value::Value(bool v) : _type(Type::Boolean), _bool(v) {}
// A null pointer gives an empty String, not None.
Value::Value(const char* v) : _type(Type::String), _string(v ? v : "") {}
Value::Value(std::string v) : _type(Type::String), _string(std::move(v)) {}
Value::Value(ValueVector v) : _type(Type::Vector), _vector(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : _type(Type::Map), _map(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept { moveFrom(std::move(other)); }
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        Value copy(other);  // other may live inside this value's own array or map
        moveFrom(std::move(copy));
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // The source may live inside this value's own array or map. Moving straight from it would
        // destroy that container, and the source with it, halfway through moveFrom.
        Value taken(std::move(other));
        moveFrom(std::move(taken));
    }
    return *this;
}

void Value::copyFrom(const Value& other) {
    _type = other._type;
    _int = other._int;
    _double = other._double;
    _bool = other._bool;
    _string = other._string;
    // Copying the container copies its elements through this same class, so nested arrays and maps
    // are cloned all the way down.
    _vector = other._vector ? std::make_unique<ValueVector>(*other._vector) : nullptr;
    _map = other._map ? std::make_unique<ValueMap>(*other._map) : nullptr;
}

void Value::moveFrom(Value&& other) noexcept {
    _type = other._type;
    _int = other._int;
    _double = other._double;
    _bool = other._bool;
    _string = std::move(other._string);
    _vector = std::move(other._vector);
    _map = std::move(other._map);
    other._type = Type::None;
}

int64_t Value::asInt64() const {
    switch (_type) {
        case Type::Integer: return _int;
        case Type::Float:
        case Type::Double: {
            // Out-of-range and NaN reals read as 0 rather than invoking undefined behaviour.
            if (!(_double > -9.2e18 && _double < 9.2e18)) return 0;
            return static_cast<int64_t>(_double);
        }
        case Type::Boolean: return _bool ? 1 : 0;
        // Parsing stops at the first character that is not part of an integer: "12.9" gives 12 and
        // "1e3" gives 1, while asDouble reads the latter as 1000.
        case Type::String: return std::strtoll(_string.c_str(), nullptr, 10);
        default: return 0;
    }
}

int Value::asInt() const {
    const int64_t v = asInt64();
    // A number that does not fit reads as 0 instead of wrapping, so 3000000000 gives 0.
    if (v > INT32_MAX || v < INT32_MIN) return 0;
    return static_cast<int>(v);
}

double Value::asDouble() const {
    switch (_type) {
        case Type::Integer: return static_cast<double>(_int);
        case Type::Float:
        case Type::Double: return _double;
        case Type::Boolean: return _bool ? 1.0 : 0.0;
        case Type::String: return std::strtod(_string.c_str(), nullptr);
        default: return 0.0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

bool Value::asBool() const {
    switch (_type) {
        case Type::Integer: return _int != 0;
        case Type::Float:
        case Type::Double: return _double != 0.0;
        case Type::Boolean: return _bool;
        // Texts other than the two words count by their leading integer: "2" is true, "0.5" and
        // "yes" are false.
        case Type::String: return _string == "true" || (_string != "false" && asInt64() != 0);
        default: return false;
    }
}

std::string Value::asString() const {
    switch (_type) {
        case Type::Integer: return std::to_string(_int);
        case Type::Float: return shortestFloatText(static_cast<float>(_double));
        // Seventeen digits bring any double back exactly, at the price of longer texts: 0.1
        // becomes 0.10000000000000001.
        case Type::Double: return formatString("%.17g", _double);
        case Type::Boolean: return _bool ? "true" : "false";
        case Type::String: return _string;
        default: return std::string();
    }
}

const ValueVector& Value::asValueVector() const {
    static const ValueVector empty;
    return _vector ? *_vector : empty;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return _map ? *_map : empty;
}

bool Value::operator==(const Value& other) const {
    // Kinds are not converted for comparison, so Value(1) differs from Value(1.0), and a Float 1.5
    // from a Double 1.5.
    if (_type != other._type) return false;
    switch (_type) {
        case Type::None: return true;
        case Type::Integer: return _int == other._int;
        case Type::Float:
        case Type::Double: return _double == other._double;
        case Type::Boolean: return _bool == other._bool;
        case Type::String: return _string == other._string;
        case Type::Vector: return asValueVector() == other.asValueVector();
        case Type::Map: return asValueMap() == other.asValueMap();
    }
    return false;
}

}  // namespace engine
