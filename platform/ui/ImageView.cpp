/*
 * Draws one picture over the widget's content rectangle, and while _adapt is on, a successful load
 * resizes the widget to the picture.
 */
#include "platform/ui/ImageView.h"

#include "platform/labels/Label.h"

namespace engine {
namespace ui {

ImageView* ImageView::create() { return createAutoreleased<ImageView>(); }

ImageView* ImageView::create(const std::string& file, TextureResType type) {
    ImageView* view = create();
    if (view) view->loadTexture(file, type);
    return view;
}

bool ImageView::loadTexture(const std::string& file, TextureResType) {
    const bool ok = _picture.load(file);
    // A failed load leaves the size as it was.
    if (ok && _adapt) setContentSize(_picture.getSize());
    return ok;
}

void ImageView::ignoreContentAdaptWithSize(bool ignore) {
    // Passing false keeps the current size and only stops later loads from changing it.
    _adapt = ignore;
    if (_adapt && _picture.getTexture()) setContentSize(_picture.getSize());
}

void ImageView::draw(Renderer* renderer, const AffineTransform& transform) {
    _picture.draw(renderer, transform, Rect(0, 0, _contentSize.width, _contentSize.height), lookColor(),
                  _globalZOrder);
}

std::string ImageView::getDescription() const { return "ImageView file=" + quoteForDump(_picture.getFile()); }

}  // namespace ui
}  // namespace engine
