/*
 * Turns armature JSON into bones and movements, stopping at the first fault. fillArmature() runs
 * fill(), which checks the top level and then hands each entry to readBone() or readMovement();
 * these read their members through the optional helpers. A fault travels up as false plus a
 * message in `error`, and fillArmature() logs it once. Bones are added while reading, so after a
 * failure the armature is partly filled and the caller has to discard it.
 */
#include "platform/armature/ArmatureFile.h"

#include "platform/files/RapidJson.h"

#include <cmath>

#include "platform/armature/Armature.h"
#include "platform/armature/Skin.h"
#include "platform/core/Log.h"
#include "platform/skeleton/TextFields.h"

namespace engine {
namespace armature {
namespace {

using Json = rapidjson::Value;

// Optional members: absent keeps the value, a wrong kind is a fault.
bool optionalNumber(const Json& object, const char* key, float* out) {
    // The caller's default survives when the member is absent, so a bone without "scaleX" keeps
    // BoneData's 1.
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return true;
    if (!it->value.IsNumber() || !std::isfinite(it->value.GetDouble())) return false;
    *out = static_cast<float>(it->value.GetDouble());
    return true;
}

bool optionalText(const Json& object, const char* key, std::string* out) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return true;
    if (!it->value.IsString()) return false;
    // The explicit length keeps text that contains a zero character whole.
    out->assign(it->value.GetString(), it->value.GetStringLength());
    return true;
}

bool optionalInt(const Json& object, const char* key, int* out) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return true;
    // IsInt() accepts only whole numbers that fit an int: both 1.0 and 3000000000 are refused.
    if (!it->value.IsInt()) return false;
    *out = it->value.GetInt();
    return true;
}

bool optionalBool(const Json& object, const char* key, bool* out) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return true;
    if (!it->value.IsBool()) return false;
    *out = it->value.GetBool();
    return true;
}

// Null means absent or of the wrong kind, and `ok` tells them apart. It is only ever set to false,
// so one flag can serve several calls.
const Json* optionalList(const Json& object, const char* key, bool* ok) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return nullptr;
    if (!it->value.IsArray()) *ok = false;
    return it->value.IsArray() ? &it->value : nullptr;
}

bool readBone(Armature* armature, const Json& item, std::string* error) {
    BoneData data;
    int display = 0;
    // An absent name passes optionalText() and is caught by the empty check.
    if (!item.IsObject() || !optionalText(item, "name", &data.name) || data.name.empty()) {
        *error = "a bone without a name";
        return false;
    }
    if (!optionalText(item, "parent", &data.parent) || !optionalNumber(item, "x", &data.x) ||
        !optionalNumber(item, "y", &data.y) || !optionalNumber(item, "scaleX", &data.scaleX) ||
        !optionalNumber(item, "scaleY", &data.scaleY) || !optionalNumber(item, "rotation", &data.rotation) ||
        !optionalInt(item, "z", &data.z) || !optionalInt(item, "display", &display)) {
        *error = "bone '" + data.name + "' has a field of the wrong kind";
        return false;
    }
    Bone* bone = Bone::create(data);
    // Added to the armature straight away, so that later entries can name this bone as their
    // parent. The bone is autoreleased, so a refusal needs no cleanup.
    if (!bone || !armature->addBone(bone, data.parent)) {
        *error = "bone '" + data.name + "' is a duplicate or names a parent not listed before it";
        return false;
    }
    bool ok = true;
    const Json* displays = optionalList(item, "displays", &ok);
    if (!ok) {
        *error = "bone '" + data.name + "': 'displays' is not a list";
        return false;
    }
    if (displays) {
        for (const Json& entry : displays->GetArray()) {
            std::string picture;
            if (!entry.IsObject() || !optionalText(entry, "picture", &picture) || picture.empty()) {
                *error = "bone '" + data.name + "': a display without a picture";
                return false;
            }
            // The current count as index is one past the end, which makes addDisplay() append in
            // file order.
            bone->addDisplay(Skin::create(picture), static_cast<int>(bone->getDisplayCount()));
        }
    }
    // Done after the displays are in, since an index without a display selects none. With two
    // displays, 0 (the default) shows the first, while 2 or -1 shows nothing.
    bone->changeDisplayWithIndex(display, true);
    return true;
}

bool readMovement(const Json& item, std::vector<MovementData>* movements, std::string* error) {
    MovementData movement;
    if (!item.IsObject() || !optionalText(item, "name", &movement.name) || movement.name.empty()) {
        *error = "a movement without a name";
        return false;
    }
    // A duration of 0 is accepted, and the animation treats it as a case of its own.
    if (!optionalNumber(item, "duration", &movement.duration) || !optionalBool(item, "loop", &movement.loop) ||
        !optionalNumber(item, "transition", &movement.transition) || movement.duration < 0) {
        *error = "movement '" + movement.name + "' has a bad field";
        return false;
    }
    // Names must be unique because findMovement() returns the first match, so a second one could
    // never be played.
    for (const MovementData& other : *movements)
        if (other.name == movement.name) {
            *error = "movement '" + movement.name + "' appears twice";
            return false;
        }
    movements->push_back(movement);
    return true;
}

bool fill(Armature* armature, const std::string& text, std::string* error) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError()) {
        *error = std::string("not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError());
        return false;
    }
    if (!doc.IsObject()) {
        *error = "the top level is not an object";
        return false;
    }
    std::string name;
    if (!optionalText(doc, "name", &name)) {
        *error = "'name' is not a string";
        return false;
    }
    armature->setName(name);
    bool ok = true;
    // Both lists point into `doc`, which has to outlive the loops below.
    const Json* bones = optionalList(doc, "bones", &ok);
    const Json* movementList = optionalList(doc, "movements", &ok);
    if (!ok) {
        *error = "'bones' or 'movements' is not a list";
        return false;
    }
    if (bones)
        for (const Json& item : bones->GetArray())
            if (!readBone(armature, item, error)) return false;
    std::vector<MovementData> movements;
    if (movementList)
        for (const Json& item : movementList->GetArray())
            if (!readMovement(item, &movements, error)) return false;
    // Handed over in one go after every entry has passed, and also when the list is absent,
    // leaving no movements.
    armature->setMovements(std::move(movements));
    return true;
}

}  // namespace

bool readArmatureFile(const std::string& path, std::string* text) {
    std::string fullPath;
    return skeleton::readResourceFile(path, "armature", text, &fullPath);
}

bool fillArmature(Armature* armature, const std::string& text, const std::string& what) {
    std::string error;
    if (fill(armature, text, &error)) return true;
    log("armature: malformed %s (%s)", what.c_str(), error.c_str());
    return false;
}

}  // namespace armature
}  // namespace engine
