// The stage outfits of RoleClothingManager: one property-list file, rewritten
// whole on every save.
#include <string>

#include "DressUp/RoleClothingManager.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"

namespace {

std::string outfitFilePath() { return engine::FileUtils::getInstance()->getWritablePath() + CLOTH_DATA_PLIST; }

// The file's outfits for a save. A file that is there but cannot be read is
// renamed aside first, so the save that follows cannot overwrite the other
// stages' outfits it may still hold.
engine::ValueMap readOutfitsForSave(const std::string& path) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    engine::PlistReadStatus status = engine::PlistReadStatus::Ok;
    engine::ValueMap outfits = files->getValueMapFromFile(path, &status);
    // A missing file is no damage: the first save has nothing to set aside.
    if (status == engine::PlistReadStatus::Ok || status == engine::PlistReadStatus::Missing) return outfits;
    std::string aside;
    // Takes the first free number, so copies set aside earlier survive: with ".damaged-1" and
    // ".damaged-2" present, this one becomes ".damaged-3".
    for (int n = 1;; ++n) {
        aside = path + ".damaged-" + std::to_string(n);
        if (!files->isFileExist(aside) && !files->isDirectoryExist(aside)) break;
    }
    engine::log("RoleClothingManager: outfit file %s is %s; kept as %s, starting a new file", path.c_str(),
                engine::plistReadStatusName(status), aside.c_str());
    if (!files->renameFile(path, aside))
        engine::log("RoleClothingManager: could not set %s aside; its outfits are replaced", path.c_str());
    return engine::ValueMap();
}

}  // namespace

void RoleClothingManager::saveLastClothInSubChapter(int stageId) {
    const std::string path = outfitFilePath();
    engine::ValueVector worn;
    // The map iterates by kind, which gives the list its order. The kind itself is not stored,
    // only the id.
    for (const auto& [kind, id] : _record)
        if (id != 0) worn.emplace_back(id);
    engine::ValueMap outfits = readOutfitsForSave(path);
    // Replaces this stage's list and carries the others over, which is why the file is read before
    // it is written. An empty record stores an empty list over the stage's earlier outfit.
    outfits[std::to_string(stageId)] = engine::Value(std::move(worn));
    if (!engine::FileUtils::getInstance()->writeValueMapToFile(outfits, path))
        engine::log("RoleClothingManager: could not save the outfit of stage %d to %s", stageId, path.c_str());
}

std::vector<int> RoleClothingManager::getLastClothInSubChapter(int stageId) {
    std::vector<int> ids;
    const std::string path = outfitFilePath();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(path)) return ids;
    // Reading passes no status and never renames: an unreadable file is set aside only by the next
    // save.
    const engine::ValueMap outfits = files->getValueMapFromFile(path, nullptr);
    const auto it = outfits.find(std::to_string(stageId));
    if (it == outfits.end()) return ids;
    if (it->second.getType() != engine::Value::Type::Vector) {
        engine::log("RoleClothingManager: the outfit of stage %d in %s is not a list; ignored", stageId, path.c_str());
        return ids;
    }
    // Ids the clothes table lacks drop out and the rest keep their order, so the result can be
    // shorter than the list that was saved.
    for (const engine::Value& item : it->second.asValueVector()) {
        const int id = item.asInt();
        if (isKnownPropId(id, "the outfit file")) ids.push_back(id);
    }
    return ids;
}

// Shares the file and the code path of the numbered stages, so stage id 100 is reserved: an outfit
// saved under it would replace the latest story outfit.
void RoleClothingManager::saveLatestClothThoughSubChapter() { saveLastClothInSubChapter(LATEST_CLOTH_STAGE_KEY); }

std::vector<int> RoleClothingManager::getLatestClothThoughSubChapter() {
    return getLastClothInSubChapter(LATEST_CLOTH_STAGE_KEY);
}
