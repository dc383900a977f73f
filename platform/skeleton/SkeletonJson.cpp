/*
 * Turns the text of a JSON skeleton file into a SkeletonData. The sections are read in a fixed
 * order, header, bones, slots, skins, animations, because later ones look up names in earlier
 * ones. The first fault puts a message in _error and makes each reader return false or null up to
 * read, which drops the half-built data; readText then logs the message. Positions and sizes are
 * multiplied by the scale as they are read, and attachments take their regions from the atlas when
 * it has them.
 */
#include "platform/skeleton/SkeletonJson.h"

#include "platform/files/RapidJson.h"

#include <cmath>
#include <set>

#include "platform/core/Log.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/TextFields.h"

namespace engine {
namespace skeleton {
namespace {

using Json = rapidjson::Value;

// Walks one document; the first fault stops it with a message naming where.
class Reader {
public:
    // The atlas is borrowed and may be null. Use one Reader per document.
    Reader(const Atlas* atlas, float scale, const std::string& what) : _atlas(atlas), _scale(scale), _what(what) {}

    std::unique_ptr<SkeletonData> read(const std::string& text, std::string* error) {
        rapidjson::Document doc;
        doc.Parse(text.c_str(), text.size());
        if (doc.HasParseError()) {
            *error = std::string("not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError()) + " at offset " +
                     std::to_string(doc.GetErrorOffset());
            return nullptr;
        }
        if (!doc.IsObject()) return fail("the top level is not an object", error);
        auto data = std::make_unique<SkeletonData>();
        // _data is a bare view for the section readers while the local unique_ptr owns the object.
        // It must not be used once read has returned.
        _data = data.get();
        // The || chain stops at the first failing section, so _error holds that section's message.
        if (!readHeader(doc) || !readBones(doc) || !readSlots(doc) || !readSkins(doc) || !readAnimations(doc)) {
            *error = _error;
            return nullptr;
        }
        return data;
    }

private:
    std::unique_ptr<SkeletonData> fail(const std::string& message, std::string* error) {
        *error = message;
        return nullptr;
    }
    // Returns false so that bool readers can write "return fail(...)"; readers that return a
    // pointer call it and then return null themselves. The overload above writes straight to the
    // caller's string instead.
    bool fail(const std::string& message) {
        _error = message;
        return false;
    }

    // An optional member: absent keeps `out`; present must have the right kind.
    bool number(const Json& object, const char* key, float* out, const std::string& where) {
        auto it = object.FindMember(key);
        if (it == object.MemberEnd()) return true;
        // A JSON null or a quoted number counts as present and of the wrong kind, so it fails
        // rather than keeping the default.
        if (!it->value.IsNumber() || !std::isfinite(it->value.GetDouble()))
            return fail(where + ": '" + key + "' is not a number");
        *out = static_cast<float>(it->value.GetDouble());
        return true;
    }
    bool integer(const Json& object, const char* key, int* out, const std::string& where) {
        auto it = object.FindMember(key);
        if (it == object.MemberEnd()) return true;
        // IsInt refuses a value written as 2.0 and one that does not fit in 32 bits, so GetInt
        // never cuts anything off.
        if (!it->value.IsInt()) return fail(where + ": '" + key + "' is not an integer");
        *out = it->value.GetInt();
        return true;
    }
    bool text(const Json& object, const char* key, std::string* out, const std::string& where) {
        auto it = object.FindMember(key);
        if (it == object.MemberEnd()) return true;
        if (!it->value.IsString()) return fail(where + ": '" + key + "' is not a string");
        // Copies by length, so a string with a zero character inside arrives whole.
        out->assign(it->value.GetString(), it->value.GetStringLength());
        return true;
    }
    // Checks that the item is an object first. Callers rely on this: they run it before other
    // lookups on the item, because FindMember may only be called on an object.
    bool name(const Json& object, std::string* out, const std::string& where) {
        if (!object.IsObject()) return fail(where + " is not an object");
        if (!text(object, "name", out, where)) return false;
        if (out->empty()) return fail(where + " has no name");
        return true;
    }
    bool color(const Json& object, Color4F* out, const std::string& where) {
        std::string hex;
        if (!text(object, "color", &hex, where)) return false;
        // A missing or empty colour keeps the default already in `out`.
        if (hex.empty()) return true;
        // The digits are checked before std::stoi, which would throw on text it cannot convert and
        // would accept a sign or leading space.
        if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return fail(where + ": colour '" + hex + "' is not RRGGBBAA");
        float channels[4];
        // Each pair of digits is one channel: "FF800040" gives 255, 128, 0 and 64, so about 1,
        // 0.502, 0 and 0.251.
        for (int i = 0; i < 4; ++i) channels[i] = std::stoi(hex.substr(2 * i, 2), nullptr, 16) / 255.0f;
        *out = Color4F(channels[0], channels[1], channels[2], channels[3]);
        return true;
    }
    // Appends to `out` and sets no rule on the count, so a missing list looks the same as an empty
    // one; callers check the length. After a fault `out` may hold the values before it.
    bool floats(const Json& object, const char* key, std::vector<float>* out, const std::string& where) {
        auto it = object.FindMember(key);
        if (it == object.MemberEnd()) return true;
        if (!it->value.IsArray()) return fail(where + ": '" + key + "' is not a list");
        for (const Json& item : it->value.GetArray()) {
            if (!item.IsNumber() || !std::isfinite(item.GetDouble()))
                return fail(where + ": '" + key + "' holds a non-number");
            out->push_back(static_cast<float>(item.GetDouble()));
        }
        return true;
    }
    // A missing key gives the shared empty array, so callers loop zero times without a special
    // case. Null means the key holds something else and fail has already been called.
    const Json* list(const Json& doc, const char* key) {
        auto it = doc.FindMember(key);
        if (it == doc.MemberEnd()) return &_empty;
        if (!it->value.IsArray()) {
            fail(std::string("'") + key + "' is not a list");
            return nullptr;
        }
        return &it->value;
    }

    bool readHeader(const Json& doc) {
        auto it = doc.FindMember("skeleton");
        if (it == doc.MemberEnd()) return true;
        if (!it->value.IsObject()) return fail("'skeleton' is not an object");
        if (!number(it->value, "width", &_data->width, "skeleton") ||
            !number(it->value, "height", &_data->height, "skeleton"))
            return false;
        // Scaled even when absent, which is harmless as the default is 0.
        _data->width *= _scale;
        _data->height *= _scale;
        return true;
    }

    bool readBones(const Json& doc) {
        const Json* bones = list(doc, "bones");
        if (!bones) return false;
        for (const Json& item : bones->GetArray()) {
            BoneData bone;
            const std::string where = "bone " + std::to_string(_data->bones.size());
            if (!name(item, &bone.name, where)) return false;
            if (_data->findBoneIndex(bone.name) >= 0) return fail("bone '" + bone.name + "' appears twice");
            std::string parent;
            if (!text(item, "parent", &parent, where)) return false;
            if (!parent.empty()) {
                // The bone itself is not in the list yet, so a parent's index is always lower than
                // its child's; this rules out loops and a bone naming itself. With "root" listed
                // first, a bone whose parent is "root" gets parent 0.
                bone.parent = _data->findBoneIndex(parent);
                if (bone.parent < 0) return fail("bone '" + bone.name + "': parent '" + parent + "' not listed before it");
            }
            if (!number(item, "x", &bone.x, where) || !number(item, "y", &bone.y, where) ||
                !number(item, "rotation", &bone.rotation, where) || !number(item, "scaleX", &bone.scaleX, where) ||
                !number(item, "scaleY", &bone.scaleY, where) || !number(item, "length", &bone.length, where))
                return false;
            // Only distances are scaled: at scale 0.5 an x of 10 becomes 5. Rotation and the scale
            // factors do not depend on the unit of length.
            bone.x *= _scale;
            bone.y *= _scale;
            bone.length *= _scale;
            _data->bones.push_back(bone);
        }
        return true;
    }

    bool readSlots(const Json& doc) {
        const Json* slots = list(doc, "slots");
        if (!slots) return false;
        for (const Json& item : slots->GetArray()) {
            SlotData slot;
            const std::string where = "slot " + std::to_string(_data->slots.size());
            if (!name(item, &slot.name, where)) return false;
            if (_data->findSlotIndex(slot.name) >= 0) return fail("slot '" + slot.name + "' appears twice");
            std::string bone;
            if (!text(item, "bone", &bone, where)) return false;
            // A slot without a "bone" member fails here too: the name stays empty, and name() lets
            // no bone have an empty name.
            slot.bone = _data->findBoneIndex(bone);
            if (slot.bone < 0) return fail("slot '" + slot.name + "': no bone '" + bone + "'");
            // The attachment name is not checked against the skins, which are read after the
            // slots.
            if (!text(item, "attachment", &slot.attachmentName, where) || !color(item, &slot.color, where))
                return false;
            _data->slots.push_back(slot);
        }
        return true;
    }

    bool readSkins(const Json& doc) {
        const Json* skins = list(doc, "skins");
        if (!skins) return false;
        for (const Json& item : skins->GetArray()) {
            std::string skinName;
            if (!name(item, &skinName, "skin " + std::to_string(_data->skins.size()))) return false;
            if (_data->findSkin(skinName)) return fail("skin '" + skinName + "' appears twice");
            auto skin = std::make_unique<Skin>(skinName);
            auto slots = item.FindMember("attachments");
            if (slots != item.MemberEnd()) {
                if (!slots->value.IsObject()) return fail("skin '" + skinName + "': 'attachments' is not an object");
                for (const auto& slotEntry : slots->value.GetObject()) {
                    const std::string slotName = slotEntry.name.GetString();
                    const int slotIndex = _data->findSlotIndex(slotName);
                    // A skin must name slots that exist, since attachments are stored by slot
                    // index and not by slot name.
                    if (slotIndex < 0) return fail("skin '" + skinName + "': no slot '" + slotName + "'");
                    if (!slotEntry.value.IsObject())
                        return fail("skin '" + skinName + "', slot '" + slotName + "' is not an object");
                    for (const auto& attachmentEntry : slotEntry.value.GetObject()) {
                        std::unique_ptr<Attachment> attachment =
                            readAttachment(attachmentEntry.value, attachmentEntry.name.GetString(),
                                           skinName + "/" + slotName + "/" + attachmentEntry.name.GetString());
                        if (!attachment) return false;
                        skin->addAttachment(slotIndex, std::move(attachment));
                    }
                }
            }
            // Taken before the move below empties `skin`. The pointer stays good because only
            // ownership moves, not the Skin.
            if (skinName == "default") _data->defaultSkin = skin.get();
            _data->skins.push_back(std::move(skin));
        }
        return true;
    }

    // A region the atlas lacks is logged but is not a fault: the caller falls back and reading
    // goes on. With no atlas at all the result is null without a log line.
    const AtlasRegion* region(const std::string& path, const std::string& where) {
        const AtlasRegion* found = _atlas ? _atlas->findRegion(path) : nullptr;
        if (!found && _atlas) log("skeleton: %s: %s: no atlas region '%s'; drawn as a box", _what.c_str(),
                                  where.c_str(), path.c_str());
        return found;
    }

    std::unique_ptr<Attachment> readAttachment(const Json& item, const std::string& attachmentName,
                                               const std::string& where) {
        if (!item.IsObject()) {
            fail(where + " is not an object");
            return nullptr;
        }
        // Both members are optional: an entry "head" with neither is a region whose path is
        // "head". A "path" lets several attachments share one atlas region under different names.
        std::string type = "region";
        std::string path = attachmentName;
        if (!text(item, "type", &type, where) || !text(item, "path", &path, where)) return nullptr;
        if (type == "region") return readRegion(item, attachmentName, path, where);
        if (type == "mesh" || type == "weightedmesh") return readMesh(item, attachmentName, path, type, where);
        if (type == "boundingbox") {
            auto box = std::make_unique<BoundingBoxAttachment>(attachmentName);
            box->path = path;
            if (!floats(item, "vertices", &box->vertices, where)) return nullptr;
            // Three points are the fewest that enclose an area, hence six values; a box with four
            // corners has eight.
            if (box->vertices.size() % 2 != 0 || box->vertices.size() < 6) {
                fail(where + ": a bounding box needs three or more x, y pairs");
                return nullptr;
            }
            for (float& v : box->vertices) v *= _scale;
            return box;
        }
        fail(where + ": unknown attachment type '" + type + "'");
        return nullptr;
    }

    std::unique_ptr<Attachment> readRegion(const Json& item, const std::string& attachmentName,
                                           const std::string& path, const std::string& where) {
        auto region = std::make_unique<RegionAttachment>(attachmentName);
        region->path = path;
        RegionAttachment& r = *region;
        if (!number(item, "x", &r.x, where) || !number(item, "y", &r.y, where) ||
            !number(item, "rotation", &r.rotation, where) || !number(item, "scaleX", &r.scaleX, where) ||
            !number(item, "scaleY", &r.scaleY, where) || !number(item, "width", &r.width, where) ||
            !number(item, "height", &r.height, where) || !color(item, &r.color, where))
            return nullptr;
        // Checked on the file's values; the scale is above 0, so it cannot change their sign.
        if (r.width < 0 || r.height < 0) {
            fail(where + ": negative size");
            return nullptr;
        }
        r.x *= _scale;
        r.y *= _scale;
        r.width *= _scale;
        r.height *= _scale;
        // this-> is needed because the local `region` hides the method of that name.
        if (const AtlasRegion* found = this->region(path, where)) {
            r.setRegion(*found);
        } else {
            // Without an atlas region the attachment stands for a whole picture of its own scaled
            // size: both pairs of sizes match and the UVs span 0 to 1. The sizes are set before
            // updateOffset runs.
            r.regionWidth = r.regionOriginalWidth = r.width;
            r.regionHeight = r.regionOriginalHeight = r.height;
            r.setUVs(0, 0, 1, 1, false);
            r.updateOffset();
        }
        return region;
    }

    std::unique_ptr<Attachment> readMesh(const Json& item, const std::string& attachmentName,
                                         const std::string& path, const std::string& type, const std::string& where) {
        std::vector<float> regionUVs, vertices, triangles;
        if (!floats(item, "uvs", &regionUVs, where) || !floats(item, "vertices", &vertices, where) ||
            !floats(item, "triangles", &triangles, where))
            return nullptr;
        if (regionUVs.size() % 2 != 0 || regionUVs.size() < 6) {
            fail(where + ": 'uvs' needs three or more u, v pairs");
            return nullptr;
        }
        // The uvs fix the vertex count, and both the triangles and the vertices are checked
        // against it.
        const size_t vertexCount = regionUVs.size() / 2;
        std::vector<unsigned short> indices;
        // Indices are stored as unsigned short, so at most 65535 vertices are allowed and the
        // highest index is 65534.
        if (triangles.size() % 3 != 0 || triangles.empty() || vertexCount > 65535) {
            fail(where + ": 'triangles' must list whole triangles");
            return nullptr;
        }
        for (float t : triangles) {
            // The indices come through floats(), so fractions must be refused here, before the
            // cast. With 4 vertices, 0 to 3 pass while 4, -1 and 2.5 fail.
            if (t < 0 || t >= vertexCount || t != std::floor(t)) {
                fail(where + ": a triangle names a vertex the mesh lacks");
                return nullptr;
            }
            indices.push_back(static_cast<unsigned short>(t));
        }
        std::unique_ptr<MeshAttachmentBase> mesh;
        if (type == "mesh") {
            // A plain mesh has one x, y pair for each u, v pair. A weighted mesh has a varying
            // number of values per vertex, which readWeights checks instead.
            if (vertices.size() != regionUVs.size()) {
                fail(where + ": 'vertices' and 'uvs' differ in length");
                return nullptr;
            }
            auto plain = std::make_unique<MeshAttachment>(attachmentName);
            for (float& v : vertices) v *= _scale;
            plain->vertices = std::move(vertices);
            mesh = std::move(plain);
        } else {
            auto weighted = std::make_unique<WeightedMeshAttachment>(attachmentName);
            if (!readWeights(vertices, vertexCount, weighted.get(), where)) return nullptr;
            mesh = std::move(weighted);
        }
        mesh->path = path;
        if (!color(item, &mesh->color, where)) return nullptr;
        // The uvs and triangles are moved in before setRegion or updateUVs is called, so both run
        // on a filled mesh. Neither local list may be used after this.
        mesh->regionUVs = std::move(regionUVs);
        mesh->record.triangles = std::move(indices);
        if (const AtlasRegion* found = region(path, where)) {
            mesh->setRegion(*found);
        } else {
            mesh->updateUVs();
            mesh->copyUVsToRecord();
        }
        return mesh;
    }

    // Per vertex: a bone count n, then n times bone index, x, y, weight.
    bool readWeights(const std::vector<float>& values, size_t vertexCount, WeightedMeshAttachment* mesh,
                     const std::string& where) {
        // Splits the mixed list in two: `bones` gets each count followed by its bone indices,
        // `weights` gets x, y, weight for each. At scale 2, the values 2, 0, 10, 0, 0.75, 1, -5,
        // 0, 0.25 give bones 2, 0, 1 and weights 20, 0, 0.75, -10, 0, 0.25, with i ending at 9.
        size_t i = 0;
        for (size_t v = 0; v < vertexCount; ++v) {
            if (i >= values.size()) return fail(where + ": fewer weighted vertices than uvs");
            const float count = values[i++];
            // Makes sure all of this vertex's values exist before the inner loop reads up to
            // values[i + 3]. With i at 1 and a count of 2, the list needs at least 9 values.
            if (count < 1 || count != std::floor(count) || count > 64 || i + 4 * count > values.size())
                return fail(where + ": bad bone count in 'vertices'");
            mesh->bones.push_back(static_cast<int>(count));
            for (int b = 0; b < static_cast<int>(count); ++b, i += 4) {
                const float bone = values[i];
                // Bones were read earlier, so their number is final and the index can be checked
                // now.
                if (bone < 0 || bone >= _data->bones.size() || bone != std::floor(bone))
                    return fail(where + ": a weight names a bone the skeleton lacks");
                mesh->bones.push_back(static_cast<int>(bone));
                mesh->weights.push_back(values[i + 1] * _scale);
                mesh->weights.push_back(values[i + 2] * _scale);
                // The weight is a share, not a distance, so it is not scaled.
                mesh->weights.push_back(values[i + 3]);
            }
        }
        // Values left over mean that the list and the uvs disagree on the number of vertices.
        if (i != values.size()) return fail(where + ": more weighted vertices than uvs");
        return true;
    }

    bool readAnimations(const Json& doc) {
        const Json* animations = list(doc, "animations");
        if (!animations) return false;
        for (const Json& item : animations->GetArray()) {
            AnimationData animation;
            const std::string where = "animation " + std::to_string(_data->animations.size());
            if (!name(item, &animation.name, where)) return false;
            if (_data->findAnimation(animation.name)) return fail("animation '" + animation.name + "' appears twice");
            if (!number(item, "duration", &animation.duration, where)) return false;
            if (animation.duration < 0) return fail("animation '" + animation.name + "': negative duration");
            // list() works on the animation here as it does on the document, so an animation
            // without "events" gets none.
            const Json* events = list(item, "events");
            if (!events) return false;
            for (const Json& e : events->GetArray()) {
                Event event;
                const std::string at = "animation '" + animation.name + "' event";
                if (!name(e, &event.name, at) || !number(e, "time", &event.time, at) ||
                    !integer(e, "int", &event.intValue, at) || !number(e, "float", &event.floatValue, at) ||
                    !text(e, "string", &event.stringValue, at))
                    return false;
                // Both ends are allowed. An animation without a duration has 0, so only events at
                // time 0 fit in it.
                if (event.time < 0 || event.time > animation.duration)
                    return fail(at + " '" + event.name + "' lies outside the animation");
                animation.events.push_back(event);
            }
            // The file may list events in any order, but AnimationData promises them sorted by
            // time. The stable sort keeps the file's order for equal times: A at 0.5, B at 0.2 and
            // C at 0.5 become B, A, C.
            std::stable_sort(animation.events.begin(), animation.events.end(),
                             [](const Event& a, const Event& b) { return a.time < b.time; });
            _data->animations.push_back(std::move(animation));
        }
        return true;
    }

    const Atlas* _atlas;
    float _scale;
    std::string _what;
    SkeletonData* _data = nullptr;
    std::string _error;
    // A member rather than a local, because list() returns its address and callers loop over it
    // afterwards.
    const Json _empty{rapidjson::kArrayType};
};

}  // namespace

std::unique_ptr<SkeletonData> SkeletonJson::readFile(const std::string& path, const Atlas* atlas, float scale) {
    std::string text, fullPath;
    // The path given by the caller, not the full one, names the file in later messages.
    if (!readResourceFile(path, "skeleton", &text, &fullPath)) return nullptr;
    return readText(text, atlas, scale, path);
}

std::unique_ptr<SkeletonData> SkeletonJson::readText(const std::string& text, const Atlas* atlas, float scale,
                                                     const std::string& what) {
    // A bad scale does not fail the file: it is logged and reading goes on at 1. The isfinite test
    // is needed for NaN, which is not <= 0 and would otherwise pass.
    if (!std::isfinite(scale) || scale <= 0) {
        log("skeleton: %s: scale %g refused, 1 used", what.c_str(), scale);
        scale = 1;
    }
    Reader reader(atlas, scale, what);
    std::string error;
    std::unique_ptr<SkeletonData> data = reader.read(text, &error);
    if (!data) log("skeleton: malformed %s (%s)", what.c_str(), error.c_str());
    return data;
}

}  // namespace skeleton
}  // namespace engine
