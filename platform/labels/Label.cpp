/*
 * Builds labels, keeps their content size in step with text, font size, dimensions and outline,
 * and hands the drawing to textdraw. Setters that affect the size end in updateContentSize, which
 * measures without a font; choosing a font therefore never changes the layout. The font file is
 * resolved to a path when it is set, while the face is asked for at each draw.
 */
#include "platform/labels/Label.h"

#include <set>

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/labels/FontLibrary.h"
#include "platform/labels/TextDraw.h"
#include "platform/labels/TextMetrics.h"
#include "platform/core/Utf8.h"

namespace engine {
namespace {

// The font file's full path, empty when the search paths do not hold it. One
// line per missing font name, not one per label: a screen makes dozens.
std::string findFont(const std::string& fontFile) {
    static std::set<std::string> reported;
    // An empty name is no missing font, so it returns without a log line.
    if (fontFile.empty()) return std::string();
    std::string path = FileUtils::getInstance()->fullPathForFilename(fontFile);
    if (path.empty() && reported.insert(fontFile).second)
        log("Label: font file '%s' not found in the search paths", fontFile.c_str());
    return path;
}

}  // namespace

Label* Label::create() { return createAutoreleased<Label>(); }

namespace {
// A label with its font size, box and alignment; the caller sets the font.
Label* createSized(float fontSize, const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = Label::create();
    if (!label) return nullptr;
    label->setFontSize(fontSize);
    label->setDimensions(dimensions.width, dimensions.height);
    label->setAlignment(hAlignment, vAlignment);
    return label;
}
}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = createSized(fontSize, dimensions, hAlignment, vAlignment);
    if (!label) return nullptr;
    // No size update is needed for the font; setString then measures with the size and dimensions
    // already in place.
    label->setFontFile(fontFile);
    label->setString(text);
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = createSized(fontSize, dimensions, hAlignment, vAlignment);
    if (!label) return nullptr;
    label->setSystemFontName(fontName);
    label->setString(text);
    return label;
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void Label::setString(const std::string& text) {
    _text = text;
    updateContentSize();
}

size_t Label::getStringLength() const { return utf8::length(_text); }

void Label::setFontFile(const std::string& fontFile) {
    _fontFile = fontFile;
    _fontPath = findFont(fontFile);
    _fontFound = !_fontPath.empty();
}

void Label::setFontSize(float size) {
    // Zero, negative and NaN sizes all end up as 0, since the comparison is false for each.
    _fontSize = size > 0 ? size : 0;
    updateContentSize();
}

void Label::setDimensions(float width, float height) {
    _dimensions = Size(width > 0 ? width : 0, height > 0 ? height : 0);
    updateContentSize();
}

void Label::enableOutline(const Color4B& color, int width) {
    _outlineColor = color;
    _outlineSize = width > 0 ? width : 0;
    updateContentSize();
}

void Label::disableOutline() {
    _outlineSize = 0;
    updateContentSize();
}

// The wrap width excludes the outline, which is added afterwards on both sides. "Hi" at size 20
// measures 20 × 24, and an outline of 2 makes the content 24 × 28. A set height replaces the
// measured one, even when the text is taller.
void Label::updateContentSize() {
    Size size = textmetrics::measure(_text, _fontSize, _dimensions.width);
    if (_dimensions.height > 0) size.height = _dimensions.height;
    size.width += 2.0f * _outlineSize;
    size.height += 2.0f * _outlineSize;
    setContentSize(size);
}

void Label::draw(Renderer* renderer, const AffineTransform& transform) {
    const Color3B tint = getDisplayedColor();
    textdraw::Style style;
    style.fontSize = _fontSize;
    style.maxWidth = _dimensions.width;
    style.h = _hAlignment;
    style.v = _vAlignment;
    // The node's displayed colour and opacity scale the text colour: a channel of 200 under a tint
    // of 128 gives 200 * 128 / 255 = 100. The products are computed as int, so they do not
    // overflow a byte before the division.
    style.color = Color4B(static_cast<uint8_t>(_textColor.r * tint.r / 255), static_cast<uint8_t>(_textColor.g * tint.g / 255),
                          static_cast<uint8_t>(_textColor.b * tint.b / 255),
                          static_cast<uint8_t>(_textColor.a * getDisplayedOpacity() / 255));
    FontLibrary* fonts = FontLibrary::getInstance();
    // Faces are fetched for each draw and not kept in the label, because destroyInstance would
    // leave a stored pointer dangling.
    style.font = fonts->faceFor(_fontPath);
    style.fallback = fonts->fallback();
    // Insets the area by the outline that updateContentSize added, so the text is aligned in the
    // box it was measured for.
    const float o = static_cast<float>(_outlineSize);
    textdraw::drawText(renderer, transform, _text, style,
                       Rect(o, o, _contentSize.width - 2 * o, _contentSize.height - 2 * o), _globalZOrder);
}

std::string Label::getDescription() const { return "Label text=" + quoteForDump(_text); }

std::string quoteForDump(const std::string& text) {
    std::string out = "\"";
    // Going byte by byte is fine for UTF-8: the bytes of a multi-byte character are never equal to
    // a newline or a quote.
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '"') out += "\\\"";
        else out += c;
    }
    return out + "\"";
}

}  // namespace engine
