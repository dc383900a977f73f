/*
 * Shows a saved picture through a mask inside a holder node, removing the previous window first so
 * that repeated calls do not stack.
 */
#include "PK/PkPictureWindow.h"

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/ClippingNode.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Node.h"

void putPictureInWindow(engine::Node* holder, const char* mask, const std::string& file, const engine::Vec2& offset) {
    if (!holder) return;
    if (engine::Node* old = holder->getChildByName("clipping")) old->removeFromParent();
    auto* clipping = engine::ClippingNode::create(engine::Sprite::create(mask));
    clipping->setName("clipping");
    // With a threshold of 0, just the fully transparent parts of the mask hide the picture.
    clipping->setAlphaThreshold(0);
    const engine::Size& size = holder->getContentSize();
    clipping->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    holder->addChild(clipping);
    // The window is already in place, so a missing picture leaves it empty.
    engine::Sprite* picture = engine::Sprite::create(engine::FileUtils::getInstance()->getWritablePath() + file);
    if (!picture) {
        engine::log("PkVsLayer: no picture %s for the window", file.c_str());
        return;
    }
    picture->setPosition(offset);
    clipping->addChild(picture);
}
