#include "platform/labels/TextDraw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Utf8.h"
#include "platform/graphics/Renderer.h"
#include "platform/labels/FontFace.h"
#include "platform/labels/TextMetrics.h"

namespace engine {
namespace textdraw {
namespace {

struct Glyph {
    char32_t cp;
    float x, width;
};
using Line = std::vector<Glyph>;

// The same line breaking as textmetrics::measure.
std::vector<Line> layoutLines(const std::string& text, float fontSize, float maxWidth) {
    std::vector<Line> lines(1);
    float x = 0;
    for (char32_t cp : utf8::decode(text)) {
        if (cp == U'\n') {
            lines.emplace_back();
            x = 0;
            continue;
        }
        const float a = textmetrics::advance(cp, fontSize);
        if (maxWidth > 0 && x > 0 && x + a > maxWidth) {
            lines.emplace_back();
            x = 0;
        }
        lines.back().push_back({cp, x, a});
        x += a;
    }
    return lines;
}

// Where a character may put ink: its advance wide, from 0.2 font sizes below
// the baseline to one font size above it (the line is 1.2 sizes high).
constexpr float kBelowBaseline = 0.2f, kAboveBaseline = 1.0f;

FontFace* faceFor(const Style& style, char32_t cp) {
    if (style.font && style.font->hasGlyph(cp)) return style.font;
    if (style.fallback && style.fallback->hasGlyph(cp)) return style.fallback;
    return nullptr;
}

// The glyph's ink (rasterised at `pixelSize`, one bitmap pixel being
// `unit` node units) inside the box, centred across and scaled about the
// baseline only as far as it must to stay inside.
Rect placeInk(const GlyphBitmap& g, float unit, float boxX, float boxWidth, float baseline, float fontSize) {
    const float width = g.width * unit, height = g.height * unit;
    const float above = g.top * unit, below = height - above;
    float scale = 1;
    if (width > boxWidth) scale = boxWidth / width;
    if (above > kAboveBaseline * fontSize) scale = std::min(scale, kAboveBaseline * fontSize / above);
    if (below > kBelowBaseline * fontSize) scale = std::min(scale, kBelowBaseline * fontSize / below);
    return Rect(boxX + (boxWidth - width * scale) * 0.5f, baseline - below * scale, width * scale, height * scale);
}

}  // namespace

void drawText(Renderer* renderer, const AffineTransform& transform, const std::string& text, const Style& style,
              const Rect& area, float globalZ) {
    if (!renderer || !renderer->hasTarget() || text.empty() || style.color.a == 0 || style.fontSize <= 0) return;
    const std::vector<Line> lines = layoutLines(text, style.fontSize, style.maxWidth);
    const float lineHeight = textmetrics::lineHeight(style.fontSize);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Glyphs are rasterised at the size they show, in whole pixels, so a
    // capture at any frame size reads and the cache sees few sizes.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(style.fontSize * renderer->getPixelScale(transform))),
                                     1, FontFace::kMaxPixelSize);
    const float unit = style.fontSize / static_cast<float>(pixelSize);
    float top = area.origin.y + area.size.height;  // TOP
    if (style.v == TextVAlignment::CENTER) top -= (area.size.height - blockHeight) * 0.5f;
    else if (style.v == TextVAlignment::BOTTOM) top = area.origin.y + blockHeight;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const float width = line.empty() ? 0 : line.back().x + line.back().width;
        float left = area.origin.x;
        if (style.h == TextHAlignment::CENTER) left += (area.size.width - width) * 0.5f;
        else if (style.h == TextHAlignment::RIGHT) left += area.size.width - width;
        const float baseline = top - lineHeight * static_cast<float>(i + 1) + style.fontSize * kBelowBaseline;
        for (const Glyph& g : line) {
            if (g.cp == U' ' || g.cp == U'\t' || g.cp == 0x3000) continue;
            const float boxX = left + g.x;
            FontFace* face = faceFor(style, g.cp);
            if (!face) {
                const Rect block(boxX + g.width * 0.1f, baseline, g.width * 0.8f, style.fontSize * 0.8f);
                renderer->fillRect(transform, block, style.color, globalZ);
                continue;
            }
            const GlyphBitmap& bitmap = face->glyph(g.cp, pixelSize);
            if (!bitmap.hasInk()) continue;
            renderer->drawCoverage(transform, {bitmap.coverage, bitmap.width, bitmap.height},
                                   placeInk(bitmap, unit, boxX, g.width, baseline, style.fontSize), style.color,
                                   globalZ);
        }
    }
}

}  // namespace textdraw
}  // namespace engine
