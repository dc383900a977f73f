// GXHelper aspect: drawing nodes into off-screen pictures for the photo,
// sharing and versus screens. The nodes are placed for the capture and put
// back exactly as they were; saving the picture is the caller's business.
#include <algorithm>

#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteFrame.h"

namespace {

// Colour 8 bits a channel; depth 24 and stencil 8 combined (GL_DEPTH24_STENCIL8_OES).
constexpr unsigned kDepth24Stencil8 = 0x88F0;

// The four properties a capture changes, put back when it ends.
struct PlacementSnapshot {
    engine::Node* node;
    float scaleX, scaleY;
    bool ignoreAnchor;
    engine::Vec2 position, anchor;

    explicit PlacementSnapshot(engine::Node* n)
        : node(n),
          scaleX(n->getScaleX()),
          scaleY(n->getScaleY()),
          ignoreAnchor(n->isIgnoreAnchorPointForPosition()),
          position(n->getPosition()),
          anchor(n->getAnchorPoint()) {}
    void restore() const {
        node->setScale(scaleX, scaleY);
        node->setIgnoreAnchorPointForPosition(ignoreAnchor);
        node->setPosition(position);
        node->setAnchorPoint(anchor);
    }
};

std::vector<PlacementSnapshot> snapshot(const std::vector<engine::Node*>& nodes) {
    std::vector<PlacementSnapshot> saved;
    for (engine::Node* node : nodes)
        if (node) saved.emplace_back(node);
    return saved;
}

// The larger of the two ratios of the size to the visible size.
float coverScale(const engine::Size& size) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (visible.width <= 0 || visible.height <= 0) return 1;
    return std::max(size.width / visible.width, size.height / visible.height);
}

// A cleared target with every saved node drawn in list order, or null
// (logged by the target) for a size under one point.
engine::RenderTexture* drawInto(float width, float height, const std::vector<PlacementSnapshot>& nodes) {
    engine::RenderTexture* target = engine::RenderTexture::create(
        static_cast<int>(width), static_cast<int>(height), engine::PixelFormat::RGBA8888, kDepth24Stencil8);
    if (!target) return nullptr;
    target->beginWithClear(0, 0, 0, 0);
    for (const PlacementSnapshot& saved : nodes) target->visitNode(saved.node);
    target->end();
    return target;
}

void smooth(engine::RenderTexture* target) {
    if (target && target->getTexture()) target->getTexture()->setAntiAliasTexParameters();
}

}  // namespace

engine::RenderTexture* GXHelper::captureScreen(const std::vector<engine::Node*>& nodes, const engine::Size& size,
                                               bool keepScale, const engine::Vec2& offset) {
    const float s = keepScale ? 1.0f : coverScale(size);
    const std::vector<PlacementSnapshot> saved = snapshot(nodes);
    for (const PlacementSnapshot& p : saved) {
        p.node->setIgnoreAnchorPointForPosition(false);
        p.node->setScale(s);
        p.node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        p.node->setPosition(engine::Vec2(size.width / 2 + offset.x, size.height / 2 + offset.y));
    }
    engine::RenderTexture* target = drawInto(size.width, size.height, saved);
    for (const PlacementSnapshot& p : saved) p.restore();
    smooth(target);
    return target;
}

engine::RenderTexture* GXHelper::captureScreenWithSize(const std::vector<engine::Node*>& nodes,
                                                       const engine::Size& size) {
    const float s = coverScale(size);
    if (!(s > 0)) {
        engine::log("GXHelper::captureScreenWithSize: no picture of size %g x %g", size.width, size.height);
        return nullptr;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size canvas(size.width / s, size.height / s);
    // The middle of the visible area, cut to the asked aspect ratio.
    const engine::Vec2 origin((canvas.width - visible.width) * 0.5f, (canvas.height - visible.height) * 0.5f);
    const std::vector<PlacementSnapshot> saved = snapshot(nodes);
    for (const PlacementSnapshot& p : saved) {
        p.node->setIgnoreAnchorPointForPosition(false);
        p.node->setAnchorPoint(engine::Vec2(0, 0));
        p.node->setPosition(origin);
    }
    engine::RenderTexture* target = drawInto(canvas.width, canvas.height, saved);
    for (const PlacementSnapshot& p : saved) p.restore();
    smooth(target);
    return target;
}

engine::RenderTexture* GXHelper::captureNodeImage(engine::Node* node, const engine::Vec2& offset, float scale,
                                                  const engine::Size& size) {
    if (!node) {
        engine::log("GXHelper::captureNodeImage: no node");
        return nullptr;
    }
    node->setScale(scale);  // kept afterwards
    const engine::Vec2 position = node->getPosition();
    const engine::Vec2 anchor = node->getAnchorPoint();
    const engine::Size canvas = size.width > 0 && size.height > 0 ? size : node->getContentSize();
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    node->setPosition(engine::Vec2(canvas.width / 2 + offset.x, canvas.height / 2 + offset.y));
    engine::RenderTexture* target = engine::RenderTexture::create(static_cast<int>(canvas.width * scale),
                                                                  static_cast<int>(canvas.height * scale),
                                                                  engine::PixelFormat::RGBA8888, kDepth24Stencil8);
    if (target) {
        target->beginWithClear(0, 0, 0, 0);
        target->visitNode(node);
        target->end();
    }
    smooth(target);
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    return target;
}

engine::Sprite* GXHelper::getScaleSprite(engine::Sprite* sprite, float scale) {
    if (!sprite) {
        ENGINE_ASSERT(false, "");
        return nullptr;
    }
    const engine::Vec2 anchor = sprite->getAnchorPoint();
    const engine::Vec2 position = sprite->getPosition();
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(engine::Vec2(0, 0));
    sprite->setScale(scale);  // kept afterwards
    const engine::Size& size = sprite->getContentSize();
    engine::RenderTexture* target = engine::RenderTexture::create(static_cast<int>(size.width * scale),
                                                                  static_cast<int>(size.height * scale));
    if (target) {
        target->begin();
        target->visitNode(sprite);
        target->end();
    }
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor);
    if (!target) return nullptr;
    smooth(target);
    // Our targets hold upright pictures, so the new sprite shows the frame as is.
    engine::SpriteFrame* frame = target->getSprite()->getSpriteFrame();
    return frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
}
