// The text input field: a text with a placeholder and an optional length
// limit. There is no keyboard here; screens look it up and read or set it.
#pragma once

#include "platform/labels/Label.h"
#include "platform/ui/Widget.h"

namespace engine {
namespace ui {

class TextField : public Widget {
public:
    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);
    bool init() override;

    // Cut to the length limit (in characters) when one is set.
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    size_t getStringLength() const;
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return _placeholder; }
    void setMaxLengthEnabled(bool enabled) { _maxLengthEnabled = enabled; }
    bool isMaxLengthEnabled() const { return _maxLengthEnabled; }
    void setMaxLength(int length) { _maxLength = length > 0 ? length : 0; }
    int getMaxLength() const { return _maxLength; }
    void setFontSize(float size);
    float getFontSize() const { return _label->getFontSize(); }
    void setFontName(const std::string& name) { _label->setFontFile(name); }
    void setTextColor(const Color4B& color) { _label->setTextColor(color); }

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override;

private:
    void refresh();

    std::string _text, _placeholder;
    bool _maxLengthEnabled = false;
    int _maxLength = 0;
    RefPtr<Label> _label;
};

}  // namespace ui
}  // namespace engine
