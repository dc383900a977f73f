// The fonts texts draw with: FreeType and the faces it has opened. A label
// looks its font file up through the search paths once; a label whose file
// is not there (or is no font), or that names a system font, draws with one
// fallback font that covers Chinese. The fallback is $TESSO_FALLBACK_FONT
// when set, else the first file of a fixed list that opens (scripts/setup
// installs the first); it is logged once. Without any font, texts draw as
// boxes.
// Engine thread only.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/labels/FontFace.h"

namespace engine {

class FontLibrary {
public:
    static FontLibrary* getInstance();
    // Closes every face (queued glyph draws keep their bitmaps); the next
    // getInstance starts again from the default fallback candidates.
    static void destroyInstance();

    // The face a text draws with: the font at `fontPath` (a full path, as the
    // search paths resolved the text's font file), else the fallback (also
    // for an empty path); null when neither opens.
    FontFace* faceFor(const std::string& fontPath);
    // The font for characters the text's own font lacks; null when none opens.
    FontFace* fallback();

    // Replaces the fallback candidates, tried in order (tests, ports).
    void setFallbackCandidates(std::vector<std::string> paths);
    static std::vector<std::string> defaultFallbackCandidates();

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

private:
    FontLibrary();
    // The open face of a full path, opening it once; null when it is not a font.
    FontFace* faceAt(const std::string& path);

    FT_LibraryRec_* _library = nullptr;
    std::map<std::string, std::unique_ptr<FontFace>> _faces;  // by full path; null: not a font
    std::vector<std::string> _fallbackCandidates;
    bool _fallbackResolved = false;
    FontFace* _fallback = nullptr;
};

}  // namespace engine
