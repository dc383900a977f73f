/*
 * Shows a fixed set of text slots filled from a list of paragraphs. create() runs init(), which
 * loads the layout, stores the texts and fills the slots; a finished tap on "bg" leads through
 * onWidgetClick to close(), which hands the removal to the closing clip.
 */
#include "Activities/ActivityRuleLayer.h"

#include "Popups/PopupClips.h"
#include "Popups/PopupHelpers.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kOwner = "ActivityRuleLayer";
constexpr const char* kCloseSound = "sounds/ui/bt_folder.mp3";
}  // namespace

ActivityRuleLayer* ActivityRuleLayer::showInNode(engine::Node* parent, const std::vector<std::string>& texts) {
    if (!parent) {
        engine::log("%s: no parent to show the rules in", kOwner);
        return nullptr;
    }
    ActivityRuleLayer* popup = create(texts);
    if (popup) parent->addChild(popup, kZOrder);
    return popup;
}

ActivityRuleLayer* ActivityRuleLayer::create(const std::vector<std::string>& texts) {
    auto* popup = new ActivityRuleLayer();
    if (!popup->init(texts)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool ActivityRuleLayer::init(const std::vector<std::string>& texts) {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("%s: no popup without %s", kOwner, kLayout);
        return false;
    }
    if (auto* bg = findViewByName<engine::ui::Widget>(_rootNode, "bg", nullptr)) {
        bg->setTouchEnabled(true);
        bg->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { onWidgetClick(sender, type); });
        popups::swallowTouches(_rootNode, "Panel_rule", kOwner);
    }
    _texts = texts;
    // Reads _texts, so it has to come after the assignment.
    initRulesView();
    return true;
}

void ActivityRuleLayer::initRulesView() {
    // With three paragraphs, Text_1 to Text_3 are shown and Text_4 and Text_5 hidden; a sixth
    // paragraph would not be shown. A slot the layout lacks is skipped and its paragraph is
    // dropped, not moved to the next slot.
    for (int i = 1; i <= kTexts; ++i) {
        auto* text = findViewByName<engine::ui::Text>(_rootNode, "Text_" + std::to_string(i), nullptr);
        if (!text) continue;
        const bool shown = static_cast<size_t>(i) <= _texts.size();
        text->setVisible(shown);
        if (shown) text->setString(_texts[i - 1]);
    }
}

void ActivityRuleLayer::onEnter() {
    StudioLayer::onEnter();
    popupclips::playIn(this);
}

void ActivityRuleLayer::onWidgetClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // ENDED alone counts, so a press that is cancelled does not close the popup.
    if (type == TouchEventType::ENDED && node && node->getName() == "bg") close();
}

void ActivityRuleLayer::close() {
    popupclips::playOutThenRemove(this);
    RXAudioUtil::getInstance()->playEffect(kCloseSound, false);
}
