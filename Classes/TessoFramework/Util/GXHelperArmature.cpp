// GXHelper aspect: displays of bone armatures (pictures in bones, hidden and
// shown bones, touch areas over bones) and movements played in sequence.
#include "TessoFramework/Util/GXHelper.h"

#include <algorithm>

#include "platform/armature/Armature.h"
#include "platform/armature/Skin.h"
#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteFrame.h"

using engine::armature::Armature;
using engine::armature::Bone;

engine::Node* GXHelper::addBoneEvent(engine::Node* parent, Armature* armature, const std::string& boneName,
                                     const NodeTouchCallback& callback) {
    Bone* bone = armature ? armature->getBone(boneName) : nullptr;
    ENGINE_ASSERT(bone != nullptr, "The Bone is nullptr");
    if (!bone || !parent) return nullptr;
    engine::Node* display = bone->getDisplayRenderNode();
    if (!display) {
        engine::log("GXHelper::addBoneEvent: bone '%s' shows no display", boneName.c_str());
        return nullptr;
    }
    const engine::Size size = display->getContentSize();
    engine::Node* area = engine::Node::create();
    area->setName(boneName);
    area->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    area->setContentSize(size);
    area->setPosition(display->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    area->setScaleX(bone->getBoneData().scaleX);
    area->setScaleY(bone->getBoneData().scaleY);
    parent->addChild(area);
    setNodeEvent(area, false, callback, true);
    return area;
}

void GXHelper::changeBoneSkin(Armature* armature, const std::string& boneName, const std::string& pictureFile) {
    changeBoneSkin(armature, boneName, engine::Sprite::create(pictureFile));
}

void GXHelper::changeBoneSkin(Armature* armature, const std::string& boneName, engine::Node* picture) {
    ENGINE_ASSERT(armature != nullptr, "The Armature is nullptr");
    Bone* bone = armature ? armature->getBone(boneName) : nullptr;
    if (!bone) return;
    bone->changeDisplayWithIndex(0, false);
    if (auto* skin = dynamic_cast<engine::armature::Skin*>(bone->getDisplayRenderNode())) {
        // The picture display keeps its place and takes the new frame.
        auto* sprite = dynamic_cast<engine::Sprite*>(picture);
        engine::SpriteFrame* frame = sprite ? sprite->getSpriteFrame() : nullptr;
        if (frame) skin->setSpriteFrame(frame);
        return;
    }
    if (!picture) return;
    bone->addDisplay(picture, 0);
    bone->changeDisplayWithIndex(0, true);
}

void GXHelper::hideBone(Armature* armature, const std::string& boneName) {
    if (!armature) {
        engine::log("Armature can not be nullptr!");
        return;
    }
    Bone* bone = armature->getBone(boneName);
    if (!bone) return;
    if (engine::Node* display = bone->getDisplayRenderNode()) display->setOpacity(0);
    bone->changeDisplayWithIndex(-1, false);
}

void GXHelper::showBone(Armature* armature, const std::string& boneName) {
    if (!armature) {
        engine::log("Armature can not be nullptr!");
        return;
    }
    Bone* bone = armature->getBone(boneName);
    if (!bone) return;
    if (bone->getDisplayIndex() < 0) bone->changeDisplayWithIndex(0, false);
    if (engine::Node* display = bone->getDisplayRenderNode()) display->setOpacity(255);
}

void GXHelper::sequenceAniamtions(Armature* armature, const std::vector<std::string>& movements) {
    const auto end = std::find(movements.begin(), movements.end(), kSequenceEnd);
    if (!armature || movements.begin() == end) {
        engine::log("GXHelper::sequenceAniamtions: %s", armature ? "no movement named" : "no armature");
        return;
    }
    _sequence.assign(movements.begin(), end);
    _sequenceCurrent = _sequence.front();
    _sequence.erase(_sequence.begin());
    armature->getAnimation()->setMovementEventCallFunc(
        [this](Armature* played, engine::armature::MovementEventType type, const std::string& movement) {
            sequenceStep(played, static_cast<int>(type), movement);
        });
    armature->getAnimation()->play(_sequenceCurrent, -1, -1);
}

void GXHelper::sequenceStep(Armature* armature, int eventType, const std::string& movement) {
    engine::log("%s = %s, t = %d, size = %d", movement.c_str(), _sequenceCurrent.c_str(), eventType,
                static_cast<int>(_sequence.size()));
    const int complete = static_cast<int>(engine::armature::MovementEventType::COMPLETE);
    if (movement == _sequenceCurrent && eventType == complete && !_sequence.empty()) {
        _sequenceCurrent = _sequence.front();
        _sequence.erase(_sequence.begin());
        armature->getAnimation()->play(_sequenceCurrent, -1, -1);
    } else if (_sequence.empty()) {
        armature->getAnimation()->setMovementEventCallFunc(nullptr);
        _sequence.clear();
        _sequenceCurrent.clear();
    }
}

void GXHelper::setBonesBlendFuncAlpha(Armature* armature) {
    if (!armature) return;
    for (const auto& entry : armature->getBoneDic()) entry.second->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
}

void GXHelper::changeSkinWithScale(Armature* armature, const std::string& boneName, engine::Node* node,
                                   float scale) {
    Bone* bone = armature ? armature->getBone(boneName) : nullptr;
    if (!bone || !node) {
        engine::log("GXHelper::changeSkinWithScale: %s", bone ? "no node" : "bone not found");
        return;
    }
    const engine::armature::BoneData& data = bone->getBoneData();
    node->setPosition(engine::Vec2(data.x * (1 - scale), data.y * (1 - scale)));
    bone->addDisplay(node, 0);
    bone->changeDisplayWithIndex(0, true);
}
