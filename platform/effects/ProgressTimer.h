// A progress timer: shows part of a sprite's picture by a percentage, as a
// bar growing from its midpoint along the change rate, or as a radial wipe
// clockwise from twelve o'clock (counter-clockwise when reversed). Used for
// cooldown rings and energy bars.
#pragma once

#include "platform/core/RefVector.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Node.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    // Null without a sprite.
    static ProgressTimer* create(Sprite* sprite);

    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    // Clamped to [0, 100].
    void setPercentage(float percent);
    float getPercentage() const { return _percentage; }
    void setReverseDirection(bool reverse) { _reverse = reverse; }
    bool isReverseDirection() const { return _reverse; }
    // Bar: where the bar grows from (0..1 each axis) and which axes grow
    // (1 grows, 0 stays full).
    void setMidpoint(const Vec2& midpoint) { _midpoint = midpoint; }
    const Vec2& getMidpoint() const { return _midpoint; }
    void setBarChangeRate(const Vec2& rate) { _barChangeRate = rate; }
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    Sprite* getSprite() const { return _sprite.get(); }
    void setSprite(Sprite* sprite);

    // The shown part of the picture for a bar, in node space.
    Rect getBarRect() const;
    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override;

private:
    void drawRadial(Renderer* renderer, const AffineTransform& transform);

    RefPtr<Sprite> _sprite;
    Type _type = Type::RADIAL;
    float _percentage = 0;
    bool _reverse = false;
    Vec2 _midpoint = Vec2(0.5f, 0.5f);
    Vec2 _barChangeRate = Vec2(1, 1);
};

}  // namespace engine
