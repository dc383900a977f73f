// One TrueType font file opened with FreeType, with the glyphs it has drawn
// cached by pixel size, so a frame that redraws the same texts rasterises
// nothing again. FontLibrary opens them; the labels' text drawing asks them
// for glyphs. Engine thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

// A rendered glyph: 8-bit coverage, row 0 at the top, placed from the pen on
// the baseline (`left` pixels right, `top` pixels up to the first row).
// Shared, so queued draws keep it alive whatever happens to the cache.
struct GlyphBitmap {
    std::shared_ptr<const std::vector<uint8_t>> coverage;
    int width = 0, height = 0;
    int left = 0, top = 0;

    bool hasInk() const { return coverage && width > 0 && height > 0; }
};

class FontFace {
public:
    // Null when FreeType cannot read the file as a font.
    static std::unique_ptr<FontFace> open(FT_LibraryRec_* library, const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& getPath() const { return _path; }
    bool hasGlyph(char32_t codePoint) const;
    // The glyph at `pixelSize` pixels per em (clamped to 1..kMaxPixelSize);
    // rasterised on the first request only. A glyph FreeType cannot render is
    // cached as one without ink.
    const GlyphBitmap& glyph(char32_t codePoint, int pixelSize);
    // Glyphs rasterised since the face was opened.
    size_t getRasterisedCount() const { return _rasterised; }

    static constexpr int kMaxPixelSize = 512;

private:
    FontFace(FT_FaceRec_* face, std::string path) : _face(face), _path(std::move(path)) {}
    GlyphBitmap rasterise(char32_t codePoint, int pixelSize);

    FT_FaceRec_* _face;
    std::string _path;
    std::unordered_map<uint64_t, GlyphBitmap> _glyphs;  // key: pixel size << 32 | code point
    size_t _rasterised = 0;
};

}  // namespace engine
