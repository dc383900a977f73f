// The shipped resources with a test's own clothes table in place of theirs:
// every folder but config/ linked, config/ copied, "config/clothe.csv"
// written from the header and the given rows, and the file and picture
// lookups pointed at the new root. Screen fixtures over a small catalogue use it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/FileUtils.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/TextureCache.h"

namespace testsupport {

inline constexpr const char* kClothesTableHeader =
    "id,name,introduction,sort,sub_sort,rarity,approach_way,activity_kind,gold,diamond,coin,suit_id,store_limit,"
    "sellGold,sellGem,chaper_limit,paths,icon_path,collision_id,collision_sort,pure,sweet,sexy,grace,gorgeous,smart,"
    "warm,cool,total\n";

// `folder` is a fresh folder of the test; the rows end in newlines.
inline void useClothesTable(const std::string& folder, const std::string& rows) {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(TESSO_SOURCE_DIR) / "Resources";
    const std::string root = folder + "resources/";
    fs::create_directories(root);
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "config") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    fs::copy(shipped / "config", root + "config", fs::copy_options::recursive);
    std::ofstream table(root + "config/clothe.csv", std::ios::trunc);
    table << kClothesTableHeader << rows;
    table.close();
    engine::FileUtils::getInstance()->setResourceRoot(root);
    engine::graphicsfiles::setResourceRoot(root);
    engine::TextureCache::destroyInstance();
}

}  // namespace testsupport
