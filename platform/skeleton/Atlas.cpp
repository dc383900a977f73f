/*
 * Turns atlas text into pages and regions, then loads the page pictures. createFromText runs an
 * AtlasReader straight into the new atlas's own lists and drops the whole atlas at the first
 * error. The reader goes line by line: a header opens a section, the keys after it fill the newest
 * page or region, and the section is checked once the next header or the end of the text arrives.
 * Textures load only after all the text has been accepted.
 */
#include "platform/skeleton/Atlas.h"

#include <sstream>
#include <utility>

#include "platform/core/Log.h"
#include "platform/graphics/TextureCache.h"
#include "platform/skeleton/TextFields.h"

namespace engine {
namespace skeleton {
namespace {

const std::pair<const char*, PixelFormat> kFormats[] = {
    {"RGBA8888", PixelFormat::RGBA8888}, {"RGB888", PixelFormat::RGB888},     {"RGB565", PixelFormat::RGB565},
    {"RGBA4444", PixelFormat::RGBA4444}, {"RGB5A1", PixelFormat::RGB5A1},     {"A8", PixelFormat::A8},
    {"I8", PixelFormat::I8},             {"AI88", PixelFormat::AI88},
};
const std::pair<const char*, AtlasFilter> kFilters[] = {
    {"nearest", AtlasFilter::Nearest},
    {"linear", AtlasFilter::Linear},
    {"mipmap", AtlasFilter::MipMap},
    {"mipmap-nearest-nearest", AtlasFilter::MipMapNearestNearest},
    {"mipmap-linear-nearest", AtlasFilter::MipMapLinearNearest},
    {"mipmap-nearest-linear", AtlasFilter::MipMapNearestLinear},
    {"mipmap-linear-linear", AtlasFilter::MipMapLinearLinear},
};
const std::pair<const char*, AtlasWrap> kWraps[] = {
    {"clamp", AtlasWrap::ClampToEdge}, {"repeat", AtlasWrap::Repeat}, {"mirror", AtlasWrap::MirroredRepeat}};

// Scans the table for an exact match, case included, and writes *out only when it finds one; an
// unknown word leaves the caller's field as it was.
template <class T, size_t N>
bool lookup(const std::pair<const char*, T> (&table)[N], const std::string& word, T* out) {
    for (const auto& entry : table)
        if (word == entry.first) {
            *out = entry.second;
            return true;
        }
    return false;
}

// Wants exactly `count` words, so a missing and an extra number fail alike. On failure the leading
// elements of `out` may already be written; the callers parse into a local array and copy it only
// on success.
bool parseInts(const std::vector<std::string>& words, size_t count, int* out) {
    if (words.size() != count) return false;
    for (size_t i = 0; i < count; ++i)
        if (!parseInt(words[i], &out[i])) return false;
    return true;
}

// Reads one file; every failure names the line.
class AtlasReader {
public:
    // Borrows both lists. Their elements sit behind unique_ptr, so the raw _page, _region and
    // AtlasRegion::page pointers stay valid while the lists grow.
    AtlasReader(std::vector<std::unique_ptr<AtlasPage>>* pages, std::vector<std::unique_ptr<AtlasRegion>>* regions)
        : _pages(pages), _regions(regions) {}

    bool read(const std::string& text, std::string* error) {
        std::istringstream in(text);
        std::string raw;
        while (std::getline(in, raw)) {
            ++_line;
            const std::string line = trim(raw);
            if (line.empty() || line[0] == '#') continue;
            if (!readLine(line, error)) return false;
        }
        // No header follows the last section, so it has to be checked here; otherwise a final
        // region would skip its checks and keep zero texture bounds.
        if (!finishSection(error)) return false;
        if (_pages->empty()) return fail("no page", error);
        return true;
    }

private:
    bool fail(const std::string& what, std::string* error) {
        *error = "line " + std::to_string(_line) + ": " + what;
        return false;
    }

    // Expects a trimmed, non-empty line, as front() and back() need one. A lone "[" fails the
    // closing test, so the substr below has at least two characters to work on.
    bool readLine(const std::string& line, std::string* error) {
        if (line.front() == '[') {
            if (line.back() != ']') return fail("unclosed section", error);
            // Must run before the state changes below: it checks the old _region or _page against
            // the _saw flags that a new section resets.
            if (!finishSection(error)) return false;
            // For "[page my hero.png]" the kind is "page" and the name is everything after the
            // first blank, "my hero.png", inner spaces included.
            const std::string inner = trim(line.substr(1, line.size() - 2));
            const size_t space = inner.find_first_of(" \t");
            const std::string kind = inner.substr(0, space);
            const std::string name = space == std::string::npos ? "" : trim(inner.substr(space));
            if (name.empty()) return fail("section without a name", error);
            if (kind == "page") {
                _pages->push_back(std::make_unique<AtlasPage>());
                _pages->back()->name = name;
                _page = _pages->back().get();
                _region = nullptr;
                _sawSize = false;
            } else if (kind == "region") {
                if (!_page) return fail("region before any page", error);
                _regions->push_back(std::make_unique<AtlasRegion>());
                _region = _regions->back().get();
                _region->name = name;
                _region->page = _page;
                _sawBounds = _sawOriginal = false;
            } else {
                return fail("unknown section '" + kind + "'", error);
            }
            return true;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos) return fail("expected 'key = value'", error);
        const std::string key = trim(line.substr(0, eq));
        const std::vector<std::string> words = splitWords(line.substr(eq + 1));
        // The region is asked first because _page stays set inside a region, ready for the next
        // one. Page keys must therefore come before the page's first region.
        if (_region) return readRegionKey(key, words, error);
        if (_page) return readPageKey(key, words, error);
        return fail("key outside a section", error);
    }

    bool readPageKey(const std::string& key, const std::vector<std::string>& words, std::string* error) {
        AtlasPage& page = *_page;
        if (key == "size") {
            int size[2];
            if (!parseInts(words, 2, size) || size[0] <= 0 || size[1] <= 0) return fail("bad size", error);
            page.width = size[0];
            page.height = size[1];
            _sawSize = true;
        } else if (key == "format") {
            if (words.size() != 1 || !lookup(kFormats, words[0], &page.format)) return fail("bad format", error);
        } else if (key == "filter") {
            if (words.size() != 2 || !lookup(kFilters, words[0], &page.minFilter) ||
                !lookup(kFilters, words[1], &page.magFilter))
                return fail("bad filter", error);
        } else if (key == "wrap") {
            if (words.size() != 2 || !lookup(kWraps, words[0], &page.uWrap) || !lookup(kWraps, words[1], &page.vWrap))
                return fail("bad wrap", error);
        } else {
            return fail("unknown page key '" + key + "'", error);
        }
        return true;
    }

    bool readRegionKey(const std::string& key, const std::vector<std::string>& words, std::string* error) {
        AtlasRegion& region = *_region;
        int values[4];
        if (key == "bounds") {
            // The order is x, y, width, height, and zero is allowed. Whether it fits the page is
            // left to finishSection, since `rotated` may come on a later line.
            if (!parseInts(words, 4, values) || values[0] < 0 || values[1] < 0 || values[2] < 0 || values[3] < 0)
                return fail("bad bounds", error);
            region.x = values[0];
            region.y = values[1];
            region.width = values[2];
            region.height = values[3];
            _sawBounds = true;
        } else if (key == "offset") {
            if (!parseInts(words, 2, values)) return fail("bad offset", error);
            region.offsetX = static_cast<float>(values[0]);
            region.offsetY = static_cast<float>(values[1]);
        } else if (key == "original") {
            if (!parseInts(words, 2, values) || values[0] < 0 || values[1] < 0) return fail("bad original size", error);
            region.originalWidth = values[0];
            region.originalHeight = values[1];
            _sawOriginal = true;
        } else if (key == "rotated") {
            if (words.size() != 1 || !parseBool(words[0], &region.rotate)) return fail("bad rotated flag", error);
        } else {
            return fail("unknown region key '" + key + "'", error);
        }
        return true;
    }

    // Checks the section just ended and fills what follows from it.
    bool finishSection(std::string* error) {
        // A page's size is checked at the header that ends its section, so an open region has a
        // page of nonzero width and height to divide by.
        if (_region) {
            AtlasRegion& r = *_region;
            if (!_sawBounds) return fail("region '" + r.name + "' has no bounds", error);
            // A rotated region occupies its size turned on the page.
            const long spanX = r.rotate ? r.height : r.width, spanY = r.rotate ? r.width : r.height;
            // A 100x40 region at (10, 20) marked rotated covers 40x100, so on a 200x200 page it
            // ends at (50, 120) and gets u 0.05, v 0.1, u2 0.25, v2 0.6.
            if (r.x + spanX > r.page->width || r.y + spanY > r.page->height)
                return fail("region '" + r.name + "' lies outside its page", error);
            if (!_sawOriginal) {
                r.originalWidth = r.width;
                r.originalHeight = r.height;
            }
            const float w = static_cast<float>(r.page->width), h = static_cast<float>(r.page->height);
            r.u = r.x / w;
            r.v = r.y / h;
            r.u2 = (r.x + spanX) / w;
            r.v2 = (r.y + spanY) / h;
            _region = nullptr;
        } else if (_page && !_sawSize) {
            return fail("page '" + _page->name + "' has no size", error);
        }
        return true;
    }

    std::vector<std::unique_ptr<AtlasPage>>* _pages;
    std::vector<std::unique_ptr<AtlasRegion>>* _regions;
    AtlasPage* _page = nullptr;
    AtlasRegion* _region = nullptr;
    bool _sawSize = false, _sawBounds = false, _sawOriginal = false;
    int _line = 0;
};

}  // namespace

std::unique_ptr<Atlas> Atlas::createFromFile(const std::string& path) {
    std::string text, fullPath;
    if (!readResourceFile(path, "atlas", &text, &fullPath)) return nullptr;
    // The folder comes from the full path that was read, while log lines name the path the caller
    // gave.
    return createFromText(text, folderOf(fullPath), path, true);
}

// `what` is used only in log lines. `dir` is joined to the page name as it stands, so a non-empty
// one must end with its separator.
std::unique_ptr<Atlas> Atlas::createFromText(const std::string& text, const std::string& dir,
                                             const std::string& what, bool loadTextures) {
    std::unique_ptr<Atlas> atlas(new Atlas());
    AtlasReader reader(&atlas->_pages, &atlas->_regions);
    std::string error;
    if (!reader.read(text, &error)) {
        log("atlas: malformed %s (%s)", what.c_str(), error.c_str());
        return nullptr;
    }
    if (!loadTextures) return atlas;
    for (auto& page : atlas->_pages) {
        Texture2D* texture = TextureCache::getInstance()->addImage(dir + page->name);
        if (!texture) {
            log("atlas: %s: page picture %s did not load; its attachments draw as boxes", what.c_str(),
                page->name.c_str());
            continue;
        }
        // Only the magnification filter is acted on here; the minification filter, wrap and format
        // are just kept on the page.
        if (page->magFilter == AtlasFilter::Nearest) texture->setAliasTexParameters();
        page->texture.reset(texture);
    }
    return atlas;
}

// Linear search; with duplicate names the first region in the file wins. The atlas owns the
// result, and null means no such name.
AtlasRegion* Atlas::findRegion(const std::string& name) const {
    for (const auto& region : _regions)
        if (region->name == name) return region.get();
    return nullptr;
}

// The page sits behind a unique_ptr, so the returned pointer holds for the atlas's lifetime even
// as more pages are adopted.
AtlasPage* Atlas::adoptPage(std::unique_ptr<AtlasPage> page) {
    _adopted.push_back(std::move(page));
    return _adopted.back().get();
}

}  // namespace skeleton
}  // namespace engine
