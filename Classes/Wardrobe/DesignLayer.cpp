/*
 * Builds the suit design popup, shows the chosen part and routes its buttons and guide steps. The
 * part name ties the pieces together: it names the strip's boxes, finds the item in the suit and
 * picks the recipe. init settles the starting part, builds the strip and calls refreshInfo; a tap
 * on a box changes _partName and redraws the part and its recipe. Suits and items are looked up
 * afresh through their managers, so refreshInfo after a make or a visit to the ways popup shows
 * current counts. Callbacks that may outlast the popup hold a reference to it.
 */
#include "Wardrobe/DesignLayer.h"

#include <vector>

#include "Hub/NoviceGuide.h"
#include "Hub/NoviceGuideLayer.h"
#include "Items/DecorationProp.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Items/VirtualCurrencyLayer.h"
#include "Popups/PopDetailsWayLayer.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/AdaptScreenManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "Wardrobe/DesignRules.h"
#include "Wardrobe/SuitLayer.h"
#include "platform/actions/ActionComposite.h"
#include "platform/actions/ActionInstant.h"
#include "platform/actions/ActionInterval.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/core/RefVector.h"
#include "platform/events/NotificationCenter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace {

constexpr const char* kOwner = "DesignLayer";
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr const char* kEnterSound = "sounds/ui/lingo.mp3";
constexpr const char* kButtonsLayout = "csb/btn_back.csb";
constexpr const char* kStripBackground = "ui_public/design_center/btn_bg.png";
constexpr const char* kFinishBadge = "ui_public/design_center/finish.png";
constexpr const char* kFinishName = "finish";
constexpr const char* kSelectName = "select_bg";
constexpr int kButtonsTag = 100;
// Added to the height of the strip's host panel before the strip is centred in it.
constexpr float kStripGrowth = 100;
constexpr float kStripHeight = 200;
constexpr float kStripY = 84;
// The guide makes item 109014 from item 109004.
constexpr int kGuidePart = 109014;
constexpr int kGuideMaterial = 109004;
constexpr int kGuideMaterialEnough = 2;  // more than this many copies
constexpr int kStepIntro = 55;
constexpr int kStepWays = 56;
constexpr int kStepMake = 58;

void playClick() { RXAudioUtil::getInstance()->playEffect(kClickSound, false); }

// Building a std::string from a null pointer is undefined, so a kind without a name becomes an
// empty string.
std::string partNameOf(SORT kind) {
    const char* name = PropManager::getPropNameBySort(kind);
    return name ? name : "";
}

}  // namespace

DesignLayer* DesignLayer::show(engine::Node* parent, int suitId, SORT kind, const Callback& onClose) {
    if (!parent) {
        engine::log("%s: no parent to show suit %d in", kOwner, suitId);
        return nullptr;
    }
    DesignLayer* popup = create(suitId, kind, onClose);
    if (popup) parent->addChild(popup, kZOrder);
    return popup;
}

// Ownership passes to the autorelease pool after a successful init; until the popup is added to a
// parent, nothing else here keeps it alive. A failed popup is deleted at once.
DesignLayer* DesignLayer::create(int suitId, SORT kind, const Callback& onClose) {
    auto* popup = new DesignLayer();
    if (!popup->init(suitId, kind, onClose)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// The order matters: the part name has to be known before the strip is built, because the strip
// highlights the matching box, and the strip has to exist before refreshInfo can add badges to it.
// A missing suit does not fail the init; the popup opens without a strip. A missing layout does.
bool DesignLayer::init(int suitId, SORT kind, const Callback& onClose) {
    if (!popuplayout::loadLayout(this, kLayout)) return false;
    _suitId = suitId;
    Suit* suit = SuitManager::getInstance()->getSuit(suitId);
    if (!suit) engine::log("%s: no suit %d; the popup shows no part", kOwner, suitId);
    const std::vector<int> order = suit ? suit->getSuitOrder() : std::vector<int>{};
    // A given kind wins. Otherwise the first entry of the suit's order is used, or 0 when there is
    // no order to take it from.
    _kind = kind != 0 ? kind : static_cast<SORT>(order.empty() ? 0 : order.front());
    _onClose = onClose;
    _partName = partNameOf(_kind);
    initScrollView();
    refreshInfo();
    // In the UI layer in this order: the back button above the currency bar,
    // whose first panel shares its corner, and the showcase above both.
    initCurrency();
    _buttons = UIButtonLayer::create(kButtonsLayout, false);
    if (_buttons) {
        _buttons->setDelegate([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
        addToUILayer(_buttons, 100, kButtonsTag);
    }
    // The panel registered here is taken off again in onExit, so the two calls have to stay
    // paired.
    if (engine::Node* panel = _rootNode->findByName("Panel")) AdaptScreenManager::getInstance()->pushNodeNeedAdapt(panel);
    return true;
}

void DesignLayer::initCurrency() {
    _currency = VirtualCurrencyLayer::create(kCurrencyMask);
    if (_currency) addToUILayer(_currency, 100, 0);
}

// Builds one background with a check box inside it for each kind in the suit's order. Without the
// host panel or the suit _strip stays null, and the methods that use it test for that.
void DesignLayer::initScrollView() {
    Suit* suit = SuitManager::getInstance()->getSuit(_suitId);
    engine::Node* host = _rootNode->findByName("Panel_ScrollView");
    if (!host || !suit) {
        if (!host) engine::log("%s: %s has no \"Panel_ScrollView\"; no parts strip", kOwner, kLayout);
        return;
    }
    engine::Size size = host->getContentSize();
    size.height += kStripGrowth;
    host->setContentSize(size);

    _strip = engine::ui::ScrollView::create();
    _strip->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    // The viewport is as wide as the visible screen, while the inner container set at the end is
    // as wide as the cells together; the difference is what can be scrolled.
    _strip->setContentSize(engine::Size(engine::Director::getInstance()->getVisibleSize().width, kStripHeight));
    _strip->setScrollBarEnabled(false);
    _strip->setBounceEnabled(true);
    _strip->setAnchorPoint(engine::Vec2(0, 0.5f));
    _strip->setPosition(engine::Vec2(0, size.height / 2));
    host->addChild(_strip);

    float right = 0, height = 0;
    const std::vector<int> order = suit->getSuitOrder();
    for (size_t i = 0; i < order.size(); ++i) {
        const std::string name = partNameOf(static_cast<SORT>(order[i]));
        auto* background = engine::ui::ImageView::create(kStripBackground);
        background->setName(kSelectName);
        background->setAnchorPoint(engine::Vec2(1, 0.5f));
        const engine::Size cell = background->getContentSize();
        // The anchor is on the right edge, so a cell is placed by where it ends. With cells 120
        // wide the first sits at 120 and the second at 240, and the last value of right is also
        // the total width of the strip.
        right = static_cast<float>(i + 1) * cell.width;
        height = cell.height;
        background->setPosition(engine::Vec2(right, kStripY));
        // Every background stays in the strip, and opacity alone marks the chosen one.
        // onCheckBoxClick moves the mark by changing the same value.
        background->setOpacity(name == _partName ? 255 : 0);
        _strip->addChild(background);

        auto* box = engine::ui::CheckBox::create(engine::formatString("%s%s.png", "ui_public/dress/", name.c_str()),
                                                 engine::formatString("%s%s_s.png", "ui_public/design_center/",
                                                                      name.c_str()));
        // The box carries the part name as its node name. refreshInfo finds it by that name, and
        // onCheckBoxClick reads the name back to learn which part was chosen.
        box->setName(name);
        box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        box->setScale(0.8f);
        box->setPosition(engine::Vec2(cell.width / 2, cell.height / 2));
        box->addEventListener([this](engine::Ref* sender, CheckBoxEventType type) { onCheckBoxClick(sender, type); });
        background->addChild(box);
    }
    _strip->setInnerContainerSize(engine::Size(right, height));
}

// Redraws the current part first, then walks the suit's parts and puts a badge on the box of each
// owned one. It may run many times on the same strip: a box that already has a child named
// "finish" is skipped, so badges do not pile up.
void DesignLayer::refreshInfo() {
    showPartInfo(_partName);
    showPartDesignInfo(_partName);
    Suit* suit = SuitManager::getInstance()->getSuit(_suitId);
    if (!suit || !_strip) return;
    // The map's key is the item id of the part; its value, the recipe id, is not needed here.
    for (const auto& part : suit->getSuitPartsMap()) {
        const Prop* prop = PropManager::getInstance()->getPropConfig(part.first);
        if (!prop || prop->getCounts() <= 0) continue;
        auto* box = dynamic_cast<engine::ui::CheckBox*>(_strip->findByName(partNameOf(prop->getSort())));
        if (!box || box->getChildByName(kFinishName)) continue;
        auto* badge = engine::ui::ImageView::create(kFinishBadge);
        badge->setName(kFinishName);
        badge->setScale(1.2f);
        const engine::Size size = box->getContentSize();
        badge->setPosition(engine::Vec2(size.width * 0.9f, size.height * 0.1f));
        box->addChild(badge);
    }
}

// Finds the suit's item for the part name and shows its details. The suit name is set before the
// item is looked up, so it appears even when the part has no item; in that case the rest of the
// panel keeps its content.
void DesignLayer::showPartInfo(const std::string& partName) {
    Suit* suit = SuitManager::getInstance()->getSuit(_suitId);
    if (!suit) return;
    popuplayout::setText(_rootNode, "txt_name", suit->getName(), kOwner);
    const int itemId = suit->getSuitPartId(partName);
    const DecorationProp* item = PropManager::getInstance()->getDecorationProp(itemId);
    if (!item) {
        engine::log("%s: suit %d has no item for the part \"%s\"", kOwner, _suitId, partName.c_str());
        return;
    }
    const bool owned = item->getCounts() > 0;
    engine::Node* picture = _rootNode->findByName("icon_ban");
    engine::Node* info = _rootNode->findByName("ban");
    if (info) popuplayout::setText(info, "txt_icon_name", item->getName(), kOwner);
    if (picture) {
        if (engine::Node* notOwned = picture->findByName("txt_icon_name")) notOwned->setVisible(!owned);
        // The folder is the suit id's remainder and the file is the part name: a hair item of suit
        // 201005 is read from design/5/hair.png.
        popuplayout::setPicture(picture, "icon_1",
                                engine::formatString("res-normal/suit/publicize/design/%d/%s.png",
                                                     item->getSuitId() % 201000,
                                                     partNameOf(item->getSort()).c_str()),
                                kOwner);
        if (engine::Node* mark = picture->findByName("Image_2")) mark->setVisible(!owned);
    }
    std::vector<FeatureData> features;
    item->getFeatureDatasOrdered(features);
    // Node names count from 1 and the vector from 0, so "feature_1" shows features[0]. The loop
    // stops at eight because the layout's slots end there, and it does not run at all without the
    // "ban" node.
    for (size_t n = 1; n <= features.size() && n <= 8 && info; ++n) {
        popuplayout::setPicture(info, engine::formatString("feature_%zu", n),
                                engine::formatString("ui_public/store/feature/%d.png", features[n - 1].feature),
                                kOwner);
        popuplayout::setText(info, engine::formatString("txt_%zu", n),
                             engine::formatString("%d", features[n - 1].weight), kOwner);
    }
    // The finished mark and the make button are opposites, so exactly one of them is visible for a
    // part.
    if (engine::Node* finished = _rootNode->findByName("make_finish")) finished->setVisible(owned);
    if (engine::Node* make = _rootNode->findByName("btn_make")) make->setVisible(!owned);
    popuplayout::setPicture(_rootNode, "lv_ban",
                            engine::formatString("ui_public/store/lv/lv%d.png", static_cast<int>(item->getRarity())),
                            kOwner);
}

// The event type is ignored on purpose of the result: the strip behaves like a radio group. All
// boxes of the suit are cleared first and the tapped one is selected last, so tapping the box
// already chosen leaves it selected instead of switching it off.
void DesignLayer::onCheckBoxClick(engine::Ref* sender, CheckBoxEventType) {
    auto* box = dynamic_cast<engine::ui::CheckBox*>(sender);
    playClick();
    if (!box || !_strip) return;
    _partName = box->getName();
    for (SORT kind : SuitManager::getInstance()->getSuitPartsSorts(_suitId)) {
        auto* other = dynamic_cast<engine::ui::CheckBox*>(_strip->findByName(partNameOf(kind)));
        if (!other) continue;
        other->setSelected(false);
        if (engine::Node* background = other->getParent()) background->setOpacity(0);
    }
    box->setSelected(true);
    if (engine::Node* background = box->getParent()) background->setOpacity(255);
    showPartInfo(_partName);
    showPartDesignInfo(_partName);
}

// Handles the popup's buttons by node name, and the guide's press of "btn_make" as well. The back
// button returns early, without the lock the other buttons get.
void DesignLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !button) return;
    const std::string name = button->getName();
    if (name == "btn_back") {
        playClick();
        close();
        return;
    }
    // Holds the popup through the handlers below, as this method still uses it afterwards to lock
    // the button.
    engine::RefPtr<DesignLayer> keep(this);
    // An unknown name, or "btn_way" with no materials, opens nothing but still plays the click and
    // locks the button.
    if (name == "btn_make") makePart();
    else if (name == "btn_suit") showSuit();
    else if (name == "btn_way" && !_materials.empty()) showMaterialWays(_materials.front().first, _materials.front().second);
    playClick();
    lockButton(button);
}

void DesignLayer::showSuit() {
    Suit* suit = SuitManager::getInstance()->getSuit(_suitId);
    if (!suit) return;
    SuitList only;
    // The showcase takes a list, so the suit is wrapped in a list of one.
    only.pushBack(suit);
    SuitLayer::show(getUILayer(), only, nullptr);
}

// Switches touch off for the button and back on through a delayed action. The action runs on the
// popup, not on the button, and the captured reference keeps the widget valid until the action is
// gone. A sender that is not a widget is left alone.
void DesignLayer::lockButton(engine::Node* button) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(button);
    if (!widget) return;
    widget->setTouchEnabled(false);
    engine::RefPtr<engine::ui::Widget> held(widget);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kButtonLock), engine::CallFunc::create([held] { held->setTouchEnabled(true); })}));
}

// The callback runs at once, while the popup is still in the tree, so the caller redraws before
// the popup disappears. Removal waits for the delay and runs as an action of the popup itself.
void DesignLayer::close() {
    if (_onClose) _onClose();
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kCloseDelay), engine::CallFunc::create([this] { removeFromParent(); })}));
}

void DesignLayer::onEnter() {
    StudioLayer::onEnter();
    // Owning the guide's part is what marks this guide as done, so no separate flag is read here.
    if (designrules::ownedCount(kGuidePart) == 0)
        NoviceGuideLayer::showNoviceGuide(this, std::vector<int>{kStepIntro, kStepWays});
    RXAudioUtil::getInstance()->playEffect(kEnterSound, false);
}

// Guide notifications are listened to from the end of the entry transition until onExit, which
// removes the observer again.
void DesignLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    engine::NotificationCenter::getInstance()->addObserver(this, &DesignLayer::noviveGuideNofication,
                                                           NoviceGuideLayer::kNotification);
}

void DesignLayer::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this, NoviceGuideLayer::kNotification);
    // The root node is tested first because onExit can be reached without a loaded layout to
    // search.
    if (engine::Node* panel = _rootNode ? _rootNode->findByName("Panel") : nullptr)
        AdaptScreenManager::getInstance()->popNodeNeedAdapt(panel);
    StudioLayer::onExit();
}

// Reacts to two guide steps and ignores the others. A sender that is not a guide step is dropped
// by the cast.
void DesignLayer::noviveGuideNofication(engine::Ref* step) {
    auto* guide = dynamic_cast<NoviceGuide*>(step);
    if (!guide) return;
    if (guide->getId() == kStepWays) {
        engine::RefPtr<DesignLayer> keep(this);
        // The captured reference keeps the popup alive for as long as the ways popup holds the
        // callback, even if this popup leaves the tree in the meantime.
        PopDetailsWayLayer::showInNode(kGuideMaterial, 0, [keep] { keep->showGuideStepAfterWays(); });
        playClick();
    } else if (guide->getId() == kStepMake) {
        // Goes through onButtonClick as a finished touch, so the guide's press gets the same
        // checks, sound and lock as a real tap.
        if (engine::Node* make = _rootNode->findByName("btn_make")) onButtonClick(make, TouchEventType::ENDED);
    }
}

// Being alive does not mean being on screen, since the callback's reference may be the last one;
// the parent test covers that. The count has to exceed 2, so three copies are the least that
// continue the guide.
void DesignLayer::showGuideStepAfterWays() {
    if (getParent() && designrules::ownedCount(kGuideMaterial) > kGuideMaterialEnough)
        NoviceGuideLayer::showNoviceGuide(this, kStepMake);
}
