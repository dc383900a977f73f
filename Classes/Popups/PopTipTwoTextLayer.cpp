#include "Popups/PopTipTwoTextLayer.h"

#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kLayout = "csb/pop_tip_3.csb";
constexpr const char* kConfirmName = "btn_yes";
constexpr const char* kCancelName = "btn_no";

}  // namespace

PopTipTwoTextLayer* PopTipTwoTextLayer::showInNode(const std::string& firstLine, const std::string& secondLine,
                                                   bool cancelOnLeft, const Callback& onConfirm,
                                                   const Callback& onCancel) {
    engine::Director* director = engine::Director::getInstanceIfExists();
    engine::Scene* scene = director ? director->getRunningScene() : nullptr;
    if (!scene) {
        engine::log("PopTipTwoTextLayer: no running scene for \"%s\"", firstLine.c_str());
        return nullptr;
    }
    auto* popup = new PopTipTwoTextLayer();
    if (!popup->init(firstLine, secondLine, cancelOnLeft)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->_onConfirm = onConfirm;
    popup->_onCancel = onCancel;
    scene->addChild(popup, kZOrder);
    return popup;
}

bool PopTipTwoTextLayer::init(const std::string& firstLine, const std::string& secondLine, bool cancelOnLeft) {
    if (!initWithCSBFile(kLayout)) return false;
    if (auto* text = findViewByName<engine::ui::Text>(_rootNode, "txt_1", nullptr)) text->setString(firstLine);
    if (auto* text = findViewByName<engine::ui::Text>(_rootNode, "txt_2", nullptr)) text->setString(secondLine);
    auto* left = findViewByName<engine::ui::Button>(_rootNode, "btn_left", nullptr);
    auto* right = findViewByName<engine::ui::Button>(_rootNode, "btn_right", nullptr);
    engine::ui::Button* cancel = cancelOnLeft ? left : right;
    engine::ui::Button* confirm = cancelOnLeft ? right : left;
    if (confirm) {
        confirm->setTitleText("确定");
        confirm->setName(kConfirmName);
    }
    if (cancel) {
        cancel->setTitleText("取消");
        cancel->setName(kCancelName);
    }
    return true;
}

void PopTipTwoTextLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    if (node->getName() == kConfirmName) closeWith(_onConfirm);
    else if (node->getName() == kCancelName) closeWith(_onCancel);
}

void PopTipTwoTextLayer::closeWith(const Callback& callback) {
    // A second tap in the same frame must not answer twice.
    if (_closed) return;
    _closed = true;
    const Callback run = callback;
    removeFromParent();
    if (run) run();
}
