/*
 * Draws a picture up to a stored percentage, handing the picture the fraction to show and the side
 * it fills from.
 */
#include "platform/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {
namespace ui {

LoadingBar* LoadingBar::create() { return createAutoreleased<LoadingBar>(); }

LoadingBar* LoadingBar::create(const std::string& file, float percent) {
    LoadingBar* bar = create();
    if (!bar) return nullptr;
    bar->loadTexture(file);
    bar->setPercent(percent);
    return bar;
}

bool LoadingBar::loadTexture(const std::string& file, TextureResType) {
    const bool ok = _picture.load(file);
    // A width set beforehand is kept; otherwise the bar takes the picture's size.
    if (ok && _contentSize.width <= 0) setContentSize(_picture.getSize());
    return ok;
}

void LoadingBar::setPercent(float percent) {
    // std::min(100, NaN) yields 100 here, so without this test a NaN would show a full bar.
    if (std::isnan(percent)) percent = 0;
    _percent = std::max(0.0f, std::min(100.0f, percent));
}

void LoadingBar::draw(Renderer* renderer, const AffineTransform& transform) {
    _picture.draw(renderer, transform, Rect(0, 0, _contentSize.width, _contentSize.height), lookColor(),
                  _globalZOrder, _percent / 100.0f, _direction == Direction::RIGHT);
}

std::string LoadingBar::getDescription() const { return formatString("LoadingBar percent=%.0f", _percent); }

}  // namespace ui
}  // namespace engine
