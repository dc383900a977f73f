// The photo preview ("csb/photos.csb"): a picture, typically a capture of the
// dressed model, cut to the frame's stencil with the logo in its corner, and
// two buttons that hand the picture with the full-size logo to the album
// ("btn_save", the preview staying) or to sharing ("btn_share", the preview
// closing at the first result). A touch ending outside the frame closes it.
//
// No screen opens it yet; it is the entry point for one that will.
#pragma once

#include "TessoFramework/Layer/StudioLayer.h"
#include "platform/core/RefVector.h"

namespace engine {
class ClippingNode;
class Image;
}  // namespace engine

class PhotoPreviewLayer : public StudioLayer {
public:
    static constexpr const char* kLayout = "csb/photos.csb";
    static constexpr const char* kStencil = "ui_public/photos/photos.png";
    static constexpr const char* kLogo = "bg/logo_home.png";
    static constexpr const char* kSharedKey = "sharePhoto";
    static constexpr int kZOrder = 100;

    // Adds a new preview of the picture to the parent; nothing when it cannot be built.
    static void showPhotoPreviewLayer(engine::Node* parent, engine::Image* picture);
    // Null when the layout or the picture cannot be shown.
    static PhotoPreviewLayer* create(engine::Image* picture);
    ~PhotoPreviewLayer() override;

    void onExit() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    virtual bool init(engine::Image* picture);

    // Plays "photos_out", then unlocks the running scene and removes the preview.
    void closePreviewLayer();
    // The share result, on the engine thread; any code closes the preview.
    void onSocialNeworkResult(int code);
    void showSocialNeworkResultUI();

    engine::Image* getImage() const { return _image.get(); }
    engine::ClippingNode* getClipNode() const { return _clipNode; }
    std::string getDescription() const override { return "PhotoPreviewLayer"; }

private:
    // The base's argument-less init stays, out of reach: the preview needs its picture.
    using StudioLayer::init;
    PhotoPreviewLayer() = default;
    // The picture with the logo at full size, as a new picture of the picture's size
    // (the caller owns one reference); null when it cannot be captured.
    engine::Image* composeHandOver() const;

    engine::RefPtr<engine::Image> _image;
    engine::ClippingNode* _clipNode = nullptr;  // a child of "photos"
};
