// A small variant value: the contents of a property list (integers, reals,
// booleans, texts, arrays and dictionaries). Used by FileUtils to read and
// write property-list files such as the stored outfits, and as the user data
// of custom events.
//
// A float keeps its own kind (Value(1.5f) is a Float, not a Double) so that
// what a sender put in reads back the same; a property list has one kind of
// real, so a float is written as a real and reads back as a Double.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
// Ordered by key so a written file is the same for the same contents.
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { None, Integer, Float, Double, Boolean, String, Vector, Map };

    Value() = default;
    Value(int v);
    Value(int64_t v);
    Value(float v);
    Value(double v);
    Value(bool v);
    Value(const char* v);
    Value(std::string v);
    Value(ValueVector v);
    Value(ValueMap v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::None; }

    // Conversions between the scalar kinds: numbers truncate, texts are parsed
    // (an unparsable text reads as 0), booleans are 0/1 and "true"/"false".
    int asInt() const;
    int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;
    // The array or dictionary itself; an empty one for any other kind.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    void copyFrom(const Value& other);
    void moveFrom(Value&& other) noexcept;

    Type _type = Type::None;
    int64_t _int = 0;
    double _double = 0.0;  // also holds a Float, exactly
    bool _bool = false;
    std::string _string;
    std::unique_ptr<ValueVector> _vector;
    std::unique_ptr<ValueMap> _map;
};

}  // namespace engine
