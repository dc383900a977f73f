#include "platform/labels/TextDraw.h"

#include <vector>

#include "platform/graphics/Renderer.h"
#include "platform/labels/TextMetrics.h"
#include "platform/core/Utf8.h"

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

}  // namespace

void drawText(Renderer* renderer, const AffineTransform& transform, const std::string& text, const Style& style,
              const Rect& area, float globalZ) {
    if (!renderer || text.empty() || style.color.a == 0) return;
    const std::vector<Line> lines = layoutLines(text, style.fontSize, style.maxWidth);
    const float lineHeight = textmetrics::lineHeight(style.fontSize);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float top = area.origin.y + area.size.height;  // TOP
    if (style.v == TextVAlignment::CENTER) top -= (area.size.height - blockHeight) * 0.5f;
    else if (style.v == TextVAlignment::BOTTOM) top = area.origin.y + blockHeight;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const float width = line.empty() ? 0 : line.back().x + line.back().width;
        float left = area.origin.x;
        if (style.h == TextHAlignment::CENTER) left += (area.size.width - width) * 0.5f;
        else if (style.h == TextHAlignment::RIGHT) left += area.size.width - width;
        const float baseline = top - lineHeight * static_cast<float>(i + 1) + style.fontSize * 0.2f;
        for (const Glyph& g : line) {
            if (g.cp == U' ' || g.cp == U'\t' || g.cp == 0x3000) continue;
            renderer->fillRect(transform,
                               Rect(left + g.x + g.width * 0.1f, baseline, g.width * 0.8f, style.fontSize * 0.8f),
                               style.color, globalZ);
        }
    }
}

}  // namespace textdraw
}  // namespace engine
