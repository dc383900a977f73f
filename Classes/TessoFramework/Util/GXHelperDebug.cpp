// GXHelper aspect: developer overlays that drag, tap and rescale nodes and
// write their geometry to the log. Off unless setDebugEnable(true).
#include "TessoFramework/Util/GXHelper.h"

#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/graphics/LayerColor.h"
#include "platform/scene/Scene.h"

namespace {

const engine::Color4B kDebugColor(255, 255, 0, 160);

}  // namespace

// Without a node the overlay goes to the running scene, and with no director or scene nothing is
// added. The rect is read in the parent's space.
void GXHelper::debugRect(const engine::Rect& rect, engine::Node* node) {
    if (!debugEnable) return;
    engine::Node* parent = node;
    if (!parent) {
        engine::Director* director = engine::Director::getInstanceIfExists();
        parent = director ? director->getRunningScene() : nullptr;
    }
    if (!parent) return;
    engine::LayerColor* layer = createLayerColor(rect, kDebugColor);
    // createLayerColor centres the layer on rect.origin; the corner anchor makes that point the
    // lower left corner again, so the logged box matches the rect format passed in. Rect (10, 20,
    // 100, 50), released without moving, logs Rect(10.0, 20.0, 100.0, 50.0).
    layer->setAnchorPoint(engine::Vec2(0, 0));
    parent->addChild(layer, kDebugZOrder);
    addNodeMoveEvent(layer, [](_EventParams params) {
        if (!params.isTouchEnded()) return;
        const engine::Rect box = params.getRef<engine::Node*>()->getBoundingBox();
        engine::log("Rect(%.01f, %.01f, %.01f, %.01f);", box.origin.x, box.origin.y, box.size.width,
                    box.size.height);
    });
}

// The position is the centre of the 100 by 100 square, since the centre anchor from
// createLayerColor is kept here.
void GXHelper::debugEnter(const engine::Vec2& position, engine::Node* node, const std::function<void()>& function) {
    if (!debugEnable || !node) return;
    engine::LayerColor* square = createLayerColor(engine::Rect(position.x, position.y, 100, 100), kDebugColor);
    node->addChild(square, kDebugZOrder);
    addNodeEvent(
        square,
        [function](_EventParams params) {
            if (params.isTouchEnded() && function) function();
        },
        true);
}

// Drags the node itself and logs its distance from the reference, not its position: with reference
// (100, 50), a release at (130, 45) logs Vec2(30.00f, -5.00f).
void GXHelper::debugPosition(engine::Node* node, const engine::Vec2& reference) {
    if (!debugEnable || !node) return;
    addNodeMoveEvent(node, [reference](_EventParams params) {
        if (!params.isTouchEnded()) return;
        const engine::Vec2 offset = params.getRef<engine::Node*>()->getPosition() - reference;
        engine::log("Vec2(%.2ff, %.2ff)", offset.x, offset.y);
    });
}

void GXHelper::debugScale(engine::Node* node, float step) {
    if (!debugEnable || !node) return;
    const engine::Size size = node->getContentSize();
    // The left square shrinks, the right one grows.
    const float sides[2][2] = {{-35, -step}, {35, step}};
    // For a node 200 wide the squares are centred at x 65 and 135, leaving a gap of 20 between
    // them. As children of the node they scale along with it.
    for (const auto& side : sides) {
        const float change = side[1];
        engine::LayerColor* square =
            createLayerColor(engine::Rect(size.width / 2 + side[0], size.height / 2, 50, 50), kDebugColor);
        node->addChild(square);
        addNodeEvent(
            square,
            [node, change](_EventParams params) {
                if (!params.isTouchEnded()) return;
                // Taps add up: with step 0.1, two taps on the right square take scale 1.0 to 1.2.
                node->setScale(node->getScale() + change);
                engine::log("scaleX:%f, scaleY:%f", node->getScaleX(), node->getScaleY());
            },
            true);
    }
}
