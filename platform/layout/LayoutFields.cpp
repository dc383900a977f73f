/*
 * Turns the members of one JSON object into typed values. A FieldTable walks the object once and
 * stores a pointer to each known member under its Key, so later reads need no name search. The
 * readers return true only when they wrote the output; on false the member was absent or unusable,
 * and in the second case the shared error string is no longer empty. The table points into the
 * JSON, which must outlive it.
 */
#include "platform/layout/LayoutFields.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {
namespace layoutfile {
namespace {

// Entry i must spell Key i: keyName() and NameIndex both convert between the two by position.
const char* const kKeyNames[] = {
#define ENGINE_LAYOUT_KEY_NAME(k) #k,
    ENGINE_LAYOUT_KEYS(ENGINE_LAYOUT_KEY_NAME)
#undef ENGINE_LAYOUT_KEY_NAME
};

// The known names sorted by length, then bytes: a member name is found by
// binary search without building a string.
struct NameIndex {
    std::vector<std::pair<std::string, Key>> sorted;
    NameIndex() {
        for (size_t i = 0; i < kKeyCount; ++i) sorted.emplace_back(kKeyNames[i], static_cast<Key>(i));
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return less(a.first, b.first.data(), b.first.size()); });
    }
    static bool less(const std::string& a, const char* b, size_t bLength) {
        // Length decides first, so 'loop' sorts before 'align' (4 against 5 bytes) and memcmp only
        // compares names of equal length.
        if (a.size() != bLength) return a.size() < bLength;
        return std::memcmp(a.data(), b, bLength) < 0;
    }
    bool find(const char* name, size_t length, Key& key) const {
        auto it = std::lower_bound(sorted.begin(), sorted.end(), std::make_pair(name, length),
                                   [](const auto& entry, const std::pair<const char*, size_t>& wanted) {
                                       return less(entry.first, wanted.first, wanted.second);
                                   });
        // lower_bound gives the first name not below the wanted one, which may be a different
        // name, so equality is checked here.
        if (it == sorted.end() || it->first.size() != length || std::memcmp(it->first.data(), name, length) != 0)
            return false;
        key = it->second;
        return true;
    }
};

const NameIndex& nameIndex() {
    static const NameIndex index;
    return index;
}

}  // namespace

const char* keyName(Key key) { return kKeyNames[static_cast<size_t>(key)]; }

FieldTable::FieldTable(const rapidjson::Value& object) {
    _values.fill(nullptr);
    if (!object.IsObject()) return;
    const NameIndex& index = nameIndex();
    for (const auto& member : object.GetObject()) {
        Key key;
        if (!index.find(member.name.GetString(), member.name.GetStringLength(), key)) continue;
        const rapidjson::Value*& slot = _values[static_cast<size_t>(key)];
        // The first of two members with the same name wins; unknown names were skipped above
        // without an error.
        if (!slot) slot = &member.value;
    }
}

std::string Fields::where() const {
    // A nested object adds its label to the outer entry, as in "'a.json' node 'btn' layout".
    if (_name) return (_file ? "'" + *_file + "' node" : std::string("node")) + " '" + *_name + "'";
    if (_outer) return _outer->where() + _label;
    return _label;
}

void Fields::fail(const std::string& message) {
    // Later failures are dropped, so a caller may follow a failed read with a general message and
    // the precise one stays.
    if (_error->empty()) *_error = where() + ": " + message;
}

bool Fields::text(Key key, std::string& out) {
    const rapidjson::Value* v = get(key);
    if (!v) return false;
    if (!v->IsString()) {
        fail(std::string("'") + keyName(key) + "' must be a text");
        return false;
    }
    out.assign(v->GetString(), v->GetStringLength());
    return true;
}

bool Fields::number(Key key, float& out) {
    const rapidjson::Value* v = get(key);
    if (!v) return false;
    if (!v->IsNumber() || !std::isfinite(v->GetDouble())) {
        fail(std::string("'") + keyName(key) + "' must be a number");
        return false;
    }
    out = static_cast<float>(v->GetDouble());
    return true;
}

bool Fields::integer(Key key, int& out) {
    const rapidjson::Value* v = get(key);
    if (!v) return false;
    // A value written as 3.0 is stored as a double and is refused too.
    if (!v->IsInt()) {
        fail(std::string("'") + keyName(key) + "' must be a whole number");
        return false;
    }
    out = v->GetInt();
    return true;
}

bool Fields::flag(Key key, bool& out) {
    const rapidjson::Value* v = get(key);
    if (!v) return false;
    if (!v->IsBool()) {
        fail(std::string("'") + keyName(key) + "' must be true or false");
        return false;
    }
    out = v->GetBool();
    return true;
}

bool Fields::numbers(Key key, float* out, size_t minCount, size_t maxCount, size_t& count) {
    const rapidjson::Value* v = get(key);
    if (!v) return false;
    bool good = v->IsArray() && v->Size() >= minCount && v->Size() <= maxCount;
    for (rapidjson::SizeType i = 0; good && i < v->Size(); ++i)
        good = (*v)[i].IsNumber() && std::isfinite((*v)[i].GetDouble());
    if (!good) {
        fail(std::string("'") + keyName(key) + "' must be a list of " + std::to_string(minCount) +
             (maxCount > minCount ? " or " + std::to_string(maxCount) : std::string()) + " numbers");
        return false;
    }
    count = v->Size();
    // Copied only after every element has passed, so a bad list leaves the output untouched; out
    // needs room for maxCount values.
    for (size_t i = 0; i < count; ++i) out[i] = static_cast<float>((*v)[static_cast<rapidjson::SizeType>(i)].GetDouble());
    return true;
}

bool Fields::vec2(Key key, Vec2& out) {
    float n[2];
    size_t count = 0;
    if (!numbers(key, n, 2, 2, count)) return false;
    out = Vec2(n[0], n[1]);
    return true;
}

bool Fields::size(Key key, Size& out) {
    float n[2];
    size_t count = 0;
    if (!numbers(key, n, 2, 2, count)) return false;
    if (n[0] < 0 || n[1] < 0) {
        fail(std::string("'") + keyName(key) + "' must not be negative");
        return false;
    }
    out = Size(n[0], n[1]);
    return true;
}

namespace {
// Clamps before rounding, because a value outside 0..255 would not fit the cast: 300 gives 255, -4
// gives 0 and 127.5 gives 128.
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(v < 0 ? 0 : v > 255 ? 255 : v)); }
}  // namespace

bool Fields::color3(Key key, Color3B& out) {
    float n[3];
    size_t count = 0;
    if (!numbers(key, n, 3, 3, count)) return false;
    out = Color3B(channel(n[0]), channel(n[1]), channel(n[2]));
    return true;
}

bool Fields::color4(Key key, Color4B& out) {
    // With three values numbers() leaves the fourth slot alone, so [255, 0, 0] comes out with
    // alpha 255.
    float n[4] = {0, 0, 0, 255};
    size_t count = 0;
    if (!numbers(key, n, 3, 4, count)) return false;
    out = Color4B(channel(n[0]), channel(n[1]), channel(n[2]), channel(n[3]));
    return true;
}

}  // namespace layoutfile
}  // namespace engine
