/*
 * Opens the layout, then the currency bar, the buttons and the chosen tab, in that order. A tap on
 * a title hides the tabs made so far, stores the new tab and goes through
 * refreshWalfareCenterHead(), which marks the title, shows the tab's layer and redraws the dots.
 * Each tab is handed a callback to initRedNode(), so a claim made inside a tab updates the dots on
 * the titles. The open checks are static calls on the tab classes, so they also answer for tabs
 * not made yet.
 */
#include "Welfare/WalfareCenter.h"

#include <string>

#include "Items/VirtualCurrencyLayer.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "Welfare/DailyBonusLayer.h"
#include "Welfare/FreeStoreLayer.h"
#include "Welfare/SevenDayBonusLayer.h"
#include "Welfare/StrengthRenderLayer.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"

namespace {

constexpr const char* kOwner = "WalfareCenter";
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
// Over the currency bar (z 110), whose first panel spans the corner of the
// back button.
constexpr int kButtonsZOrder = 120;
constexpr int kButtonsTag = 100;

}  // namespace

WalfareCenter* WalfareCenter::showInNode(engine::Node* parent, WalfareType tab, const Callback& onClose) {
    WalfareCenter* centre = create(tab, onClose);
    // With a null parent the centre is still returned, but only the autorelease pool holds it, so
    // the caller must retain or attach it.
    if (centre && parent) parent->addChild(centre, kZOrder);
    return centre;
}

WalfareCenter* WalfareCenter::create(WalfareType tab, const Callback& onClose) {
    auto* centre = new WalfareCenter();
    if (!centre->init(tab, onClose)) {
        delete centre;
        return nullptr;
    }
    centre->autorelease();
    return centre;
}

bool WalfareCenter::init(WalfareType tab, const Callback& onClose) {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("%s: no centre without %s", kOwner, kLayout);
        return false;
    }
    // The tab has to be stored before refreshWalfareCenterHead(), which reads _tab to pick both
    // the title mark and the layer.
    _tab = tab;
    _onClose = onClose;
    initCurrency();
    initButtonLayer();
    refreshWalfareCenterHead();
    return true;
}

bool WalfareCenter::hasBounds() {
    return SevenDayBonusLayer::isBoundsTime() || DailyBonusLayer::isBoundsTime() ||
           (StrengthRenderLayer::isBoundsTime() && !StrengthRenderLayer::isBoundsWatch());
}

void WalfareCenter::initCurrency() {
    _currency = VirtualCurrencyLayer::create(kCurrencyMask);
    if (_currency) addChild(_currency, kCurrencyZOrder);
}

void WalfareCenter::initButtonLayer() {
    _buttons = UIButtonLayer::create("csb/btn_back.csb", false);
    // A missing button layout is not fatal: the centre still opens, without its back button.
    if (!_buttons) return;
    _buttons->setDelegate([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
    addChild(_buttons, kButtonsZOrder, kButtonsTag);
}

void WalfareCenter::showTabLayer(WalfareType tab) {
    // Reads nothing but _rootNode and the static checks, so a tab may run it even while
    // showInNode() has not yet returned its pointer.
    const Callback dots = [this] { initRedNode(); };
    switch (tab) {
        case WALFARE_SEVEN_DAY:
            // A tab whose creation failed leaves its pointer null, so the next show tries to make
            // it again.
            if (_sevenDay) _sevenDay->setLayerVisible(true);
            else _sevenDay = SevenDayBonusLayer::showInNode(this, dots);
            break;
        case WALFARE_DAILY:
            if (_daily) _daily->setLayerVisible(true);
            else _daily = DailyBonusLayer::showInNode(this, dots);
            break;
        case WALFARE_STRENGTH:
            if (_strength) _strength->setLayerVisible(true);
            else _strength = StrengthRenderLayer::showInNode(this, dots);
            break;
    }
}

void WalfareCenter::refreshWalfareCenterHead() {
    for (const char* mark : {"sp_title1", "sp_title2", "sp_title3"})
        if (engine::Node* node = _rootNode->findByName(mark)) node->setVisible(false);
    // The layout counts titles from 1 and the enum from 0: WALFARE_STRENGTH (2) lights
    // "sp_title3".
    const std::string mark = "sp_title" + std::to_string(static_cast<int>(_tab) + 1);
    if (engine::Node* node = _rootNode->findByName(mark)) node->setVisible(true);
    showTabLayer(_tab);
    // The sign-in tab keeps the title shown before it.
    if (_tab == WALFARE_SEVEN_DAY) popuplayout::setText(_rootNode, "txt_name", "新人福利", kOwner);
    else if (_tab == WALFARE_STRENGTH) popuplayout::setText(_rootNode, "txt_name", "体力补给", kOwner);
    initRedNode();
}

void WalfareCenter::initRedNode() {
    // The order must follow WalfareType and the "sp_title" numbers, since index i is matched with
    // mark i + 1 below.
    const bool open[] = {SevenDayBonusLayer::isBoundsTime(), DailyBonusLayer::isBoundsTime(),
                         StrengthRenderLayer::isBoundsTime() && !StrengthRenderLayer::isBoundsWatch()};
    for (int i = 0; i < 3; ++i) {
        engine::Node* mark = _rootNode->findByName("sp_title" + std::to_string(i + 1));
        // The dot hangs on the mark's parent, because the mark itself is hidden while its tab is
        // not selected and would hide the dot with it.
        engine::Node* holder = mark ? mark->getParent() : nullptr;
        if (!holder) continue;
        if (open[i]) GXHelper::getInstance()->addGuidanceToNode(holder, false, engine::Vec2(0, 15));
        else GXHelper::getInstance()->removeGuidance(holder);
    }
}

void WalfareCenter::close() {
    // Holds a reference to the end of the function: the callback may drop the centre from its
    // parent, and removeFromParent() still needs a live object.
    engine::RefPtr<WalfareCenter> self(this);
    if (_onClose) _onClose();
    removeFromParent();
}

void WalfareCenter::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    // "btn_back" removes the centre in the middle of this call, so a reference is kept until the
    // handler returns.
    engine::RefPtr<WalfareCenter> self(this);
    const std::string name = node->getName();
    if (name == "btn_title1" || name == "btn_title2" || name == "btn_title3") {
        // All made tabs are hidden first, the current one too; the refresh below then shows just
        // the chosen one.
        if (_sevenDay) _sevenDay->setLayerVisible(false);
        if (_daily) _daily->setLayerVisible(false);
        if (_strength) _strength->setLayerVisible(false);
        // The last character gives the tab: "btn_title3" ends in '3', and '3' - '1' is 2,
        // WALFARE_STRENGTH.
        _tab = static_cast<WalfareType>(name.back() - '1');
        refreshWalfareCenterHead();
    } else if (name == "btn_back") {
        close();
    } else if (name == "btn_diamond") {
        FreeStoreLayer::showInNode(getUILayer());
    }
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}
