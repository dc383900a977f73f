/*
 * Lays a text out as one row of equal cells and draws each character as a rectangle cut from the
 * character map. setProperty stores the cell size and loads the map before it sets the text,
 * because the content size is the character count times the cell size. draw steps through the same
 * cells, so what it draws stays within that size.
 */
#include "platform/labels/LabelAtlas.h"

#include "platform/graphics/Renderer.h"
#include "platform/graphics/TextureCache.h"
#include "platform/labels/Label.h"
#include "platform/core/Utf8.h"

namespace engine {

LabelAtlas* LabelAtlas::create() { return createAutoreleased<LabelAtlas>(); }

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startChar) {
    LabelAtlas* label = create();
    if (label) label->setProperty(text, charMapFile, itemWidth, itemHeight, startChar);
    return label;
}

bool LabelAtlas::init() { return Node::init(); }

void LabelAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, int startChar) {
    _charMapFile = charMapFile;
    // Negative sizes become 0, which gives an empty content width or height and makes draw return
    // before it divides by them.
    _itemWidth = itemWidth > 0 ? itemWidth : 0;
    _itemHeight = itemHeight > 0 ? itemHeight : 0;
    _startChar = startChar;
    _charMap.reset(charMapFile.empty() ? nullptr : TextureCache::getInstance()->addImage(charMapFile));
    setString(text);
}

void LabelAtlas::setString(const std::string& text) {
    _text = text;
    updateContentSize();
}

size_t LabelAtlas::getStringLength() const { return utf8::length(_text); }

void LabelAtlas::updateContentSize() {
    // Characters the map lacks count too, as draw leaves a gap for them: "12:5" with 16 × 20 cells
    // is 64 × 20.
    setContentSize(Size(static_cast<float>(getStringLength()) * _itemWidth, static_cast<float>(_itemHeight)));
}

void LabelAtlas::draw(Renderer* renderer, const AffineTransform& transform) {
    if (!renderer || _itemWidth <= 0 || _itemHeight <= 0) return;
    const uint8_t opacity = getDisplayedOpacity();
    if (!_charMap) {
        // A map that was named but did not load shows a placeholder over the whole label; with no
        // map named, nothing is drawn.
        if (!_charMapFile.empty())
            renderer->drawMissingPicture(transform, Rect(0, 0, _contentSize.width, _contentSize.height), opacity,
                                         _globalZOrder);
        return;
    }
    // Whole cells only: a picture 100 pixels wide with 16-pixel cells has 6 columns, and the last
    // 4 pixels are ignored.
    const int columns = _charMap->getPixelsWide() / _itemWidth;
    const int rows = _charMap->getPixelsHigh() / _itemHeight;
    if (columns <= 0 || rows <= 0) return;
    float x = 0;
    for (char32_t cp : utf8::decode(_text)) {
        // Cells are numbered row by row from _startChar. With '0' as the start and 4 columns, '7'
        // is index 7, so column 3 of row 1. Characters before the start give a negative index and
        // are skipped.
        const long index = static_cast<long>(cp) - _startChar;
        if (index >= 0 && index < static_cast<long>(columns) * rows) {
            Renderer::TextureDraw d;
            d.texture = _charMap.get();
            d.textureRect = Rect(static_cast<float>(index % columns * _itemWidth),
                                 static_cast<float>(index / columns * _itemHeight), static_cast<float>(_itemWidth),
                                 static_cast<float>(_itemHeight));
            d.dest = Rect(x, 0, static_cast<float>(_itemWidth), static_cast<float>(_itemHeight));
            d.color = Color4B(getDisplayedColor(), opacity);
            renderer->drawTexture(transform, d, _globalZOrder);
        }
        x += static_cast<float>(_itemWidth);
    }
}

std::string LabelAtlas::getDescription() const { return "LabelAtlas text=" + quoteForDump(_text); }

}  // namespace engine
