/*
 * Turns touches into an integer percent and draws a bar, a progress part and a ball from it. A
 * claimed touch and each later move pass through percentFromPoint, which maps the local x to a
 * percent, stores it with setPercent and calls the listener when the stored value changed. Drawing
 * derives one fraction from percent and maximum, which sets both the progress part and the ball.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {
namespace ui {

Slider* Slider::create() { return createAutoreleased<Slider>(); }

Slider* Slider::create(const std::string& bar, const std::string& ball) {
    Slider* slider = create();
    if (!slider) return nullptr;
    slider->loadBarTexture(bar);
    slider->loadSlidBallTextureNormal(ball);
    return slider;
}

bool Slider::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool Slider::loadBarTexture(const std::string& file, TextureResType) {
    const bool ok = _bar.load(file);
    // The bar gives the slider its size only while the width is unset, so a size given earlier
    // survives. Without a width, touches cannot be mapped to a percent.
    if (ok && _bar.getTexture() && _contentSize.width <= 0) setContentSize(_bar.getSize());
    return ok;
}
bool Slider::loadProgressBarTexture(const std::string& file, TextureResType) { return _progress.load(file); }
bool Slider::loadSlidBallTextureNormal(const std::string& file, TextureResType) { return _ball.load(file); }

void Slider::setMaxPercent(int maxPercent) {
    // The floor of 1 keeps the division in draw away from zero. Lowering the maximum pulls the
    // percent down silently: 80 with a new maximum of 50 becomes 50.
    _maxPercent = std::max(1, maxPercent);
    _percent = std::min(_percent, _maxPercent);
}

void Slider::setPercent(int percent) { _percent = std::max(0, std::min(_maxPercent, percent)); }

bool Slider::onTouchBegan(const Vec2& worldPoint) {
    if (!Widget::onTouchBegan(worldPoint)) return false;
    percentFromPoint(worldPoint);
    return true;
}

void Slider::onTouchMoved(const Vec2& worldPoint) {
    Widget::onTouchMoved(worldPoint);
    // The base method returns nothing, so the claim flag tells whether this move belongs to the
    // slider.
    if (_hitted) percentFromPoint(worldPoint);
}

void Slider::percentFromPoint(const Vec2& worldPoint) {
    if (_contentSize.width <= 0) return;
    const float x = convertToNodeSpace(worldPoint).x;
    // With width 200 and maximum 100, x = 50 gives 25, and x = 250 gives 125, which setPercent
    // clamps to 100.
    const int percent = static_cast<int>(std::lround(x / _contentSize.width * static_cast<float>(_maxPercent)));
    const int before = _percent;
    setPercent(percent);
    // Comparing the stored value after clamping means dragging on beyond an end reports nothing
    // more.
    if (_percent != before && _eventCallback) {
        // The copy stays alive if the callback replaces the listener while it runs.
        EventCallback callback = _eventCallback;
        callback(this, EventType::ON_PERCENTAGE_CHANGED);
    }
}

void Slider::draw(Renderer* renderer, const AffineTransform& transform) {
    const Rect area(0, 0, _contentSize.width, _contentSize.height);
    const Color4B look = lookColor();
    const float fraction = static_cast<float>(_percent) / static_cast<float>(_maxPercent);
    _bar.draw(renderer, transform, area, look, _globalZOrder);
    _progress.draw(renderer, transform, area, look, _globalZOrder, fraction);
    const Size ball = _ball.getSize();
    // The ball's centre sits on the fraction, so it overhangs at both ends. Area 200 by 20,
    // fraction 0.25 and a 40 by 40 ball give x = 30, y = -10.
    _ball.draw(renderer, transform,
               Rect(area.size.width * fraction - ball.width * 0.5f, (area.size.height - ball.height) * 0.5f,
                    ball.width, ball.height),
               look, _globalZOrder);
}

std::string Slider::getDescription() const { return formatString("Slider percent=%d", _percent); }

}  // namespace ui
}  // namespace engine
