// VirtualCurrencyLayer aspect: granted currency shown as five icons flying
// into its panel. The store is changed before the first icon moves; the
// panel holds the number back by what is still in flight and counts up, a
// portion as each icon lands (amount / 5 for the first four, the rest for
// the fifth).
#include <algorithm>

#include "Items/CurrencyPanels.h"
#include "Items/Energy.h"
#include "Items/VirtualCurrencyLayer.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/CheckBox.h"

namespace {

constexpr const char* kLaunchSound = "sounds/ui/bt_folder.mp3";
constexpr const char* kLandSound = "sounds/ui/coin_out.mp3";
constexpr int kSpread = 100;
// Icon i waits i * 0.1 s, so the fifth sets off after 0.4 s and, with 0.5 s of drop, 0.75 s of
// flight and 0.25 s of fading, lands after 1.9 s.
constexpr float kStagger = 0.1f;
constexpr float kDropSeconds = 0.5f;
constexpr float kFlySeconds = 0.75f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kDrop = 150.0f;

// flyIn calls this before and after the store change to measure what really changed.
int currentValue(CurrencyType kind) {
    switch (kind) {
        case kCurrencyFood: return Food::getInstance()->getFood();
        case kCurrencyCoin: return Coin::getInstance()->getCoin();
        case kCurrencyGold: return Gold::getInstance()->getGold();
        case kCurrencyDiamond: return Diamond::getInstance()->getDiamond();
        case kCurrencyEnergy: return Energy::getInstance()->getEnergyValue();
    }
    return 0;
}

}  // namespace

// The part of the change the panel does not show yet. With amount 100 but a change of only 30,
// portions of 20 leave 10 after the first icon and 0 from the second on, as 40 is cut to 30. With
// change -50 and -20 landed the result is -30. Splitting by sign keeps the lower bound of
// std::clamp at or below the upper one, which it requires.
int VirtualCurrencyLayer::Flight::remaining() const {
    // The landed portions never show more than the store really changed by
    // (a gain stopped at the energy cap, a spend the store refused).
    const int shown = change >= 0 ? std::clamp(landed, 0, change) : std::clamp(landed, change, 0);
    return change - shown;
}

// Flights of one kind can overlap, so their remainders add up. For spends the sum is negative, and
// subtracting it keeps the label above the stored value until the icons land.
int VirtualCurrencyLayer::heldBack(CurrencyType kind) const {
    int held = 0;
    for (const auto& flight : _flights)
        if (flight->kind == kind) held += flight->remaining();
    return held;
}

void VirtualCurrencyLayer::redraw(CurrencyType kind) {
    switch (kind) {
        case kCurrencyFood: updateFoodUI(); break;
        case kCurrencyCoin: updateCoinUI(); break;
        case kCurrencyGold: updateGoldUI(); break;
        case kCurrencyDiamond: updateDiamondUI(); break;
        case kCurrencyEnergy: updateEnergyUI(); break;
    }
}

// This and the four methods below differ only in kind and store call. The lambda runs inside
// flyIn, before it returns, and also when the bar has no panel of that kind.
void VirtualCurrencyLayer::addVirtualCurrencyEnergyWithAction(int amount, const engine::Vec2& from,
                                                              bool allowOverCap) {
    flyIn(kCurrencyEnergy, amount, from, [amount, allowOverCap] {
        Energy::getInstance()->updateEnergy(amount, allowOverCap);
    });
}

void VirtualCurrencyLayer::addVirtualCurrencyGoldWithAction(int amount, const engine::Vec2& from) {
    flyIn(kCurrencyGold, amount, from, [amount] { Gold::getInstance()->updateGold(amount); });
}

void VirtualCurrencyLayer::addVirtualCurrencyDiamondWithAction(int amount, const engine::Vec2& from) {
    flyIn(kCurrencyDiamond, amount, from, [amount] { Diamond::getInstance()->updateDiamond(amount); });
}

void VirtualCurrencyLayer::addVirtualCurrencyCoinWithAction(int amount, const engine::Vec2& from) {
    flyIn(kCurrencyCoin, amount, from, [amount] { Coin::getInstance()->updateCoin(amount); });
}

void VirtualCurrencyLayer::addVirtualCurrencyFoodWithAction(int amount, const engine::Vec2& from) {
    flyIn(kCurrencyFood, amount, from, [amount] { Food::getInstance()->updateFood(amount); });
}

// The flight is registered before the redraw, so the panel keeps its old number until icons land:
// 500 plus 103 makes the store 603, held back 103, label 500, and then portions of 20, 20, 20, 20
// and 23.
void VirtualCurrencyLayer::flyIn(CurrencyType kind, int amount, const engine::Vec2& from,
                                 const std::function<void()>& change) {
    const CurrencyPanel& panel = currencyPanelOf(kind);
    engine::ui::CheckBox* box = getPanel(panel.panelName);
    if (!box) {
        // No panel to fly to: the currency changes all the same.
        change();
        return;
    }
    // Has to be read before change(), or the measured difference would be 0.
    const int before = currentValue(kind);
    change();
    auto flight = std::make_shared<Flight>();
    flight->kind = kind;
    flight->change = currentValue(kind) - before;
    _flights.push_back(flight);
    redraw(kind);

    showText(amount, from, engine::Vec2(1, 0), engine::TextHAlignment::RIGHT, engine::TextVAlignment::BOTTOM);
    engine::Node* icon = box->findByName("icon");
    engine::Node* aim = icon ? icon : box;
    const engine::Size& aimSize = aim->getContentSize();
    // Goes through world space because the picture and this layer are different nodes, each with
    // its own coordinates.
    const engine::Vec2 target =
        convertToNodeSpace(aim->convertToWorldSpace(engine::Vec2(aimSize.width * 0.5f, aimSize.height * 0.5f)));
    // showText gets `from` unconverted for its label on the scene, while the icons are children of
    // this layer and need the point in its own space.
    const engine::Vec2 origin = convertToNodeSpace(from);
    const int portion = amount / kFlyIcons;
    for (int i = 0; i < kFlyIcons; ++i) {
        engine::Sprite* sprite = engine::Sprite::create(panel.icon);
        // A missing picture must not stop the count: an empty sprite flies instead.
        if (!sprite) sprite = engine::Sprite::create();
        const engine::Vec2 start = origin + engine::Vec2(static_cast<float>(GXHelper::getInstance()->randomI(
                                                             -kSpread, kSpread)),
                                                         0);
        sprite->setPosition(start);
        // Invisible while it waits for its turn; the callback after the delay shows it.
        sprite->setOpacity(0);
        sprite->setScale(0.4f);
        sprite->setGlobalZOrder(kFlyGlobalZOrder);
        addChild(sprite, kFlyLocalZOrder);
        const bool last = i == kFlyIcons - 1;
        // The division drops the remainder and the fifth icon makes up for it: amount 3 gives
        // portions of 0, 0, 0, 0 and 3, amount -7 gives four of -1 and one of -3.
        const int share = last ? amount - portion * (kFlyIcons - 1) : portion;
        // The landing callback holds its own shared pointer, so the flight outlives its removal
        // from _flights. RemoveSelf stands last, so the landing is counted before the sprite goes.
        sprite->runAction(engine::Sequence::create(
            engine::DelayTime::create(kStagger * i), engine::CallFuncN::create([](engine::Node* node) {
                node->setOpacity(255);
                RXAudioUtil::getInstance()->playEffect(kLaunchSound, false);
            }),
            engine::EaseBounceOut::create(engine::MoveTo::create(kDropSeconds, start + engine::Vec2(0, -kDrop))),
            engine::Spawn::create(engine::MoveTo::create(kFlySeconds, target),
                                  engine::RotateBy::create(kFlySeconds, 360),
                                  engine::ScaleTo::create(kFlySeconds, 0.5f)),
            engine::FadeOut::create(kFadeSeconds), engine::CallFunc::create([this, flight, share, last] {
                land(flight, share, last);
                RXAudioUtil::getInstance()->playEffect(kLandSound, false);
            }),
            engine::RemoveSelf::create(true)));
    }
}

// The last icon ends the flight whatever its landed sum is, so from then on this flight holds
// nothing back. The erase comes before the redraw, or heldBack would still find the flight in the
// list.
void VirtualCurrencyLayer::land(const std::shared_ptr<Flight>& flight, int portion, bool last) {
    flight->landed += portion;
    if (last) _flights.erase(std::remove(_flights.begin(), _flights.end(), flight), _flights.end());
    redraw(flight->kind);
}
