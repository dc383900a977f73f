/*
 * Keeps three pictures and a title, and chooses and draws them by the button's state. Loading a
 * normal picture also sizes the widget until a size is set from outside. Picture and title are
 * drawn under one zoom, which leaves the content size alone.
 */
#include "platform/ui/Button.h"

namespace engine {
namespace ui {

Button* Button::create() { return createAutoreleased<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    Button* button = create();
    if (button) button->loadTextures(normal, pressed, disabled, type);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    _title.reset(Label::create());
    _title->setFontSize(20);
    _title->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

bool Button::loadTextureNormal(const std::string& file, TextureResType) {
    const bool ok = _normal.load(file);
    if (ok && _adapt && _normal.getTexture()) {
        // Marks the resize as the button's own; otherwise setContentSize() would clear _adapt and
        // later pictures would no longer set the size.
        _sizing = true;
        setContentSize(_normal.getSize());
        _sizing = false;
    }
    return ok;
}

bool Button::loadTexturePressed(const std::string& file, TextureResType) { return _pressed.load(file); }
bool Button::loadTextureDisabled(const std::string& file, TextureResType) { return _disabled.load(file); }

void Button::setContentSize(const Size& size) {
    // A size given from outside (a layout, a screen) stays.
    if (!_sizing) _adapt = false;
    Widget::setContentSize(size);
}

// Disabled wins over pressed, and a state without its picture falls back to the normal one.
const WidgetPicture& Button::getShownPicture() const {
    if (!_enabled && _disabled.isSet()) return _disabled;
    if (_highlighted && _enabled && _pressed.isSet()) return _pressed;
    return _normal;
}

void Button::setTitleText(const std::string& text) { _title->setString(text); }

void Button::draw(Renderer* renderer, const AffineTransform& transform) {
    if (!renderer) return;
    // Zoom about the centre.
    const float zoom = getShownZoom();
    // For a size of 100 by 40 and a zoom of 1.1 the offsets are -5 and -2, so the centre (50, 20)
    // maps to itself.
    const float cx = _contentSize.width * 0.5f, cy = _contentSize.height * 0.5f;
    const AffineTransform zoomed =
        transform * AffineTransform{zoom, 0, 0, zoom, cx - cx * zoom, cy - cy * zoom};
    getShownPicture().draw(renderer, zoomed, Rect(0, 0, _contentSize.width, _contentSize.height), lookColor(),
                           _globalZOrder);
    if (_title->getString().empty()) return;
    const Size own = _title->getContentSize();
    // The title is never added as a child, so opacity and draw order are handed to it before each
    // draw.
    _title->setOpacity(getDisplayedOpacity());
    _title->setGlobalZOrder(_globalZOrder);
    _title->draw(renderer, zoomed * AffineTransform{1, 0, 0, 1, cx - own.width * 0.5f, cy - own.height * 0.5f});
}

std::string Button::getDescription() const { return "Button text=" + quoteForDump(getTitleText()); }

}  // namespace ui
}  // namespace engine
