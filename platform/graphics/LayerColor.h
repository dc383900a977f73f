// A layer filled with one colour: backgrounds, dimmed masks behind popups,
// touch areas and debug overlays. Its colour and opacity are the node's; its
// position is its lower-left corner.
#pragma once

#include "platform/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    // Transparent black of the window size.
    static LayerColor* create();
    // The colour over the window size, or over width x height.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width) { setContentSize(Size(width, _contentSize.height)); }
    void changeHeight(float height) { setContentSize(Size(_contentSize.width, height)); }
    void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override { return "LayerColor"; }
};

}  // namespace engine
