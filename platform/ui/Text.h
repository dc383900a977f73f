// The text widget: a TrueType text in a layout ("txt_1", "Text_14"), with
// font, size, colour, alignment and outline, sized to its text unless it was
// given a fixed area. UTF-8 safe like every text node.
#pragma once

#include "platform/labels/Label.h"
#include "platform/ui/Widget.h"

namespace engine {
namespace ui {

class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return _label->getString(); }
    size_t getStringLength() const { return _label->getStringLength(); }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return _label->getFontFile(); }
    void setFontSize(float size);
    float getFontSize() const { return _label->getFontSize(); }
    void setTextColor(const Color4B& color) { _label->setTextColor(color); }
    const Color4B& getTextColor() const { return _label->getTextColor(); }
    void setTextHorizontalAlignment(TextHAlignment h) { _label->setHorizontalAlignment(h); }
    void setTextVerticalAlignment(TextVAlignment v) { _label->setVerticalAlignment(v); }
    TextHAlignment getTextHorizontalAlignment() const { return _label->getHorizontalAlignment(); }
    TextVAlignment getTextVerticalAlignment() const { return _label->getVerticalAlignment(); }
    void enableOutline(const Color4B& color, int width = 1);
    void disableEffect() { enableOutline(Color4B::BLACK, 0); }
    // With adaptation off the widget keeps its own size and wraps inside it.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return _adapt; }
    void setTextAreaSize(const Size& size);
    void setContentSize(const Size& size) override;

    Label* getVirtualRenderer() const { return _label.get(); }
    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override;

private:
    void adaptSize();

    RefPtr<Label> _label;
    bool _adapt = true;
};

}  // namespace ui
}  // namespace engine
