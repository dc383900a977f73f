// Headless text drawing: with no font rasteriser, each visible character is
// drawn as a filled block of its advance (laid out as TextMetrics measures),
// in the text colour. Captures and runner shots then show where texts are and
// how long they are. Labels, text widgets and button titles draw with it.
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "platform/labels/Label.h"

namespace engine {

class Renderer;

namespace textdraw {

struct Style {
    float fontSize = 12;
    float maxWidth = 0;  // wrap width; 0 for none
    TextHAlignment h = TextHAlignment::LEFT;
    TextVAlignment v = TextVAlignment::TOP;
    Color4B color = Color4B::WHITE;
};

// Draws the text inside `area` (node space) aligned as the style says.
void drawText(Renderer* renderer, const AffineTransform& transform, const std::string& text, const Style& style,
              const Rect& area, float globalZ);

}  // namespace textdraw
}  // namespace engine
