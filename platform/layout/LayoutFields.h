// Typed reads of one JSON object of a layout file, for the loader and its
// node kinds. An absent member leaves the output alone; a member of the wrong
// type records an error naming the member and the entry, and the loader then
// gives up on the file.
//
// Members are looked up by `Key`, not by name: a `FieldTable` sorts an
// object's members into a slot per known key once, so reading a field is an
// index however often the object is built (a cell layout built 300 times).
#pragma once

#include "platform/files/RapidJson.h"

#include <array>
#include <string>

#include "platform/core/Types.h"

namespace engine {
namespace layoutfile {

// Every member name the format knows.
#define ENGINE_LAYOUT_KEYS(X)                                                                                   \
    X(root) X(timeline) X(kind) X(name) X(tag) X(size) X(sizePercent) X(anchor) X(position) X(positionPercent) \
    X(scale) X(rotation) X(visible) X(opacity) X(color) X(z) X(touchEnabled) X(enabled) X(bright)             \
    X(swallowTouches) X(layout) X(align) X(margin) X(audio) X(file) X(volume) X(loop) X(children)             \
    X(fillColor) X(flipX) X(flipY) X(text) X(font) X(fontSize) X(textColor) X(hAlign) X(vAlign) X(outline)    \
    X(width) X(dimensions) X(charMap) X(itemWidth) X(itemHeight) X(startChar) X(backgroundColor)              \
    X(backgroundOpacity) X(backgroundImage) X(clipping) X(direction) X(innerSize) X(bounce) X(inertia)        \
    X(scrollBar) X(normal) X(pressed) X(disabled) X(title) X(zoomOnPress) X(zoomScale) X(background)          \
    X(backgroundSelected) X(cross) X(backgroundDisabled) X(crossDisabled) X(selected) X(area) X(scale9)       \
    X(bar) X(progressBar) X(ball) X(maxPercent) X(percent) X(placeholder) X(maxLength) X(duration) X(fps)     \
    X(clips) X(events) X(tracks) X(start) X(end) X(frame) X(node) X(property) X(frames)

enum class Key : unsigned char {
#define ENGINE_LAYOUT_KEY_ENUM(k) k,
    ENGINE_LAYOUT_KEYS(ENGINE_LAYOUT_KEY_ENUM)
#undef ENGINE_LAYOUT_KEY_ENUM
};
#define ENGINE_LAYOUT_KEY_COUNT(k) +1
constexpr size_t kKeyCount = 0 ENGINE_LAYOUT_KEYS(ENGINE_LAYOUT_KEY_COUNT);
#undef ENGINE_LAYOUT_KEY_COUNT

// The member name of a key, as written in files.
const char* keyName(Key key);

// The members of one object by key; a repeated name keeps its first value,
// names the format does not know are left out.
class FieldTable {
public:
    FieldTable() { _values.fill(nullptr); }
    explicit FieldTable(const rapidjson::Value& object);
    const rapidjson::Value* get(Key key) const { return _values[static_cast<size_t>(key)]; }

private:
    std::array<const rapidjson::Value*, kKeyCount> _values;
};

class Fields {
public:
    // A node entry: named "'<file>' node '<name>'", or "node '<name>'" without a file.
    Fields(const FieldTable& table, const std::string* file, const std::string& name, std::string* error)
        : _table(table), _file(file), _name(&name), _error(error) {}
    // An object inside another ("... layout") or a plain label ("timeline").
    Fields(const FieldTable& table, const Fields& outer, const char* suffix, std::string* error)
        : _table(table), _outer(&outer), _label(suffix), _error(error) {}
    Fields(const FieldTable& table, const char* label, std::string* error)
        : _table(table), _label(label), _error(error) {}

    bool has(Key key) const { return get(key) != nullptr; }
    const rapidjson::Value* get(Key key) const { return _table.get(key); }
    bool text(Key key, std::string& out);
    bool number(Key key, float& out);
    bool integer(Key key, int& out);
    bool flag(Key key, bool& out);
    bool vec2(Key key, Vec2& out);
    bool size(Key key, Size& out);
    // [r, g, b] with 0..255 each.
    bool color3(Key key, Color3B& out);
    // [r, g, b] or [r, g, b, a].
    bool color4(Key key, Color4B& out);
    // Records an error (the first one wins).
    void fail(const std::string& message);
    bool ok() const { return _error->empty(); }
    // Composed on demand: only a failure needs it.
    std::string where() const;

private:
    bool numbers(Key key, float* out, size_t minCount, size_t maxCount, size_t& count);

    const FieldTable& _table;
    const std::string* _file = nullptr;
    const std::string* _name = nullptr;
    const Fields* _outer = nullptr;
    const char* _label = nullptr;
    std::string* _error;
};

}  // namespace layoutfile
}  // namespace engine
