// A texture atlas: the pages (pictures) a skeleton's attachments are cut from
// and the named regions on them. Read from an atlas file (format in
// README.md beside this file); each page's picture is loaded through the
// texture cache from the atlas file's folder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/RefVector.h"
#include "platform/graphics/Texture2D.h"

namespace engine {
namespace skeleton {

enum class AtlasFilter { Nearest, Linear, MipMap, MipMapNearestNearest, MipMapLinearNearest, MipMapNearestLinear,
                         MipMapLinearLinear };
enum class AtlasWrap { ClampToEdge, Repeat, MirroredRepeat };

struct AtlasPage {
    std::string name;  // the picture's file name, relative to the atlas file
    PixelFormat format = PixelFormat::RGBA8888;
    AtlasFilter minFilter = AtlasFilter::Linear, magFilter = AtlasFilter::Linear;
    AtlasWrap uWrap = AtlasWrap::ClampToEdge, vWrap = AtlasWrap::ClampToEdge;
    RefPtr<Texture2D> texture;  // null when the picture did not load
    int width = 0, height = 0;  // in pixels, as the file declares them
};

struct AtlasRegion {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // pixels on the page, origin top-left; size as shown
    // Bounds on the page, normalised (v down): left, top, right, bottom.
    float u = 0, v = 0, u2 = 0, v2 = 0;
    // Trimmed picture's placement inside the untrimmed one (pixels from the
    // bottom-left) and the untrimmed size.
    float offsetX = 0, offsetY = 0;
    int originalWidth = 0, originalHeight = 0;
    bool rotate = false;  // stored turned 90 degrees clockwise
    AtlasPage* page = nullptr;
};

class Atlas {
public:
    // Reads the atlas file; null (with a log line) when it is missing or
    // malformed. Pictures that do not load leave their page without a texture.
    static std::unique_ptr<Atlas> createFromFile(const std::string& path);
    // The same from text held in memory; pictures are looked up in `dir`.
    static std::unique_ptr<Atlas> createFromText(const std::string& text, const std::string& dir,
                                                 const std::string& what, bool loadTextures = true);

    const std::vector<std::unique_ptr<AtlasPage>>& getPages() const { return _pages; }
    const std::vector<std::unique_ptr<AtlasRegion>>& getRegions() const { return _regions; }
    AtlasRegion* findRegion(const std::string& name) const;
    // A page made by the caller; the atlas owns it (its page list is unchanged).
    AtlasPage* adoptPage(std::unique_ptr<AtlasPage> page);

private:
    std::vector<std::unique_ptr<AtlasPage>> _pages;
    std::vector<std::unique_ptr<AtlasRegion>> _regions;
    std::vector<std::unique_ptr<AtlasPage>> _adopted;
};

}  // namespace skeleton
}  // namespace engine
