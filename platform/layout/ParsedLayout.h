// A layout file parsed once, to be built into any number of node trees by
// LayoutLoader::createNode (a grid builds hundreds of cells from one). It
// keeps the JSON document and, per node entry, the entry's members sorted by
// key and its kind already looked up; checking the fields and making the
// nodes is left to each build, so every build fails or succeeds, and logs,
// exactly as loading the text would.
#pragma once

#include "platform/files/RapidJson.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/layout/LayoutFields.h"
#include "platform/layout/LayoutNodeKinds.h"

namespace engine {
namespace layoutfile {
// Node entries nested deeper than this are refused.
constexpr int kMaxNodeDepth = 64;
}  // namespace layoutfile

struct ParsedLayoutEntry {
    const rapidjson::Value* json = nullptr;
    layoutfile::FieldTable fields;
    std::string name;                                // "name" when it is a text
    const layoutfile::KindBuilder* build = nullptr;  // "kind" when a known node kind
    bool isFile = false;                             // "kind" is "File"
    std::vector<ParsedLayoutEntry> children;         // of a "children" list
};

class ParsedLayout {
public:
    // Null (with `error` set) for malformed JSON or a file that is not one
    // object; a missing root is only reported when a tree is built.
    static std::shared_ptr<const ParsedLayout> parse(const std::string& text, const std::string& what,
                                                     std::string* error);

    // Names the layout in log lines (the file, or what the caller gave).
    const std::string& what() const { return _what; }
    const rapidjson::Document& document() const { return _document; }
    // Null when the file has no "root".
    const ParsedLayoutEntry* root() const { return _root.get(); }

private:
    std::string _what;
    rapidjson::Document _document;
    std::unique_ptr<ParsedLayoutEntry> _root;
};

}  // namespace engine
