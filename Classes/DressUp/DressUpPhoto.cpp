// DressUpLayer: the free-style photo panel ("csb/photo.csb") with its save
// and share buttons, and the share reward: the first share result of a day
// (its code is not examined) wins 5 diamonds; the hub's daily reset clears
// "share_freestyle_photo" again.
#include "DressUp/DressUpLayer.h"

#include "DressUp/Protagonist.h"
#include "Popups/CongratulationLayer.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/socialnetwork/RXSocialNetwork.h"
#include "platform/actions/ActionComposite.h"
#include "platform/actions/ActionInstant.h"
#include "platform/actions/AppearanceActions.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/graphics/LayerColor.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
constexpr uint8_t kFlashAlpha = 180;
constexpr float kFlashTime = 0.5f;
constexpr int kFlashBlinks = 1;

// The camera flash: white over the visible size, blinking once, then gone.
void flash(CFLayer* screen) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::LayerColor* white =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, kFlashAlpha), visible.width, visible.height);
    white->setIgnoreAnchorPointForPosition(false);
    white->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    white->setPosition(engine::Vec2(visible.width * 0.5f, visible.height * 0.5f));
    white->setVisible(false);
    screen->addToUILayer(white, 0, 0);
    white->runAction(engine::Sequence::create({engine::Blink::create(kFlashTime, kFlashBlinks),
                                               engine::RemoveSelf::create(true)}));
}

// "分享穿搭" without the diamond once the reward is won.
void showShared(engine::Node* panel) {
    engine::Node* share = panel ? panel->findByName("btn_share") : nullptr;
    if (!share) return;
    if (auto* text = dynamic_cast<engine::ui::Text*>(share->findByName("Text_1")))
        text->setString(DressUpLayer::kSharedText);
    if (engine::Node* diamond = share->findByName("diamond")) diamond->setVisible(false);
}
}  // namespace

void DressUpLayer::setPhotoInterfaceVisible(bool show) {
    if (!_photoPanel) {
        _photoPanel = GXHelper::getInstance()->loadCSB(kPhotoLayout, "");
        if (!_photoPanel) {
            engine::log("DressUpLayer: no photo panel without %s", kPhotoLayout);
            return;
        }
        _photoPanelTimeline = GXHelper::getInstance()->getActionTimeLine(kPhotoLayout, _photoPanel);
        addChild(_photoPanel, kPhotoPanelZOrder);
    }
    auto click = [this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); };
    GXHelper::getInstance()->findViewByName<engine::ui::Button>(_photoPanel, "btn_save", click);
    GXHelper::getInstance()->findViewByName<engine::ui::Button>(_photoPanel, "btn_share", click);
    engine::Node* sharePanel = _photoPanel->findByName("Panel_share");
    engine::Node* photoButton = _rootNode ? _rootNode->findByName("btn_photo") : nullptr;
    const bool rewarded = engine::UserDefault::getInstance()->getBoolForKey(kShareRewardKey, false);
    if (show) {
        setBackground(kPhotoBackdrop);
        _photoPanelShown = true;
        if (photoButton) photoButton->setVisible(false);
        if (_photoPanelTimeline) _photoPanelTimeline->play("photo_in", false);
        if (sharePanel) sharePanel->setVisible(true);
        if (rewarded) showShared(_photoPanel);
        removeTouchEvent();
        flash(this);
        // The model stands still for the photo.
        if (_model) _model->clearAniTracks();
        RXAudioUtil::getInstance()->playEffect(kCameraSound, false);
    } else {
        setBackground(kDressBackdrop);
        _photoPanelShown = false;
        if (_photoPanelTimeline) _photoPanelTimeline->play("photo_out", false);
        if (sharePanel) sharePanel->setVisible(false);
        if (photoButton) photoButton->setVisible(true);
        registerTouchEvent();
        if (_model) _model->protagonistPlayAnimation("idle_1");
    }
    if (_rootNode) _rootNode->setVisible(!show);
}

void DressUpLayer::onSocialNeworkResult(int) {
    // The bridge already hands the result to the engine thread and reads the
    // callback only then, so a second hand-over could only outlive the screen.
    showSocialNeworkResultUI();
}

void DressUpLayer::showSocialNeworkResultUI() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    if (!settings->getBoolForKey(kShareRewardKey, false)) {
        {
            // The flag and the diamonds reach the file together.
            engine::UserDefault::Batch batch;
            settings->setBoolForKey(kShareRewardKey, true);
            CongratulationLayer::showInNode(this, {}, kShareRewardDiamonds, 0, 0, 0, 0, 0, 0, nullptr);
            settings->flush();
        }
        showShared(_photoPanel);
    }
    RXSocialNetwork::getInstance()->setOnSocialNeworkResult(nullptr);
}
