// Text drawing for labels, text widgets and button titles. Characters are
// laid out exactly as TextMetrics measures them, each in its own box (its
// advance wide, the line's height); a glyph of the text's font (or of the
// fallback font, for characters the font lacks) is drawn into the box centred
// on the baseline, rasterised at the size it shows in pixels and scaled down
// only where it would overflow the box. Without a font that has the
// character, the box shows a filled block in the text colour instead, so a
// capture still shows where a text is and how long it is.
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "platform/labels/Label.h"

namespace engine {

class FontFace;
class Renderer;

namespace textdraw {

struct Style {
    float fontSize = 12;
    float maxWidth = 0;  // wrap width; 0 for none
    TextHAlignment h = TextHAlignment::LEFT;
    TextVAlignment v = TextVAlignment::TOP;
    Color4B color = Color4B::WHITE;
    FontFace* font = nullptr;      // the text's own font; null draws blocks
    FontFace* fallback = nullptr;  // for characters `font` lacks
};

// Draws the text inside `area` (node space) aligned as the style says.
void drawText(Renderer* renderer, const AffineTransform& transform, const std::string& text, const Style& style,
              const Rect& area, float globalZ);

}  // namespace textdraw
}  // namespace engine
