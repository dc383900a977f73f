// The text-atlas widget: digits (or any characters) drawn from a character
// map of equal cells. Popups show levels, counts and prices with it
// ("AtlasLabel_2").
#pragma once

#include "platform/labels/LabelAtlas.h"
#include "platform/ui/Widget.h"

namespace engine {
namespace ui {

class TextAtlas : public Widget {
public:
    static TextAtlas* create();
    // The start character is given as a one-character text, as layouts hold it.
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             const std::string& startCharMap);
    bool init() override;

    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startCharMap);
    void setString(const std::string& text);
    const std::string& getString() const { return _atlas->getString(); }
    size_t getStringLength() const { return _atlas->getStringLength(); }
    LabelAtlas* getVirtualRenderer() const { return _atlas.get(); }

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override;

private:
    RefPtr<LabelAtlas> _atlas;
};

}  // namespace ui
}  // namespace engine
