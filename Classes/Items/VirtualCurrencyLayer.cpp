/*
 * Builds the currency bar from its layout and keeps its labels in step with the stores.
 * initCurrency gives the numbered slots the names of the panels the mask selects, and label
 * updates and clicks then find their box by that name. No amount is cached: each update reads its
 * store and subtracts what heldBack reports as still in flight. Between onEnter and onExit the bar
 * observes the currency notices, each of which refreshes all labels, and is registered for screen
 * adaptation. A click opens an exchange popup or the free store before it goes to the callback.
 */
#include "Items/VirtualCurrencyLayer.h"

#include "Items/CurrencyExchange.h"
#include "Items/CurrencyPanels.h"
#include "Items/CurrencyText.h"
#include "Items/Energy.h"
#include "Popups/PopTipTwoTextLayer.h"
#include "TessoFramework/AdaptScreenManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "Welfare/FreeStoreLayer.h"
#include "platform/actions/Actions.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/events/NotificationCenter.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kLayout = "csb/currency.csb";
constexpr int kSlots = 4;
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr const char* kTextFont = "ui_public/fangsongya.TTF";
constexpr float kTextFontSize = 65;
constexpr int kTextZOrder = 200;
constexpr float kTipFontSize = 24;

// onEnter and onExit both walk this list, so a notice added here is registered and removed alike.
const char* const kNotices[] = {"energy_noti", "diamond_noti", "coin_noti", "gold_noti", "food_noti"};

// A picture node of the layout takes a new picture, whichever kind it is.
void setPicture(engine::Node* node, const std::string& file) {
    // For null or any other node type both casts give null and nothing happens, so a slot without
    // an "icon" node needs no test at the call.
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) image->loadTexture(file);
    else if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setTexture(file);
}

void showTip(const char* text) {
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    GXHelper::getInstance()->showTextTip(text, engine::Vec2(screen.width * 0.5f, screen.height * 0.5f), kTipFontSize,
                                         engine::Vec2(0.5f, 0.5f), engine::TextHAlignment::RIGHT,
                                         engine::TextVAlignment::BOTTOM);
}

}  // namespace

// A bar whose init fails is deleted here and the caller gets null. Otherwise it is autoreleased,
// so the caller has to add it to a parent or retain it to keep it.
VirtualCurrencyLayer* VirtualCurrencyLayer::create(int mask) {
    auto* bar = new VirtualCurrencyLayer();
    if (!bar->init(mask)) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

bool VirtualCurrencyLayer::init(int mask) {
    if (!initWithCSBFile(kLayout)) return false;
    // Has to be set before initCurrency, which picks the panels by it.
    _mask = mask;
    if (tessoFramework::IPHONE_X && _rootNode) _rootNode->setPosition(engine::Vec2(0, -50));
    setName(kNodeName);
    _buttonDelegate = [this](engine::Ref* sender, TouchEventType type) { uiClick(sender, type); };
    _checkBoxDelegate = [this](engine::Ref* sender, CheckBoxEventType type) { checkboxClick(sender, type); };
    initCurrency();
    return true;
}

// Selected panels fill the slots from the left in the order of currencyPanels(). If the mask picks
// only the second and fourth entry, they take btn_1 and btn_2, while btn_3 and btn_4 are hidden.
void VirtualCurrencyLayer::initCurrency() {
    _panelNames.clear();
    _iconPictures.clear();
    for (const CurrencyPanel& panel : currencyPanels()) {
        if (_mask & panel.kind) {
            _panelNames.push_back(panel.panelName);
            _iconPictures.push_back(panel.icon);
        }
    }
    _shownCount = static_cast<int>(_panelNames.size());
    engine::Node* holder = _rootNode ? _rootNode->findByName("Panel_1") : nullptr;
    if (!holder) engine::log("VirtualCurrencyLayer: \"%s\" has no Panel_1", kLayout);
    for (int slot = 1; holder && slot <= kSlots; ++slot) {
        auto* box = dynamic_cast<engine::ui::CheckBox*>(holder->findByName(engine::formatString("btn_%d", slot)));
        if (!box) {
            engine::log("VirtualCurrencyLayer: no check box btn_%d", slot);
            // The panel meant for this slot is then left out and the others keep their places;
            // later updates of its label do nothing, as getPanel finds no box.
            continue;
        }
        // Only four slots: with all five bits set, energy (the last) gets none.
        if (slot <= _shownCount) {
            box->setVisible(true);
            // From here on the box no longer answers to btn_N, so the slot lookup above works only
            // once per loaded layout.
            box->setName(_panelNames[slot - 1]);
            setPicture(box->findByName("icon"), _iconPictures[slot - 1]);
        } else {
            box->setVisible(false);
        }
    }
    refreshCurrency();
}

// Null for a currency that got no slot as well as for a missing layout; callers have to test for
// it.
engine::ui::CheckBox* VirtualCurrencyLayer::getPanel(const std::string& panelName) const {
    return _rootNode ? dynamic_cast<engine::ui::CheckBox*>(_rootNode->findByName(panelName)) : nullptr;
}

// Updates all five currencies whatever the mask is; those without a box drop out in setAmountText.
void VirtualCurrencyLayer::refreshCurrency() {
    updateEnergyUI();
    updateGoldUI();
    updateDiamondUI();
    updateFoodUI();
    updateCoinUI();
}

void VirtualCurrencyLayer::refreshCurrencyNoti(engine::Ref*) { refreshCurrency(); }

void VirtualCurrencyLayer::setAmountText(const char* panelName, const std::string& text) {
    engine::ui::CheckBox* box = getPanel(panelName);
    if (!box) return;
    if (auto* label = dynamic_cast<engine::ui::Text*>(box->findByName("txt_1"))) label->setString(text);
}

// With 80 stored, 30 of it still in flight and a limit of 100, the label reads "50/100".
void VirtualCurrencyLayer::updateEnergyUI() {
    Energy* energy = Energy::getInstance();
    setAmountText("btn_energy", engine::formatString("%d/%d", energy->getEnergyValue() - heldBack(kCurrencyEnergy),
                                                     energy->getEnergyLimitValue()));
}

void VirtualCurrencyLayer::updateGoldUI() {
    setAmountText("btn_gold", formatCompactAmount(Gold::getInstance()->getGold() - heldBack(kCurrencyGold)));
}

void VirtualCurrencyLayer::updateDiamondUI() {
    setAmountText("btn_diamond",
                  formatCompactAmount(Diamond::getInstance()->getDiamond() - heldBack(kCurrencyDiamond)));
}

void VirtualCurrencyLayer::updateCoinUI() {
    setAmountText("btn_coin", formatCompactAmount(Coin::getInstance()->getCoin() - heldBack(kCurrencyCoin)));
}

void VirtualCurrencyLayer::updateFoodUI() {
    setAmountText("btn_food", formatCompactAmount(Food::getInstance()->getFood() - heldBack(kCurrencyFood)));
}

// This and the four methods below change store and label at once, without icons. Flights already
// under way stay held back in the new number.
void VirtualCurrencyLayer::addVirtualCurrencyEnergy(int amount, bool allowOverCap) {
    Energy::getInstance()->updateEnergy(amount, allowOverCap);
    updateEnergyUI();
}

void VirtualCurrencyLayer::addVirtualCurrencyGold(int amount) {
    Gold::getInstance()->updateGold(amount);
    updateGoldUI();
}

void VirtualCurrencyLayer::addVirtualCurrencyDiamond(int amount) {
    Diamond::getInstance()->updateDiamond(amount);
    updateDiamondUI();
}

void VirtualCurrencyLayer::addVirtualCurrencyCoin(int amount) {
    Coin::getInstance()->updateCoin(amount);
    updateCoinUI();
}

void VirtualCurrencyLayer::addVirtualCurrencyFood(int amount) {
    Food::getInstance()->updateFood(amount);
    updateFoodUI();
}

// The label hangs on the running scene and not on the bar, so `position` is in scene coordinates.
// It rises by 100 in two seconds and then removes itself, so the returned pointer must not be used
// beyond that without a retain. Null when no scene is running.
engine::Label* VirtualCurrencyLayer::showText(int amount, const engine::Vec2& position, const engine::Vec2& anchor,
                                              engine::TextHAlignment h, engine::TextVAlignment v) {
    engine::Director* director = engine::Director::getInstanceIfExists();
    engine::Scene* scene = director ? director->getRunningScene() : nullptr;
    if (!scene) {
        engine::log("VirtualCurrencyLayer::showText: no running scene");
        return nullptr;
    }
    engine::Label* label = engine::Label::createWithTTF(formatSignedAmount(amount), kTextFont, kTextFontSize);
    label->setAnchorPoint(anchor);
    label->setHorizontalAlignment(h);
    label->setVerticalAlignment(v);
    label->setPosition(position);
    scene->addChild(label, kTextZOrder);
    label->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::MoveBy::create(2.0f, engine::Vec2(0, 100)), 0.6f),
        engine::RemoveSelf::create(true)));
    return label;
}

void VirtualCurrencyLayer::uiClick(engine::Ref* sender, TouchEventType type) {
    // Only a finished touch is passed on; the other touch phases are dropped.
    if (type == TouchEventType::ENDED && _touchCallback) _touchCallback(sender, type);
}

void VirtualCurrencyLayer::checkboxClick(engine::Ref* sender, CheckBoxEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is no node gets an empty name and matches no branch, but the callback and the
    // click sound still follow.
    const std::string name = node ? node->getName() : "";
    if (name == "btn_energy") {
        openExchange(CurrencyExchange::kEnergy);
    } else if (name == "btn_gold") {
        openExchange(CurrencyExchange::kGold);
    } else if (name == "btn_diamond" || name == "btn_coin" || name == "btn_food") {
        // The store opens in the bar's parent, beside the bar and not inside it.
        if (_freeStoreEnabled) FreeStoreLayer::showInNode(getParent());
    }
    // Called for every box and for both check states, after the bar's own reaction and also when
    // the free store is disabled.
    if (_checkCallback) _checkCallback(sender, type);
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}

// The offer and the chances left are read when the popup opens; the exchange itself runs only when
// the popup calls the lambda. That lambda captures just the exchange kind, so it does not depend
// on the bar still existing.
void VirtualCurrencyLayer::openExchange(int kind) {
    const auto exchange = static_cast<CurrencyExchange::Kind>(kind);
    const int left = CurrencyExchange::chancesLeft(exchange);
    PopTipTwoTextLayer::showInNode(
        CurrencyExchange::offerLine(exchange), CurrencyExchange::chancesLine(left), true,
        [exchange] {
            const char* tip = CurrencyExchange::tipOf(CurrencyExchange::exchange(exchange));
            // Reads the first character to tell an empty tip, for which nothing is shown; tipOf
            // therefore has to return a text and not null.
            if (*tip) showTip(tip);
        },
        nullptr);
}

void VirtualCurrencyLayer::onEnter() {
    StudioLayer::onEnter();
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    // Paired with the removal in onExit: without it, each return to the screen would register the
    // bar once more.
    for (const char* notice : kNotices) centre->addObserver(this, &VirtualCurrencyLayer::refreshCurrencyNoti, notice);
    AdaptScreenManager::getInstance()->pushNodeNeedAdapt(this);
}

void VirtualCurrencyLayer::onExit() {
    // The bar registers at every entry (a screen pushed over it and popped
    // again): it gives the notch move back on leaving, or each return would
    // move it down once more.
    AdaptScreenManager* adapt = AdaptScreenManager::getInstance();
    // Asked for while the bar is still registered, then subtracted below: a bar moved from y 600
    // by -44 stands at 556 and goes back to 600.
    const engine::Vec2 moved = adapt->getAppliedOffset(this);
    adapt->popNodeNeedAdapt(this);
    setPosition(getPosition() - moved);
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    for (const char* notice : kNotices) centre->removeObserver(this, notice);
    StudioLayer::onExit();
}
