// The property-list aspect of FileUtils: XML property lists through libplist,
// converted to and from our own Value tree.
#include <plist/plist.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/files/PlistGuard.h"

namespace engine {
namespace {

// Deeper nesting than any file of ours is treated as damage rather than recursed into.
constexpr int kMaxDepth = 64;

// Converts one libplist node into `out`, calling itself for arrays and dictionaries. False means
// one thing only, nesting past kMaxDepth, and it unwinds the whole conversion. A kind that cannot
// be held still returns true but leaves `out` null, which is how the containers know to drop it
// and raise `skipped`.
bool toValue(plist_t node, Value& out, int depth, int& skipped) {
    if (depth > kMaxDepth) return false;
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t b = 0;
            plist_get_bool_val(node, &b);
            out = Value(b != 0);
            return true;
        }
        case PLIST_UINT: {
            // Integers are held as 64-bit patterns; negative values come back through the cast.
            uint64_t u = 0;
            plist_get_uint_val(node, &u);
            out = Value(static_cast<int64_t>(u));
            return true;
        }
        case PLIST_REAL: {
            double d = 0;
            plist_get_real_val(node, &d);
            out = Value(d);
            return true;
        }
        case PLIST_STRING: {
            // A text may carry a NUL from a damaged file (the library's copying
            // getter asserts on it): read it as a C string, as keys are read.
            uint64_t length = 0;
            const char* s = plist_get_string_ptr(node, &length);
            // The pointer is borrowed from the node, so the text is copied here, before the caller
            // frees the tree. strnlen stops at the first NUL but never passes `length`: five bytes
            // "ab", NUL, "cd" give "ab". A null pointer gives an empty string, not a null Value,
            // so the entry is kept.
            out = Value(s ? std::string(s, strnlen(s, static_cast<size_t>(length))) : std::string());
            return true;
        }
        case PLIST_ARRAY: {
            ValueVector items;
            const uint32_t n = plist_array_get_size(node);
            items.reserve(n);
            for (uint32_t i = 0; i < n; ++i) {
                Value item;
                if (!toValue(plist_array_get_item(node, i), item, depth + 1, skipped)) return false;
                // A dropped element leaves no gap, so later ones move down: an integer, a date and
                // an integer become a vector of two, with the last at index 1.
                if (item.isNull()) {
                    ++skipped;
                    continue;
                }
                items.push_back(std::move(item));
            }
            out = Value(std::move(items));
            return true;
        }
        case PLIST_DICT: {
            ValueMap map;
            plist_dict_iter it = nullptr;
            // The iterator is allocated by the library and must be freed here, so the loop leaves
            // by break, even on failure, and never by return.
            plist_dict_new_iter(node, &it);
            bool ok = true;
            for (;;) {
                char* key = nullptr;
                plist_t child = nullptr;
                plist_dict_next_item(node, it, &key, &child);
                // A null child marks the end of the dictionary. The child still belongs to the
                // tree and is not freed, while the key is a copy that each pass has to free.
                if (!child) {
                    free(key);
                    break;
                }
                Value item;
                ok = toValue(child, item, depth + 1, skipped);
                // An unsupported value takes its key with it, so a reader of the map sees the key
                // as absent rather than as null.
                if (ok && item.isNull())
                    ++skipped;
                else if (ok)
                    map[key ? key : ""] = std::move(item);
                free(key);
                if (!ok) break;
            }
            free(it);
            if (!ok) return false;
            out = Value(std::move(map));
            return true;
        }
        default:
            // Dates, data and ids have no use in our files; they are dropped and counted.
            out = Value();
            return true;
    }
}

// Null for a value with nothing to write, and for a text XML cannot hold (`why` says which).
plist_t fromValue(const Value& value, std::string& why) {
    switch (value.getType()) {
        case Value::Type::Integer: return plist_new_uint(static_cast<uint64_t>(value.asInt64()));
        case Value::Type::Float:
        case Value::Type::Double: return plist_new_real(value.asDouble());
        case Value::Type::Boolean: return plist_new_bool(value.asBool() ? 1 : 0);
        case Value::Type::String: {
            // Only ever sets `why`: a later clean text must not clear an earlier refusal.
            const std::string refused = plistguard::refuseToWrite(value.asString());
            if (!refused.empty()) why = refused;
            return refused.empty() ? plist_new_string(value.asString().c_str()) : nullptr;
        }
        case Value::Type::Vector: {
            plist_t array = plist_new_array();
            for (const Value& item : value.asValueVector()) {
                plist_t child = fromValue(item, why);
                // Attaching hands the child to the array. This comes before the check of `why`, so
                // even a half-built child hangs from the root and is released with it. A null
                // child with `why` still empty is a None item, which is simply left out.
                if (child) plist_array_append_item(array, child);
                if (!why.empty()) break;
            }
            return array;
        }
        case Value::Type::Map: {
            plist_t dict = plist_new_dict();
            for (const auto& [key, item] : value.asValueMap()) {
                // The key is checked before its value is built. On the pass after a failed value
                // `why` is already set, so the first reason is kept and the loop ends. A key that
                // passes holds no NUL, so c_str() below gives all of it.
                if (why.empty()) why = plistguard::refuseToWrite(key);
                if (!why.empty()) break;
                if (plist_t child = fromValue(item, why)) plist_dict_set_item(dict, key.c_str(), child);
            }
            return dict;
        }
        case Value::Type::None: return nullptr;
    }
    return nullptr;
}

}  // namespace

const char* plistReadStatusName(PlistReadStatus status) {
    // There is no default case, so a compiler can warn when a new status has no name here.
    switch (status) {
        case PlistReadStatus::Ok: return "ok";
        case PlistReadStatus::Missing: return "missing";
        case PlistReadStatus::Unreadable: return "unreadable";
        case PlistReadStatus::Malformed: return "malformed";
        case PlistReadStatus::NotADictionary: return "not a dictionary";
        case PlistReadStatus::TooDeep: return "nested too deep";
    }
    return "unknown";
}

ValueMap FileUtils::valueMapFromXml(const std::string& xml, const std::string& what, PlistReadStatus* status) {
    PlistReadStatus ignored;
    // Lets every path below set a status without testing for null.
    PlistReadStatus& outcome = status ? *status : ignored;
    if (xml.empty()) {
        log("FileUtils: property list %s is empty", what.c_str());
        outcome = PlistReadStatus::Malformed;
        return ValueMap();
    }
    bool tooDeep = false;
    // The guard counts open containers with the root as 1, while toValue counts from 0, hence the
    // + 1: the 65th nested container is depth 64 in toValue. A 65th container passes both checks
    // if empty, but an item inside it is at depth 65 and toValue refuses it.
    const std::string refused = plistguard::refuseToRead(xml, kMaxDepth + 1, tooDeep);
    if (!refused.empty()) {
        log("FileUtils: property list %s refused: %s", what.c_str(), refused.c_str());
        outcome = tooDeep ? PlistReadStatus::TooDeep : PlistReadStatus::Malformed;
        return ValueMap();
    }
    plist_t root = nullptr;
    plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &root);
    // The parser's return value is not used; `root` was set to null beforehand and staying null is
    // the sign of failure.
    if (!root) {
        log("FileUtils: property list %s is malformed", what.c_str());
        outcome = PlistReadStatus::Malformed;
        return ValueMap();
    }
    ValueMap result;
    if (plist_get_node_type(root) != PLIST_DICT) {
        log("FileUtils: property list %s does not hold a dictionary", what.c_str());
        outcome = PlistReadStatus::NotADictionary;
    } else {
        Value value;
        int skipped = 0;
        if (!toValue(root, value, 0, skipped)) {
            log("FileUtils: property list %s is nested too deeply", what.c_str());
            outcome = PlistReadStatus::TooDeep;
        } else {
            result = value.asValueMap();
            outcome = PlistReadStatus::Ok;
        }
        // Skipped values do not change the outcome: the status is still Ok, and only the log tells
        // that the map holds less than the file.
        if (skipped > 0)
            log("FileUtils: property list %s: skipped %d value(s) of unsupported kinds", what.c_str(), skipped);
    }
    // The result holds its own copies, so the tree can go. All branches after a successful parse
    // meet here.
    plist_free(root);
    return result;
}

// An empty string means failure, never an empty map, which still encodes as a document with an
// empty dictionary.
std::string FileUtils::valueMapToXml(const ValueMap& map) {
    std::string why;
    plist_t root = fromValue(Value(map), why);
    if (!why.empty()) {
        log("FileUtils: property list not written: %s", why.c_str());
        plist_free(root);
        return std::string();
    }
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    std::string out = xml ? std::string(xml, length) : std::string();
    // The buffer was allocated by libplist, so it goes back through the library's own release
    // function once copied.
    if (xml) plist_to_xml_free(xml);
    plist_free(root);
    return out;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& path) { return getValueMapFromFile(path, nullptr); }

ValueMap FileUtils::getValueMapFromFile(const std::string& path, PlistReadStatus* status) {
    PlistReadStatus ignored;
    PlistReadStatus& outcome = status ? *status : ignored;
    bool refused = false;
    const std::string full = resolveForRead(path, false, "getValueMapFromFile", &refused);
    // An empty path has two causes, and `refused` separates a name that was not allowed from one
    // that was not found.
    if (full.empty()) {
        struct stat st;
        if (refused) {
            // lstat does not follow links, so a dangling link counts as present and gives
            // Unreadable instead of Missing. A caller that creates a file when it is Missing will
            // not take that name as free.
            outcome = PlistReadStatus::Unreadable;
        } else if (isAbsolutePath(path) && ::lstat(path.c_str(), &st) == 0) {
            // Something that is not a plain file sits at the name.
            log("FileUtils: property list %s is not a regular file", path.c_str());
            outcome = PlistReadStatus::Unreadable;
        } else {
            log("FileUtils: property list %s not found", path.c_str());
            outcome = PlistReadStatus::Missing;
        }
        return ValueMap();
    }
    std::vector<uint8_t> data;
    if (!readWholeFile(full, data)) {
        outcome = PlistReadStatus::Unreadable;
        return ValueMap();
    }
    // `status` is passed on as it came, null included; valueMapFromXml sets it on every path.
    return valueMapFromXml(std::string(data.begin(), data.end()), full, status);
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& path) {
    const std::string xml = valueMapToXml(map);
    // Stops before the target is touched, so a map that cannot be encoded leaves the existing file
    // as it was. The reason was logged by valueMapToXml; this line adds the path.
    if (xml.empty()) {
        log("FileUtils: could not encode the property list for %s", path.c_str());
        return false;
    }
    return writeStringToFile(xml, path);
}

}  // namespace engine
