// One value handed to DBUtil: SQL NULL, an integer, a real or a text. DBUtil
// binds it to a '?' placeholder of a prepared statement, so a value never
// becomes SQL text: quotes and semicolons inside a text stay characters of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

class DBValue {
public:
    enum class Type { Null, Integer, Real, Text };

    DBValue(std::nullptr_t = nullptr) {}
    DBValue(int value) : _type(Type::Integer), _integer(value) {}
    DBValue(long value) : _type(Type::Integer), _integer(value) {}
    DBValue(long long value) : _type(Type::Integer), _integer(value) {}
    DBValue(double value) : _type(Type::Real), _real(value) {}
    // A null pointer gives SQL NULL.
    DBValue(const char* text) : _type(text ? Type::Text : Type::Null), _text(text ? text : "") {}
    DBValue(std::string text) : _type(Type::Text), _text(std::move(text)) {}

    Type type() const { return _type; }
    int64_t integer() const { return _integer; }
    double real() const { return _real; }
    const std::string& text() const { return _text; }

private:
    Type _type = Type::Null;
    int64_t _integer = 0;
    double _real = 0;
    std::string _text;
};
