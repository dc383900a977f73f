/*
 * Loads five pictures and picks which to draw from the enabled, highlighted and selected state.
 * The load methods fill one picture slot apiece, and the background also supplies the size if none
 * is set. releaseUpEvent flips the selected flag and tells the listener, and the next draw reads
 * that flag to decide whether a cross goes on top of the background.
 */
#include "platform/ui/CheckBox.h"

namespace engine {
namespace ui {

CheckBox* CheckBox::create() { return createAutoreleased<CheckBox>(); }

CheckBox* CheckBox::create(const std::string& backGround, const std::string& cross, TextureResType type) {
    return create(backGround, "", cross, "", "", type);
}

CheckBox* CheckBox::create(const std::string& backGround, const std::string& backGroundSelected,
                           const std::string& cross, const std::string& backGroundDisabled,
                           const std::string& crossDisabled, TextureResType type) {
    CheckBox* box = create();
    // The load results are not checked, so the box is returned even when a picture fails to load.
    if (box) box->loadTextures(backGround, backGroundSelected, cross, backGroundDisabled, crossDisabled, type);
    return box;
}

bool CheckBox::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void CheckBox::loadTextures(const std::string& backGround, const std::string& backGroundSelected,
                            const std::string& cross, const std::string& backGroundDisabled,
                            const std::string& crossDisabled, TextureResType type) {
    loadTextureBackGround(backGround, type);
    loadTextureBackGroundSelected(backGroundSelected, type);
    loadTextureFrontCross(cross, type);
    loadTextureBackGroundDisabled(backGroundDisabled, type);
    loadTextureFrontCrossDisabled(crossDisabled, type);
}

bool CheckBox::loadTextureBackGround(const std::string& file, TextureResType) {
    const bool ok = _backGround.load(file);
    // Only an unset width takes the picture's size: a box of width 0 given a 40x40 background
    // becomes 40x40, and a later 60x60 one leaves it at that.
    if (ok && _backGround.getTexture() && _contentSize.width <= 0) setContentSize(_backGround.getSize());
    return ok;
}
bool CheckBox::loadTextureBackGroundSelected(const std::string& file, TextureResType) {
    return _backGroundSelected.load(file);
}
bool CheckBox::loadTextureFrontCross(const std::string& file, TextureResType) { return _cross.load(file); }
bool CheckBox::loadTextureBackGroundDisabled(const std::string& file, TextureResType) {
    return _backGroundDisabled.load(file);
}
bool CheckBox::loadTextureFrontCrossDisabled(const std::string& file, TextureResType) {
    return _crossDisabled.load(file);
}

void CheckBox::releaseUpEvent() {
    Widget::releaseUpEvent();
    // Flipped after the base call and before the callback, so the listener already reads the new
    // value from isSelected().
    _selected = !_selected;
    if (!_eventCallback) return;
    EventCallback callback = _eventCallback;  // it may replace itself
    callback(this, _selected ? EventType::SELECTED : EventType::UNSELECTED);
}

void CheckBox::draw(Renderer* renderer, const AffineTransform& transform) {
    const Rect area(0, 0, _contentSize.width, _contentSize.height);
    const Color4B look = lookColor();
    const WidgetPicture* back = &_backGround;
    // Disabled is tested first, and a state without its own picture falls through; a disabled box
    // with no disabled picture can still show the pressed one.
    if (!_enabled && _backGroundDisabled.isSet()) back = &_backGroundDisabled;
    else if (_highlighted && _backGroundSelected.isSet()) back = &_backGroundSelected;
    back->draw(renderer, transform, area, look, _globalZOrder);
    if (!_selected) return;
    const WidgetPicture* cross = !_enabled && _crossDisabled.isSet() ? &_crossDisabled : &_cross;
    cross->draw(renderer, transform, area, look, _globalZOrder);
}

std::string CheckBox::getDescription() const {
    return std::string("CheckBox selected=") + (_selected ? "true" : "false");
}

}  // namespace ui
}  // namespace engine
