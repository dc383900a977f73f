// The button: normal, pressed and disabled pictures, an optional title text,
// and a zoom while pressed. Screens get every phase of its touches through
// the widget's touch-event listener and act on the ended phase.
#pragma once

#include "platform/labels/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetPicture.h"

namespace engine {
namespace ui {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    // Each false when that picture is missing. The widget takes the normal
    // picture's size unless it was given its own.
    bool loadTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool loadTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalFile() const { return _normal.getFile(); }
    const std::string& getPressedFile() const { return _pressed.getFile(); }
    const std::string& getDisabledFile() const { return _disabled.getFile(); }
    // The picture the button shows now: disabled, pressed or normal.
    const WidgetPicture& getShownPicture() const;

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return _title->getString(); }
    void setTitleFontName(const std::string& name) { _title->setFontFile(name); }
    void setTitleFontSize(float size) { _title->setFontSize(size); }
    float getTitleFontSize() const { return _title->getFontSize(); }
    void setTitleColor(const Color3B& color) { _title->setTextColor(Color4B(color, 255)); }
    Label* getTitleRenderer() const { return _title.get(); }

    // Pressing zooms the look by (1 + zoom scale); the hit area stays.
    void setPressedActionEnabled(bool enabled) { _zoomOnPress = enabled; }
    bool isPressedActionEnabled() const { return _zoomOnPress; }
    void setZoomScale(float scale) { _zoomScale = scale; }
    float getZoomScale() const { return _zoomScale; }
    // The zoom the look is drawn at now (1 when not pressed).
    float getShownZoom() const { return _zoomOnPress && _highlighted && _enabled ? 1 + _zoomScale : 1; }

    void ignoreContentAdaptWithSize(bool ignore) { _adapt = ignore; }
    void setContentSize(const Size& size) override;

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override;

private:
    WidgetPicture _normal, _pressed, _disabled;
    RefPtr<Label> _title;
    bool _zoomOnPress = false;
    float _zoomScale = 0.1f;
    bool _adapt = true;
    bool _sizing = false;
};

}  // namespace ui
}  // namespace engine
