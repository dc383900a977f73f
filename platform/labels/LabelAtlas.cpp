#include "platform/labels/LabelAtlas.h"

#include "platform/labels/Label.h"
#include "platform/labels/Utf8.h"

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
    _itemWidth = itemWidth > 0 ? itemWidth : 0;
    _itemHeight = itemHeight > 0 ? itemHeight : 0;
    _startChar = startChar;
    setString(text);
}

void LabelAtlas::setString(const std::string& text) {
    _text = text;
    updateContentSize();
}

size_t LabelAtlas::getStringLength() const { return utf8::length(_text); }

void LabelAtlas::updateContentSize() {
    setContentSize(Size(static_cast<float>(getStringLength()) * _itemWidth, static_cast<float>(_itemHeight)));
}

std::string LabelAtlas::getDescription() const { return "LabelAtlas text=" + quoteForDump(_text); }

}  // namespace engine
