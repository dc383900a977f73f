/*
 * Keeps one lazily created FontLibrary that maps full paths to opened faces and picks the face a
 * text draws with. faceFor and fallback both go through faceAt, whose map also remembers failures,
 * so a bad path costs one attempt. The pointers handed out are owned by that map and stay valid
 * until destroyInstance.
 */
#include "platform/labels/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>

#include "platform/core/Log.h"

namespace engine {
namespace {

std::unique_ptr<FontLibrary>& slot() {
    static std::unique_ptr<FontLibrary> instance;
    return instance;
}

}  // namespace

FontLibrary* FontLibrary::getInstance() {
    // The constructor is private, which rules out std::make_unique here.
    if (!slot()) slot().reset(new FontLibrary());
    return slot().get();
}

void FontLibrary::destroyInstance() { slot().reset(); }

FontLibrary::FontLibrary() : _fallbackCandidates(defaultFallbackCandidates()) {
    if (FT_Init_FreeType(&_library) != 0) {
        _library = nullptr;
        log("Fonts: FreeType does not start; texts draw as boxes");
    }
}

FontLibrary::~FontLibrary() {
    // Members are destroyed only after this body, so without the explicit clear the faces would
    // outlive FT_Done_FreeType.
    _faces.clear();  // faces before the library that owns them
    if (_library) FT_Done_FreeType(_library);
}

std::vector<std::string> FontLibrary::defaultFallbackCandidates() {
    std::vector<std::string> paths;
    if (const char* env = std::getenv("TESSO_FALLBACK_FONT"); env && *env) paths.emplace_back(env);
    // Debian's fonts-wqy-microhei first (scripts/setup installs it), then
    // other packaged fonts that cover Chinese.
    paths.insert(paths.end(), {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                               "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
                               "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                               "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"});
    return paths;
}

// Faces already opened stay in the map, so earlier pointers remain valid; only the choice of
// fallback is made again.
void FontLibrary::setFallbackCandidates(std::vector<std::string> paths) {
    _fallbackCandidates = std::move(paths);
    _fallbackResolved = false;
    _fallback = nullptr;
}

FontFace* FontLibrary::faceAt(const std::string& path) {
    auto found = _faces.find(path);
    if (found != _faces.end()) return found->second.get();
    std::unique_ptr<FontFace> face = FontFace::open(_library, path);
    FontFace* opened = face.get();
    _faces.emplace(path, std::move(face));
    return opened;
}

FontFace* FontLibrary::fallback() {
    if (_fallbackResolved) return _fallback;
    // Set before the search, so a search that finds nothing is remembered too and its message is
    // logged once.
    _fallbackResolved = true;
    for (const std::string& path : _fallbackCandidates) {
        if ((_fallback = faceAt(path))) {
            log("Fonts: fallback font %s", path.c_str());
            return _fallback;
        }
    }
    log("Fonts: no fallback font (install fonts-wqy-microhei or set TESSO_FALLBACK_FONT); texts without their "
        "font draw as boxes");
    return nullptr;
}

FontFace* FontLibrary::faceFor(const std::string& fontPath) {
    if (!fontPath.empty()) {
        // Read before faceAt, which adds the entry; afterwards the path would always look tried
        // and the message would never appear.
        const bool tried = _faces.count(fontPath) != 0;
        if (FontFace* face = faceAt(fontPath)) return face;
        if (!tried) log("Fonts: %s is not a font FreeType reads; using the fallback", fontPath.c_str());
    }
    return fallback();
}

}  // namespace engine
