/*
 * Wraps a label as a widget and keeps the two sizes in step. With adaptation on, changes to text,
 * font or outline end in adaptSize, which copies the label's size to the widget. With it off the
 * flow reverses: setContentSize hands the widget's size to the label as its dimensions. The label
 * is made in init, and the setters rely on it being there.
 */
#include "platform/ui/Text.h"

namespace engine {
namespace ui {

Text* Text::create() { return createAutoreleased<Text>(); }

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Text* widget = create();
    if (!widget) return nullptr;
    widget->setFontName(fontName);
    widget->setFontSize(fontSize);
    widget->setString(text);
    return widget;
}

bool Text::init() {
    if (!Widget::init()) return false;
    _label.reset(Label::create());
    _label->setFontSize(20);
    return true;
}

void Text::setString(const std::string& text) {
    _label->setString(text);
    adaptSize();
}

void Text::setFontName(const std::string& fontName) {
    // A dot marks a font file, as in "title.ttf"; a name without one, such as "Arial", is taken as
    // a system font.
    if (fontName.find('.') != std::string::npos) _label->setFontFile(fontName);
    else _label->setSystemFontName(fontName);
    adaptSize();
}

void Text::setFontSize(float size) {
    _label->setFontSize(size);
    adaptSize();
}

void Text::enableOutline(const Color4B& color, int width) {
    // A width of zero or less removes the outline, which is how disableEffect works.
    if (width > 0) _label->enableOutline(color, width);
    else _label->disableOutline();
    adaptSize();
}

void Text::ignoreContentAdaptWithSize(bool ignore) {
    _adapt = ignore;
    // The dimensions must change before adaptSize reads the label's size, or the widget would copy
    // the size of the old fixed area.
    if (_adapt) _label->setDimensions(0, 0);
    else _label->setDimensions(_contentSize.width, _contentSize.height);
    adaptSize();
}

void Text::setTextAreaSize(const Size& size) {
    // The flag is cleared first because setContentSize passes the size to the label only with
    // adaptation off.
    _adapt = false;
    setContentSize(size);
}

void Text::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    // The label check lets this run before init has made the label.
    if (!_adapt && _label) _label->setDimensions(size.width, size.height);
}

void Text::adaptSize() {
    // With adaptation on, a size set by hand lasts only until the next change that comes through
    // here.
    if (_adapt) Widget::setContentSize(_label->getContentSize());
}

void Text::draw(Renderer* renderer, const AffineTransform& transform) {
    // The label draws over its own size: centre it in the widget.
    const Color4B look = lookColor();
    _label->setColor(Color3B(look.r, look.g, look.b));
    _label->setOpacity(look.a);
    _label->setGlobalZOrder(_globalZOrder);
    // A 200 by 50 widget with a 120 by 30 label shifts the drawing by (40, 10). With adaptation on
    // the shift is normally zero.
    const Size own = _label->getContentSize();
    const AffineTransform shifted = transform * AffineTransform{1, 0, 0, 1, (_contentSize.width - own.width) * 0.5f,
                                                                (_contentSize.height - own.height) * 0.5f};
    _label->draw(renderer, shifted);
}

std::string Text::getDescription() const { return "Text text=" + quoteForDump(getString()); }

}  // namespace ui
}  // namespace engine
