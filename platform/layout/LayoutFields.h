// Typed reads of one JSON object of a layout file, for the loader and its
// node kinds. An absent member leaves the output alone; a member of the wrong
// type records an error naming the member and the entry, and the loader then
// gives up on the file.
#pragma once

#include "platform/files/RapidJson.h"

#include <string>

#include "platform/core/Types.h"

namespace engine {
namespace layoutfile {

class Fields {
public:
    // `where` names the entry in error messages ("node 'btn_yes'").
    Fields(const rapidjson::Value& object, std::string where, std::string* error)
        : _object(object), _where(std::move(where)), _error(error) {}

    bool has(const char* key) const { return _object.HasMember(key); }
    const rapidjson::Value* get(const char* key) const;
    bool text(const char* key, std::string& out);
    bool number(const char* key, float& out);
    bool integer(const char* key, int& out);
    bool flag(const char* key, bool& out);
    bool vec2(const char* key, Vec2& out);
    bool size(const char* key, Size& out);
    // [r, g, b] with 0..255 each.
    bool color3(const char* key, Color3B& out);
    // [r, g, b] or [r, g, b, a].
    bool color4(const char* key, Color4B& out);
    // Records an error (the first one wins).
    void fail(const std::string& message);
    bool ok() const { return _error->empty(); }
    const std::string& where() const { return _where; }

private:
    bool numbers(const char* key, float* out, size_t minCount, size_t maxCount, size_t& count);

    const rapidjson::Value& _object;
    std::string _where;
    std::string* _error;
};

}  // namespace layoutfile
}  // namespace engine
