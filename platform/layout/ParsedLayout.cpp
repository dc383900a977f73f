/*
 * Parses a layout text once and prepares a tree of entries beside the JSON, so that builds need
 * not search members or look up kinds again. The entries point into the document held by the same
 * ParsedLayout, so they must not outlive it.
 */
#include "platform/layout/ParsedLayout.h"

#include "platform/core/Log.h"

namespace engine {
namespace {

using layoutfile::Key;

// Sorts one entry's members and looks up its kind; then its children, down to
// the depth a build reads before it refuses the nesting.
void prepare(const rapidjson::Value& json, ParsedLayoutEntry& entry, int depth) {
    // Set before the type check, so an entry that is not an object still leads to the value found
    // there.
    entry.json = &json;
    if (!json.IsObject()) return;
    entry.fields = layoutfile::FieldTable(json);
    const rapidjson::Value* name = entry.fields.get(Key::name);
    if (name && name->IsString()) entry.name.assign(name->GetString(), name->GetStringLength());
    const rapidjson::Value* kind = entry.fields.get(Key::kind);
    if (kind && kind->IsString()) {
        const std::string kindName(kind->GetString(), kind->GetStringLength());
        // An unknown kind leaves isFile false and build null, without an error at this stage.
        entry.isFile = kindName == "File";
        if (!entry.isFile) entry.build = layoutfile::findKind(kindName);
    }
    const rapidjson::Value* children = entry.fields.get(Key::children);
    // The root has depth 0. Entries at depth 65 are still prepared, so that a build can see the
    // nesting is too deep, but their children are not.
    if (depth > layoutfile::kMaxNodeDepth || !children || !children->IsArray()) return;
    entry.children.resize(children->Size());
    for (rapidjson::SizeType i = 0; i < children->Size(); ++i) prepare((*children)[i], entry.children[i], depth + 1);
}

}  // namespace

// `error` may be null; the caller then learns of a failure from the null result alone.
std::shared_ptr<const ParsedLayout> ParsedLayout::parse(const std::string& text, const std::string& what,
                                                        std::string* error) {
    std::shared_ptr<ParsedLayout> layout(new ParsedLayout);
    layout->_what = what;
    rapidjson::Document& doc = layout->_document;
    // Iterative parsing: deeply nested input cannot exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (doc.HasParseError()) {
        if (error)
            *error = formatString("malformed JSON at byte %zu: %s", doc.GetErrorOffset(),
                                  rapidjson::GetParseError_En(doc.GetParseError()));
        return nullptr;
    }
    if (!doc.IsObject()) {
        if (error) *error = "the file must hold one JSON object";
        return nullptr;
    }
    auto root = doc.FindMember("root");
    if (root != doc.MemberEnd()) {
        layout->_root.reset(new ParsedLayoutEntry);
        prepare(root->value, *layout->_root, 0);
    }
    return layout;
}

}  // namespace engine
