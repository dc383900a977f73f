/*
 * Computes text sizes from character codes and the font size alone; measure must break lines as
 * the drawing's layoutLines does, or texts would leave their boxes.
 */
#include "platform/labels/TextMetrics.h"

#include <algorithm>

#include "platform/core/Utf8.h"

namespace engine {
namespace textmetrics {

float advance(char32_t codePoint, float fontSize) {
    if (codePoint == U'\n') return 0;
    return codePoint < 0x80 ? fontSize * 0.5f : fontSize;
}

float lineHeight(float fontSize) { return fontSize * 1.2f; }

Size measure(const std::string& text, float fontSize, float maxWidth) {
    if (text.empty()) return Size(maxWidth > 0 ? maxWidth : 0, 0);
    float widest = 0, line = 0;
    int lines = 1;
    for (char32_t cp : utf8::decode(text)) {
        if (cp == U'\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        const float a = advance(cp, fontSize);
        // The line > 0 test lets a character wider than maxWidth stay on its own line. At size 20
        // and width 50, three CJK characters take two lines.
        if (maxWidth > 0 && line > 0 && line + a > maxWidth) {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
        }
        line += a;
    }
    widest = std::max(widest, line);
    return Size(maxWidth > 0 ? maxWidth : widest, lines * lineHeight(fontSize));
}

}  // namespace textmetrics
}  // namespace engine
