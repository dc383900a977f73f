#include "platform/layout/LayoutFields.h"

#include <cmath>

namespace engine {
namespace layoutfile {

const rapidjson::Value* Fields::get(const char* key) const {
    auto it = _object.FindMember(key);
    return it == _object.MemberEnd() ? nullptr : &it->value;
}

void Fields::fail(const std::string& message) {
    if (_error->empty()) *_error = _where + ": " + message;
}

bool Fields::text(const char* key, std::string& out) {
    const rapidjson::Value* v = get(key);
    if (!v) return false;
    if (!v->IsString()) {
        fail(std::string("'") + key + "' must be a text");
        return false;
    }
    out.assign(v->GetString(), v->GetStringLength());
    return true;
}

bool Fields::number(const char* key, float& out) {
    const rapidjson::Value* v = get(key);
    if (!v) return false;
    if (!v->IsNumber() || !std::isfinite(v->GetDouble())) {
        fail(std::string("'") + key + "' must be a number");
        return false;
    }
    out = static_cast<float>(v->GetDouble());
    return true;
}

bool Fields::integer(const char* key, int& out) {
    const rapidjson::Value* v = get(key);
    if (!v) return false;
    if (!v->IsInt()) {
        fail(std::string("'") + key + "' must be a whole number");
        return false;
    }
    out = v->GetInt();
    return true;
}

bool Fields::flag(const char* key, bool& out) {
    const rapidjson::Value* v = get(key);
    if (!v) return false;
    if (!v->IsBool()) {
        fail(std::string("'") + key + "' must be true or false");
        return false;
    }
    out = v->GetBool();
    return true;
}

bool Fields::numbers(const char* key, float* out, size_t minCount, size_t maxCount, size_t& count) {
    const rapidjson::Value* v = get(key);
    if (!v) return false;
    bool good = v->IsArray() && v->Size() >= minCount && v->Size() <= maxCount;
    for (rapidjson::SizeType i = 0; good && i < v->Size(); ++i)
        good = (*v)[i].IsNumber() && std::isfinite((*v)[i].GetDouble());
    if (!good) {
        fail(std::string("'") + key + "' must be a list of " + std::to_string(minCount) +
             (maxCount > minCount ? " or " + std::to_string(maxCount) : std::string()) + " numbers");
        return false;
    }
    count = v->Size();
    for (size_t i = 0; i < count; ++i) out[i] = static_cast<float>((*v)[static_cast<rapidjson::SizeType>(i)].GetDouble());
    return true;
}

bool Fields::vec2(const char* key, Vec2& out) {
    float n[2];
    size_t count = 0;
    if (!numbers(key, n, 2, 2, count)) return false;
    out = Vec2(n[0], n[1]);
    return true;
}

bool Fields::size(const char* key, Size& out) {
    float n[2];
    size_t count = 0;
    if (!numbers(key, n, 2, 2, count)) return false;
    if (n[0] < 0 || n[1] < 0) {
        fail(std::string("'") + key + "' must not be negative");
        return false;
    }
    out = Size(n[0], n[1]);
    return true;
}

namespace {
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(v < 0 ? 0 : v > 255 ? 255 : v)); }
}  // namespace

bool Fields::color3(const char* key, Color3B& out) {
    float n[3];
    size_t count = 0;
    if (!numbers(key, n, 3, 3, count)) return false;
    out = Color3B(channel(n[0]), channel(n[1]), channel(n[2]));
    return true;
}

bool Fields::color4(const char* key, Color4B& out) {
    float n[4] = {0, 0, 0, 255};
    size_t count = 0;
    if (!numbers(key, n, 3, 4, count)) return false;
    out = Color4B(channel(n[0]), channel(n[1]), channel(n[2]), channel(n[3]));
    return true;
}

}  // namespace layoutfile
}  // namespace engine
