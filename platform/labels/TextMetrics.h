// The headless stand-in for font metrics: sizes of texts without a font
// rasteriser. ASCII characters advance half the font size, every other
// character the full size (CJK texts are square), and a line is 1.2 font
// sizes high. Labels, texts and button titles size themselves with it, so
// layouts and hit areas of texts are stable across machines.
#pragma once

#include <string>

#include "platform/core/Types.h"

namespace engine {
namespace textmetrics {

float advance(char32_t codePoint, float fontSize);
float lineHeight(float fontSize);
// Size of the text; with maxWidth > 0 lines wrap at that width (between
// characters, so CJK text wraps too) and the width is maxWidth.
Size measure(const std::string& text, float fontSize, float maxWidth = 0);

}  // namespace textmetrics
}  // namespace engine
