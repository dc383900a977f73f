/*
 * Wraps a character-map label as a widget whose size follows its text. Both setProperty and
 * setString change the label first and then copy its new size to the widget. Tint, opacity and
 * draw order are handed over at draw time, so they need no syncing when they change.
 */
#include "platform/ui/TextAtlas.h"

#include "platform/labels/Label.h"

namespace engine {
namespace ui {

TextAtlas* TextAtlas::create() { return createAutoreleased<TextAtlas>(); }

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startCharMap) {
    TextAtlas* widget = create();
    if (widget) widget->setProperty(text, charMapFile, itemWidth, itemHeight, startCharMap);
    return widget;
}

bool TextAtlas::init() {
    if (!Widget::init()) return false;
    // The other methods use this label without a check, so init must succeed before they are
    // called.
    _atlas.reset(LabelAtlas::create());
    return true;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, const std::string& startCharMap) {
    // Only the first byte counts: "A" gives 65, and an empty text falls back to '0'. The unsigned
    // cast keeps bytes above 127 from turning negative where char is signed.
    const int start = startCharMap.empty() ? '0' : static_cast<unsigned char>(startCharMap[0]);
    _atlas->setProperty(text, charMapFile, itemWidth, itemHeight, start);
    setContentSize(_atlas->getContentSize());
}

void TextAtlas::setString(const std::string& text) {
    _atlas->setString(text);
    // A size set by hand is overwritten here on each text change.
    setContentSize(_atlas->getContentSize());
}

void TextAtlas::draw(Renderer* renderer, const AffineTransform& transform) {
    const Color4B look = lookColor();
    _atlas->setColor(Color3B(look.r, look.g, look.b));
    _atlas->setOpacity(look.a);
    _atlas->setGlobalZOrder(_globalZOrder);
    _atlas->draw(renderer, transform);
}

std::string TextAtlas::getDescription() const { return "TextAtlas text=" + quoteForDump(getString()); }

}  // namespace ui
}  // namespace engine
