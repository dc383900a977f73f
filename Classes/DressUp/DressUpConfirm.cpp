// DressUpLayer: the confirm button. The outfit is checked against the stage's
// must-wear item and the rule that a dress, or a top with bottoms, is worn;
// the dressed model is drawn into "model.png" (and, in free style, the head
// into "model_head.png"), then the mode decides: the versus caller hears true,
// free style saves the outfit, a story stage goes on to the result screen,
// through the pet choice when the dog is unlocked.
#include "DressUp/DressUpLayer.h"

#include "DressUp/Protagonist.h"
#include "Items/Energy.h"
#include "Pets/ChoosePetLayer.h"
#include "Pets/PetManager.h"
#include "Popups/PopDetailsWayLayer.h"
#include "Popups/PopTipKnowLayer.h"
#include "Popups/PopTipLayer.h"
#include "Story/MissionResultView.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/ClippingNode.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"

namespace {
constexpr const char* kHolderName = "model";
// The holder's picture is drawn shifted so the model's shadow stays inside.
const engine::Vec2 kModelPictureOffset(30, 0);
constexpr float kModelPictureScale = 1.0f;
constexpr const char* kHeadStencil = "piblic/head_stencil.png";
const engine::Vec2 kHeadInPicture(-30, -320);
const engine::Size kHeadSize(300, 230);
const engine::Vec2 kHeadCaptureOffset(0, -350);
constexpr const char* kMustWearQuestion = "本关要求必须穿戴%s,确定前往获取吗？";
constexpr const char* kMustWearNotice = "本关要求必须穿戴%s,请穿戴上它";
constexpr const char* kOutfitNotice = "穿上连衣裙或上下装才可以%s哦";
constexpr const char* kSavedTip = "保存成功";
constexpr const char* kNoEnergyTip = "体力不足";
// Only the dog's unlock offers the pet choice before the result.
constexpr int kChoicePet = 703;
constexpr int kPetEnergyCost = 5;
}  // namespace

void DressUpLayer::clickBtnConfirm() {
    ++_confirmCount;
    const ClothingRecord worn = RoleClothingManager::getInstance()->getClothingData();
    const bool dress = worn.count(SORT_DRESS) > 0;
    const bool top = worn.count(SORT_TOP) > 0;
    const bool bottoms = worn.count(SORT_BOTTOMS) > 0;
    if (_mustWearPropId != 0) {
        bool wearing = false;
        for (const auto& entry : worn)
            if (entry.second == _mustWearPropId) wearing = true;
        Prop* required = PropManager::getInstance()->getPropConfig(_mustWearPropId);
        const std::string name = required ? required->getName() : std::string();
        if (!required || required->getCounts() < 1) {
            // The record is emptied while the player goes shopping (the model
            // keeps the clothes); either answer puts the outfit back.
            const ClothingRecord saved = worn;
            RoleClothingManager::getInstance()->clearAllData();
            const int mustWear = _mustWearPropId;
            PopTipLayer::showInNode(
                engine::formatString(kMustWearQuestion, name.c_str()), true,
                [this, saved, mustWear] { PopDetailsWayLayer::showInNode(mustWear, 1, [this, saved] { redress(saved); }); },
                [saved] {
                    RoleClothingManager* record = RoleClothingManager::getInstance();
                    for (const auto& entry : saved) record->holdClothing(entry.first, entry.second);
                });
            return;
        }
        if (!wearing) {
            PopTipKnowLayer::showInNode(this, engine::formatString(kMustWearNotice, name.c_str()), nullptr, nullptr);
            return;
        }
    }
    wearTopBottomOrDress(dress || (top && bottoms));
}

void DressUpLayer::wearTopBottomOrDress(bool outfitComplete) {
    if (!outfitComplete) {
        PopTipKnowLayer::showInNode(this, engine::formatString(kOutfitNotice, _isFreeStyle ? "保存" : "评分"), nullptr,
                                    nullptr);
        return;
    }
    engine::RefPtr<engine::RenderTexture> picture(captureModel());
    savePicture(picture.get(), kModelPicture);
    if (_isFreeStyle && picture) saveHeadPicture(picture.get());
    if (_pkId != 0) {
        if (_exitCallback) _exitCallback(true);
        return;
    }
    if (_isFreeStyle) {
        RoleClothingManager::getInstance()->saveFreeStyleDressCloth();
        showTip(kSavedTip);
        return;
    }
    showChoosePet(PetManager::getInstance()->isUnlock(kChoicePet));
}

void DressUpLayer::showChoosePet(bool petUnlocked) {
    const ClothingRecord saved = RoleClothingManager::getInstance()->getClothingData();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!petUnlocked) {
        MissionResultView::show(running, _subLevelId, _isPushed);
        return;
    }
    // The choice may change the record while it shows; both ways out dress the saved outfit again.
    auto redressOnly = [this, saved] {
        RoleClothingManager::getInstance()->clearAllData();
        for (const auto& entry : saved) modelDressUp(entry.second);
    };
    ChoosePetLayer::showInNode(this, redressOnly, [this, redressOnly] {
        redressOnly();
        Energy* energy = Energy::getInstance();
        // Below the cost the result would open for free: the player stays here instead.
        if (energy->getEnergyValue() < kPetEnergyCost) {
            showTip(kNoEnergyTip);
            return;
        }
        {
            // The energy and the play it pays for reach the file together.
            engine::UserDefault::Batch batch;
            energy->updateEnergy(-kPetEnergyCost, false);
            MissionResultView::show(engine::Director::getInstance()->getRunningScene(), _subLevelId, _isPushed);
        }
        if (_isPushed) setOpacity(0);
    });
}

engine::RenderTexture* DressUpLayer::captureModel() {
    engine::Node* holder = _contentLayer ? _contentLayer->getChildByName(kHolderName) : nullptr;
    if (!holder) {
        engine::log("DressUpLayer: no model holder to draw into %s", kModelPicture);
        return nullptr;
    }
    return GXHelper::getInstance()->captureNodeImage(holder, kModelPictureOffset, kModelPictureScale,
                                                     engine::Size(0, 0));
}

bool DressUpLayer::savePicture(engine::RenderTexture* picture, const char* file) {
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + file;
    if (!picture || !picture->saveToFile(path, true)) {
        engine::log("DressUpLayer: %s could not be written", path.c_str());
        return false;
    }
    return true;
}

bool DressUpLayer::saveModelPicture() {
    engine::RefPtr<engine::RenderTexture> picture(captureModel());
    return savePicture(picture.get(), kModelPicture);
}

void DressUpLayer::saveHeadPicture(engine::RenderTexture* model) {
    engine::Sprite* stencil = engine::Sprite::create(kHeadStencil);
    engine::Sprite* head = engine::Sprite::createWithTexture(model->getTexture());
    if (!stencil || !head) {
        engine::log("DressUpLayer: no head picture without %s", kHeadStencil);
        return;
    }
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setAlphaThreshold(0);
    head->setPosition(kHeadInPicture);
    clip->addChild(head);
    engine::RefPtr<engine::RenderTexture> picture(
        GXHelper::getInstance()->captureScreen({clip}, kHeadSize, true, kHeadCaptureOffset));
    savePicture(picture.get(), kModelHeadPicture);
}
