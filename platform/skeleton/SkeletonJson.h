// Reads a skeleton file (the JSON format described in README.md beside this
// file) into skeleton data, taking attachment pictures from an atlas.
#pragma once

#include <memory>
#include <string>

#include "platform/skeleton/SkeletonData.h"

namespace engine {
namespace skeleton {

class Atlas;

class SkeletonJson {
public:
    // `scale` multiplies every length (bone positions, attachment sizes,
    // vertices). The atlas may be null: attachments then have no texture.
    // Null (with one log line) when the file is missing or malformed; an
    // attachment whose region the atlas lacks is logged and drawn as a box.
    static std::unique_ptr<SkeletonData> readFile(const std::string& path, const Atlas* atlas, float scale = 1.0f);
    static std::unique_ptr<SkeletonData> readText(const std::string& text, const Atlas* atlas, float scale,
                                                  const std::string& what);
};

}  // namespace skeleton
}  // namespace engine
