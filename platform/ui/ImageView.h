// The image widget: one picture, sized to it unless the layout gave the
// widget its own size (then the picture is stretched over it).
#pragma once

#include "platform/ui/Widget.h"
#include "platform/ui/WidgetPicture.h"

namespace engine {
namespace ui {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& file, TextureResType type = TextureResType::LOCAL);

    // False (with a log line from the cache) when the picture is missing.
    bool loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getFileName() const { return _picture.getFile(); }
    bool isPictureMissing() const { return _picture.isMissing(); }
    // Layouts stretch pictures; the flag is kept for the kinds that ask.
    void setScale9Enabled(bool enabled) { _scale9 = enabled; }
    bool isScale9Enabled() const { return _scale9; }
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return _adapt; }

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override;

private:
    WidgetPicture _picture;
    bool _adapt = true;
    bool _scale9 = false;
};

}  // namespace ui
}  // namespace engine
