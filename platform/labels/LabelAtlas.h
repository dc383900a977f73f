// Digit-atlas label: a text drawn from a character-map picture of equal cells
// (item width × item height, the first cell showing `startChar`). Popups show
// levels and prices with it; the text-atlas widget holds one.
#pragma once

#include <string>

#include "platform/core/RefVector.h"
#include "platform/graphics/Texture2D.h"
#include "platform/scene/Node.h"

namespace engine {

class LabelAtlas : public Node {
public:
    static LabelAtlas* create();
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                              int itemHeight, int startChar);
    bool init() override;

    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     int startChar);
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    size_t getStringLength() const;
    const std::string& getCharMapFile() const { return _charMapFile; }
    int getItemWidth() const { return _itemWidth; }
    int getItemHeight() const { return _itemHeight; }
    int getStartChar() const { return _startChar; }

    // False when the character map could not be loaded (a box is drawn).
    bool isCharMapLoaded() const { return _charMap.get() != nullptr; }

    // Each character is its cell of the map; characters outside the map
    // leave their place empty.
    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override;

private:
    void updateContentSize();

    RefPtr<Texture2D> _charMap;
    std::string _text;
    std::string _charMapFile;
    int _itemWidth = 0, _itemHeight = 0, _startChar = '0';
};

}  // namespace engine
