/*
 * Keeps the entered text apart from what its label shows, which is the placeholder while the text
 * is empty. Changes to text, placeholder or font size go through refresh, which picks the string
 * and sizes the field if it has no width yet.
 */
#include "platform/ui/TextField.h"

#include "platform/core/Utf8.h"

namespace engine {
namespace ui {

TextField* TextField::create() { return createAutoreleased<TextField>(); }

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    TextField* field = create();
    if (!field) return nullptr;
    // The name setter only informs the label; the two calls after it run refresh.
    field->setFontName(fontName);
    field->setFontSize(fontSize);
    field->setPlaceHolder(placeholder);
    return field;
}

bool TextField::init() {
    if (!Widget::init()) return false;
    _label.reset(Label::create());
    _label->setFontSize(20);
    setTouchEnabled(true);
    return true;
}

void TextField::setString(const std::string& text) {
    // The limit needs both the flag and a positive length: limit 3 cuts "abcde" to "abc". It
    // applies only here, so enabling or lowering it later leaves the stored text alone.
    _text = _maxLengthEnabled && _maxLength > 0 ? utf8::prefix(text, static_cast<size_t>(_maxLength)) : text;
    refresh();
}

size_t TextField::getStringLength() const { return utf8::length(_text); }

void TextField::setPlaceHolder(const std::string& placeholder) {
    _placeholder = placeholder;
    refresh();
}

void TextField::setFontSize(float size) {
    _label->setFontSize(size);
    refresh();
}

void TextField::refresh() {
    _label->setString(_text.empty() ? _placeholder : _text);
    // Once the field has a width, longer or shorter texts no longer resize it.
    if (_contentSize.width <= 0) setContentSize(_label->getContentSize());
}

void TextField::draw(Renderer* renderer, const AffineTransform& transform) {
    // The placeholder is drawn at half opacity, 255 becoming 127.
    _label->setOpacity(_text.empty() ? getDisplayedOpacity() / 2 : getDisplayedOpacity());
    _label->setGlobalZOrder(_globalZOrder);
    _label->draw(renderer, transform);
}

std::string TextField::getDescription() const { return "TextField text=" + quoteForDump(_text); }

}  // namespace ui
}  // namespace engine
