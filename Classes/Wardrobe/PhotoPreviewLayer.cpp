/*
 * Builds a closable preview around one picture and hands out fresh copies of it with the logo
 * drawn in. init makes the checks and the clipped view, and keeps a reference to the picture
 * because composeHandOver draws it again for each save or share. A closing touch locks the screen
 * and starts closePreviewLayer, whose finish step unlocks it and removes the preview. Sharing
 * reaches closePreviewLayer too, through a result listener that is set before the share and
 * cleared on exit.
 */
#include "Wardrobe/PhotoPreviewLayer.h"

#include <algorithm>

#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/socialnetwork/RXSocialNetwork.h"
#include "TessoFramework/CrossPlatformAPI/systemfunction/RXSystemFunction.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "platform/core/Log.h"
#include "platform/graphics/ClippingNode.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"

namespace {
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr const char* kCloseSound = "sounds/ui/close.mp3";
constexpr float kPreviewLogoScale = 0.5f;

// A sprite of the picture, or null (logged) when it cannot be drawn.
engine::Sprite* spriteOf(engine::Image* picture) {
    engine::Texture2D* texture = engine::Texture2D::create();
    if (!picture || picture->isEmpty() || !texture->initWithImage(picture)) {
        engine::log("PhotoPreviewLayer: no picture to show");
        return nullptr;
    }
    return engine::Sprite::createWithTexture(texture);
}

engine::Sprite* logo() {
    engine::Sprite* sprite = engine::Sprite::create(PhotoPreviewLayer::kLogo);
    // With the bottom right corner as anchor, positions set later are those of the logo's right
    // and lower edges.
    if (sprite) sprite->setAnchorPoint(engine::Vec2(1, 0));
    return sprite;
}
}  // namespace

void PhotoPreviewLayer::showPhotoPreviewLayer(engine::Node* parent, engine::Image* picture) {
    if (!parent) {
        engine::log("PhotoPreviewLayer: no parent to show the preview on");
        return;
    }
    if (PhotoPreviewLayer* preview = create(picture)) parent->addChild(preview, kZOrder);
}

PhotoPreviewLayer* PhotoPreviewLayer::create(engine::Image* picture) {
    auto* layer = new PhotoPreviewLayer();
    if (layer->init(picture)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

PhotoPreviewLayer::~PhotoPreviewLayer() = default;

bool PhotoPreviewLayer::init(engine::Image* picture) {
    if (!initWithCSBFile(kLayout)) return false;
    engine::Node* photos = _rootNode ? _rootNode->findByName("photos") : nullptr;
    engine::Node* frame = _rootNode ? _rootNode->findByName("photos_bg") : nullptr;
    engine::Node* panel = _rootNode ? _rootNode->findByName("Panel") : nullptr;
    // Without its frame or the area that closes it the preview could not be left.
    if (!photos || !frame || !panel) {
        engine::log("PhotoPreviewLayer: %s lacks \"photos\", \"photos_bg\" or \"Panel\"", kLayout);
        return false;
    }
    _image = picture;
    engine::Sprite* photo = spriteOf(picture);
    engine::Sprite* stencil = engine::Sprite::create(kStencil);
    if (!photo || !stencil) {
        if (!stencil) engine::log("PhotoPreviewLayer: no stencil %s", kStencil);
        return false;
    }
    const engine::Size& frameSize = stencil->getContentSize();
    const engine::Size& photoSize = photo->getContentSize();
    // A 1000x2000 photo in a 500x800 frame gives 0.5 and 0.4. Scaling by 0.5 makes it 500x1000, so
    // 200 of the height is cut; 0.4 would leave it 400 wide and the frame partly bare.
    const float sx = frameSize.width / photoSize.width;
    const float sy = frameSize.height / photoSize.height;
    if (!_clipNode) {
        _clipNode = engine::ClippingNode::create(stencil);
        _clipNode->setAlphaThreshold(0);
        // The larger ratio covers the whole frame; the stencil cuts what sticks out.
        photo->setScale(std::max(sx, sy));
        photo->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _clipNode->addChild(photo);
        const engine::Size& area = photos->getContentSize();
        _clipNode->setPosition(engine::Vec2(area.width * 0.5f, area.height * 0.5f));
        photos->addChild(_clipNode, photos->getLocalZOrder() + 100);
        frame->setLocalZOrder(photos->getLocalZOrder() + 200);
    }
    if (_timeline) {
        // The end callback removes itself so that the opening clip's handler does not run again
        // later; closePreviewLayer sets its own for the closing clip.
        _timeline->play("photos_in", false);
        _timeline->setLastFrameCallFunc([this] { _timeline->clearLastFrameCallFunc(); });
    }
    if (engine::Sprite* mark = logo()) {
        mark->setScale(kPreviewLogoScale);
        mark->setPosition(engine::Vec2(frame->getContentSize().width - 30, 100));
        frame->addChild(mark);
    }
    GXHelper* helper = GXHelper::getInstance();
    helper->addNodeEvent(photos, nullptr, true);
    helper->addNodeEvent(
        panel,
        [this](GXHelper::_EventParams params) {
            if (!params.isTouchEndedInSide()) return;
            // Locked before the clip starts, so that a second touch does not begin another closing
            // while it plays.
            GXHelper::getInstance()->lockScreen(nullptr);
            closePreviewLayer();
        },
        true);
    return true;
}

// Draws the stored picture in a new, unclipped and unscaled sprite, so the result holds the whole
// picture, not just the part visible in the frame. The sprite on screen is left alone.
engine::Image* PhotoPreviewLayer::composeHandOver() const {
    engine::Sprite* composition = spriteOf(_image.get());
    if (!composition) return nullptr;
    if (engine::Sprite* mark = logo()) {
        // Counted from the screen's width, so the logo ends 20 short of the right edge when the
        // picture is as wide as the screen.
        mark->setPosition(engine::Vec2(tessoFramework::SCREEN_SIZE.width - 20, 50));
        composition->addChild(mark);
    }
    engine::RenderTexture* capture =
        GXHelper::getInstance()->captureNodeImage(composition, engine::Vec2(0, 0), 1.0f, engine::Size(0, 0));
    if (!capture) {
        engine::log("PhotoPreviewLayer: the picture could not be captured");
        return nullptr;
    }
    return capture->newImage();
}

void PhotoPreviewLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    const std::string& name = node->getName();
    if (name != "btn_save" && name != "btn_share") return;
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
    engine::Image* picture = composeHandOver();
    if (!picture) return;
    if (name == "btn_save") {
        // The result handler captures nothing, so it does not depend on the preview still being
        // there.
        RXSystemFunction().saveToAlbum(
            picture, [](bool saved) { if (saved) RXSystemFunction().popAlertDialog("保存成功!", ""); }, "default");
    } else {
        // Set before the share starts, so a result that arrives at once is not lost.
        RXSocialNetwork::getInstance()->setOnSocialNeworkResult([this](int code) { onSocialNeworkResult(code); });
        RXSocialNetwork::getInstance()->shareWithImage(picture);
    }
    // Both services are done with the picture when they return.
    picture->release();
}

void PhotoPreviewLayer::onSocialNeworkResult(int) {
    // The result is delivered on the engine thread, and only while the
    // listener is set: the preview's exit clears it, so a late result finds nothing.
    showSocialNeworkResultUI();
}

void PhotoPreviewLayer::showSocialNeworkResultUI() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    if (!settings->getBoolForKey(kSharedKey, false)) {
        settings->setBoolForKey(kSharedKey, true);
        settings->flush();
    }
    closePreviewLayer();
    // Uses no member, because without a timeline the call above has already removed the preview.
    // Clearing the listener keeps a second result from starting the closing again.
    RXSocialNetwork::getInstance()->setOnSocialNeworkResult(nullptr);
}

void PhotoPreviewLayer::closePreviewLayer() {
    // Held by the parent until the clip ends.
    auto finish = [this] {
        if (_timeline) _timeline->clearLastFrameCallFunc();
        GXHelper::getInstance()->unlockScreen(nullptr);
        removeFromParent();
    };
    if (_timeline) {
        // The handler is in place before the clip starts, replacing one left from the opening
        // clip. Without a timeline there is no last frame to wait for, so finish runs at once.
        _timeline->setLastFrameCallFunc(finish);
        _timeline->play("photos_out", false);
    } else {
        finish();
    }
    RXAudioUtil::getInstance()->playEffect(kCloseSound, false);
}

void PhotoPreviewLayer::onExit() {
    StudioLayer::onExit();
    // Covers other ways out, such as the parent being removed during a share: the listener holds a
    // bare this and must not outlive the preview.
    RXSocialNetwork::getInstance()->setOnSocialNeworkResult(nullptr);
}
