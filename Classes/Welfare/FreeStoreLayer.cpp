/*
 * Builds a page over the current screen by adding a currency bar, a back button and an offer list
 * to a loaded layout. showInNode runs create and init, then hangs the page on the node. Inside
 * init a missing layout gives up the page, while a missing bar, button layer or panel leaves it
 * standing without that part.
 */
#include "Welfare/FreeStoreLayer.h"

#include "Items/VirtualCurrencyLayer.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "Welfare/AdsRewardLayer.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"

namespace {
constexpr const char* kOpenSound = "sounds/ui/lingo.mp3";
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr int kUIChildZOrder = 100;
constexpr int kButtonsTag = 100;
}  // namespace

FreeStoreLayer* FreeStoreLayer::showInNode(engine::Node* node) {
    if (!node) {
        engine::log("FreeStoreLayer: no node to show the free store in");
        return nullptr;
    }
    // The new page is autoreleased, so adding it to the node is what keeps it alive.
    FreeStoreLayer* page = create(node);
    if (page) node->addChild(page, kZOrder);
    return page;
}

FreeStoreLayer* FreeStoreLayer::create(engine::Node* node) {
    auto* page = new FreeStoreLayer();
    // A page that fails init has not been autoreleased yet, so it is deleted here directly.
    if (!page->init(node)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

// The node is not used here; showInNode does the attaching.
bool FreeStoreLayer::init(engine::Node*) {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("FreeStoreLayer: no page without %s", kLayout);
        return false;
    }
    initCurrency();
    initButtonLayer();
    if (engine::Node* panel = _rootNode->findByName("Panel_2")) _list = AdsRewardLayer::show(panel, panel);
    else engine::log("FreeStoreLayer: no \"Panel_2\" in %s; the page shows no offers", kLayout);
    setName(kNodeName);
    return true;
}

void FreeStoreLayer::initCurrency() {
    _currency = VirtualCurrencyLayer::create(kCurrencyMask);
    if (!_currency) return;
    addToUILayer(_currency, kUIChildZOrder, 0);
    // The bar's panels open this very page, so their touch is turned off to keep a second store
    // from stacking on the first.
    _currency->setShowFreeStoreBtnTouchEnable(false);
}

void FreeStoreLayer::initButtonLayer() {
    _buttons = UIButtonLayer::create("csb/btn_back.csb", false);
    if (!_buttons) return;
    // Forwards the button layer's taps to this page, where they are told apart by node name.
    _buttons->setDelegate([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
    addToUILayer(_buttons, kUIChildZOrder, kButtonsTag);
}

void FreeStoreLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    // Held over the removal: the sound below still plays for it.
    engine::RefPtr<FreeStoreLayer> self(this);
    if (node->getName() == "btn_back") removeFromParent();
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}

void FreeStoreLayer::onEnter() {
    StudioLayer::onEnter();
    RXAudioUtil::getInstance()->playEffect(kOpenSound, false);
}

void FreeStoreLayer::onExit() { StudioLayer::onExit(); }
