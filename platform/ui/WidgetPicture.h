// One picture a widget shows (a button state, a check-box state, an image
// view, a bar): loaded from a file through the texture cache and drawn
// stretched over a rectangle of the widget. A file that cannot be loaded is
// remembered as missing and draws the missing-picture box.
#pragma once

#include <string>

#include "platform/core/RefVector.h"
#include "platform/core/Types.h"
#include "platform/graphics/Texture2D.h"

namespace engine {

class Renderer;

namespace ui {

class WidgetPicture {
public:
    // An empty name clears the picture. False when the file cannot be loaded.
    bool load(const std::string& file);
    const std::string& getFile() const { return _file; }
    Texture2D* getTexture() const { return _texture.get(); }
    bool isSet() const { return !_file.empty(); }
    bool isMissing() const { return _missing; }
    // The picture's own size; zero when none or missing.
    Size getSize() const;
    // Draws the part `fraction` of the picture (from the left or the right
    // when `fromRight`) over the same part of `dest`.
    void draw(Renderer* renderer, const AffineTransform& transform, const Rect& dest, const Color4B& color,
              float globalZ, float fraction = 1.0f, bool fromRight = false) const;

private:
    std::string _file;
    RefPtr<Texture2D> _texture;
    bool _missing = false;
};

}  // namespace ui
}  // namespace engine
