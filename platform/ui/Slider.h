// The slider: a bar, its progress part and a ball; dragging sets the
// percentage (0 to the maximum percent) and reports each change.
#pragma once

#include "platform/ui/Widget.h"
#include "platform/ui/WidgetPicture.h"

namespace engine {
namespace ui {

class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED };
    using EventCallback = std::function<void(Ref*, EventType)>;

    static Slider* create();
    static Slider* create(const std::string& bar, const std::string& ball);
    bool init() override;

    bool loadBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool loadProgressBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool loadSlidBallTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);

    void setMaxPercent(int maxPercent);
    int getMaxPercent() const { return _maxPercent; }
    // Clamped to [0, maximum percent]; reports nothing.
    void setPercent(int percent);
    int getPercent() const { return _percent; }
    void addEventListener(EventCallback callback) { _eventCallback = std::move(callback); }

    bool onTouchBegan(const Vec2& worldPoint) override;
    void onTouchMoved(const Vec2& worldPoint) override;

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override;

private:
    void percentFromPoint(const Vec2& worldPoint);

    WidgetPicture _bar, _progress, _ball;
    int _maxPercent = 100;
    int _percent = 0;
    EventCallback _eventCallback;
};

}  // namespace ui
}  // namespace engine
