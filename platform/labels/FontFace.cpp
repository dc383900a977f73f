/*
 * Opens scalable fonts through FreeType and caches rendered glyphs as 8-bit coverage. glyph()
 * clamps the size, looks in the cache and calls rasterise() only on a miss. The face has one
 * current size and one glyph slot for all requests, so rasterise() sets the size each time and
 * copies the pixels out before the next load overwrites them.
 */
#include "platform/labels/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace engine {

std::unique_ptr<FontFace> FontFace::open(FT_LibraryRec_* library, const std::string& path) {
    if (!library) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0 || !face) return nullptr;
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    return std::unique_ptr<FontFace>(new FontFace(face, path));
}

// Must run while the FreeType library still exists.
FontFace::~FontFace() { FT_Done_Face(_face); }

bool FontFace::hasGlyph(char32_t codePoint) const { return FT_Get_Char_Index(_face, codePoint) != 0; }

const GlyphBitmap& FontFace::glyph(char32_t codePoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // Size in the upper 32 bits, character in the lower: size 24 and U+4E2D give hex 1800004E2D.
    const uint64_t key = static_cast<uint64_t>(pixelSize) << 32 | codePoint;
    auto found = _glyphs.find(key);
    if (found != _glyphs.end()) return found->second;
    // Failed glyphs are stored too, as empty bitmaps, so they are not tried again.
    return _glyphs.emplace(key, rasterise(codePoint, pixelSize)).first->second;
}

GlyphBitmap FontFace::rasterise(char32_t codePoint, int pixelSize) {
    ++_rasterised;
    GlyphBitmap out;
    const FT_UInt index = FT_Get_Char_Index(_face, codePoint);
    if (index == 0 || FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return out;
    // Outlines only: embedded bitmaps of some CJK fonts are one bit deep.
    if (FT_Load_Glyph(_face, index, FT_LOAD_NO_BITMAP) != 0) return out;
    if (FT_Render_Glyph(_face->glyph, FT_RENDER_MODE_NORMAL) != 0) return out;
    const FT_Bitmap& bitmap = _face->glyph->bitmap;
    // Blank glyphs such as a space also end here, with a default GlyphBitmap.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < 0 || bitmap.width == 0 || bitmap.rows == 0)
        return out;
    auto coverage = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(bitmap.width) * bitmap.rows);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // Source rows are pitch bytes apart, the copy's are packed: with width 10 and pitch 12,
        // row 2 goes from offset 24 to offset 20.
        const unsigned char* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(src, src + bitmap.width, coverage->begin() + static_cast<ptrdiff_t>(row) * bitmap.width);
    }
    out.coverage = std::move(coverage);
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = _face->glyph->bitmap_left;
    out.top = _face->glyph->bitmap_top;
    return out;
}

}  // namespace engine
