// TrueType label: a text in a font file at a size, with optional dimensions,
// alignment, text colour and outline. Screens and popups create them for
// floating tips and comments; button titles and text widgets hold one.
//
// The size comes from the headless metrics (TextMetrics.h), the same with or
// without fonts; glyphs are drawn by TextDraw with the font FontLibrary finds.
// A font file that the search paths do not hold is logged once per name and
// the label draws with the fallback font; isFontFound() tells.
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "platform/scene/Node.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
public:
    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // A system font is only a name: nothing is looked up.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    bool init() override;

    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // Characters, not bytes.
    size_t getStringLength() const;

    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return _fontFile; }
    bool isFontFound() const { return _fontFound; }
    void setSystemFontName(const std::string& name) {
        _fontFile = name;
        _fontPath.clear();
        _fontFound = true;
    }
    void setFontSize(float size);
    float getFontSize() const { return _fontSize; }

    // A zero width means no wrapping; a zero height sizes to the text.
    void setDimensions(float width, float height);
    Size getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setAlignment(TextHAlignment h) { _hAlignment = h; }
    void setAlignment(TextHAlignment h, TextVAlignment v) { _hAlignment = h; _vAlignment = v; }
    void setHorizontalAlignment(TextHAlignment h) { _hAlignment = h; }
    void setVerticalAlignment(TextVAlignment v) { _vAlignment = v; }
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }
    // The outline widens the label by its width on each side.
    void enableOutline(const Color4B& color, int width = 1);
    void disableOutline();
    int getOutlineSize() const { return _outlineSize; }
    const Color4B& getOutlineColor() const { return _outlineColor; }

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override;

protected:
    void updateContentSize();

    std::string _text;
    std::string _fontFile;
    std::string _fontPath;  // as the search paths resolved it; empty draws with the fallback font
    bool _fontFound = true;
    float _fontSize = 12;
    Size _dimensions;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Color4B _textColor = Color4B::WHITE;
    Color4B _outlineColor = Color4B::BLACK;
    int _outlineSize = 0;
};

// Quotes a text for dumps: the text itself, newlines as \n.
std::string quoteForDump(const std::string& text);

}  // namespace engine
