// The loading bar: a picture shown up to a percentage of its width, filling
// from the left or from the right.
#pragma once

#include "platform/ui/Widget.h"
#include "platform/ui/WidgetPicture.h"

namespace engine {
namespace ui {

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& file, float percent = 0);

    bool loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getFileName() const { return _picture.getFile(); }
    // Clamped to [0, 100].
    void setPercent(float percent);
    float getPercent() const { return _percent; }
    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override;

private:
    WidgetPicture _picture;
    float _percent = 100;
    Direction _direction = Direction::LEFT;
};

}  // namespace ui
}  // namespace engine
