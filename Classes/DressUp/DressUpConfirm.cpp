// DressUpLayer: the confirm button and the picture of the dressed model the
// result screen reads. Until the outfit confirmation lands, the button only
// counts its taps (getConfirmCount) and says so in the log.
#include "DressUp/DressUpLayer.h"

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/RenderTexture.h"

namespace {
constexpr const char* kHolderName = "model";
// The holder's picture is drawn shifted so the model's shadow stays inside.
const engine::Vec2 kModelPictureOffset(30, 0);
constexpr float kModelPictureScale = 1.0f;
}  // namespace

void DressUpLayer::clickBtnConfirm() {
    ++_confirmCount;
    engine::log("DressUpLayer: confirm tapped (%d); the outfit confirmation is not built yet", _confirmCount);
}

bool DressUpLayer::saveModelPicture() {
    engine::Node* holder = _contentLayer ? _contentLayer->getChildByName(kHolderName) : nullptr;
    if (!holder) {
        engine::log("DressUpLayer: no model holder to draw into %s", kModelPicture);
        return false;
    }
    engine::RenderTexture* picture =
        GXHelper::getInstance()->captureNodeImage(holder, kModelPictureOffset, kModelPictureScale, engine::Size(0, 0));
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + kModelPicture;
    if (!picture || !picture->saveToFile(path, true)) {
        engine::log("DressUpLayer: %s could not be written", path.c_str());
        return false;
    }
    return true;
}
