// The store's order panel ("csb/order_goods.csb"): the chosen prop's unit
// price, a counted quantity (the texts only show it) and its total, and the
// purchase. The total is worked out in 64 bits from the prop and the count,
// so no quantity wraps it into a price the balance seems to cover; a
// purchase grants, reports and pays in one commit, the balance checked first
// so the payment cannot fail halfway.
#include <climits>

#include "Activities/Activity.h"
#include "Activities/ActivityManager.h"
#include "Items/CurrencyStores.h"
#include "Items/ItemView.h"
#include "Items/Prop.h"
#include "Popups/PopupLayout.h"
#include "Missions/MissionManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "Wardrobe/ClothStoreLayer.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Text.h"

namespace {

// The name missing texts and pictures are logged under.
constexpr const char* kOwner = "ClothStoreLayer";

constexpr const char* kFolderSound = "sounds/ui/bt_folder.mp3";
constexpr const char* kBuyName = "btn_order_goods_buy";
constexpr int kOrderZOrder = 100;
constexpr int kDailyClothesBought = 24;
constexpr int kClothesBought = 8;
constexpr ActivityID kStoreActivity = 1;

engine::ui::Button* buyButton(engine::Node* panel) {
    auto* buy = dynamic_cast<engine::ui::Button*>(panel->findByName(kBuyName));
    return buy ? buy : dynamic_cast<engine::ui::Button*>(panel->findByName("btn_buy"));
}

}  // namespace

// Gives the price in the currency that _payByGold selects, the same flag that picks the balance in
// buyOrderGoods(), or 0 while no prop is chosen.
int ClothStoreLayer::unitPrice() const {
    if (!_curProp) return 0;
    return _payByGold ? _curProp->getGoldNeed() : _curProp->getDiamondNeed();
}

// The cast comes before the multiplication, so the product itself is 64 bits wide: 50,000 times
// 50,000 gives 2,500,000,000, which is more than a 32-bit int holds.
int64_t ClothStoreLayer::getOrderTotal() const { return static_cast<int64_t>(unitPrice()) * _orderQuantity; }

// Serves both a first opening and a refresh: an existing panel is reused, even one that is still
// closing, and its currency, quantity, texts and handlers are all set anew.
void ClothStoreLayer::showOrderGoods() {
    if (!_curProp) return;
    // A locked prop has no price yet, whatever chose it.
    if (!_curPropInStore) {
        engine::log("ClothStoreLayer: prop %d is locked, no order", _curProp->getId());
        return;
    }
    GXHelper* helper = GXHelper::getInstance();
    if (!_orderGoodsNode) {
        _orderGoodsNode = helper->loadCSB(kOrderLayout, "");
        if (!_orderGoodsNode) return;
        _orderTimeline = helper->getActionTimeLine(kOrderLayout, _orderGoodsNode);
    }
    engine::Node* panel = _orderGoodsNode;
    if (_orderTimeline) {
        // Opened again while its "out" still plays: that close is called off.
        _orderTimeline->clearLastFrameCallFunc();
        _orderTimeline->play("in", false);
    }
    // A reused panel is already in the UI layer and must not be added a second time.
    if (!panel->getParent()) addToUILayer(panel, kOrderZOrder, 0);
    for (const char* name : {"gold", "gold_0"}) popuplayout::setShown(panel, name, _payByGold);
    for (const char* name : {"diamond", "diamond_0"}) popuplayout::setShown(panel, name, _payByDiamond);
    engine::ui::Button* buy = buyButton(panel);
    if (buy) {
        // onButtonClick() tells buttons apart by name. Left as "btn_buy", this one would open the
        // panel again instead of buying, so it takes the purchase name here; buyButton() finds it
        // under either.
        buy->setName(kBuyName);
        // A purchase disables the button, and the same panel can be reopened before it has been
        // removed.
        buy->setEnabled(true);
    }
    // The needed count applies to the focused prop alone: with 5 still needed the panel starts at
    // 5, while another prop starts at 1.
    _orderQuantity = _curProp->getId() == _focusPropId && _needCount > 0 ? _needCount : 1;
    popuplayout::setText(panel, "txt_num", std::to_string(_orderQuantity), kOwner);
    popuplayout::setText(panel, "txt_gold", std::to_string(unitPrice()), kOwner);
    popuplayout::setText(panel, "txt_gold_total", std::to_string(getOrderTotal()), kOwner);
    if (buy && buy->findByName("txt_1") && buy->findByName("txt_2")) {
        popuplayout::setShown(buy, "txt_1", true);
        popuplayout::setShown(buy, "txt_2", false);
    }
    setClickForBtns(panel, [this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
    if (engine::Node* inner = panel->findByName("Panel")) {
        // Old handlers come off first, since a refresh passes here again with the same nodes. The
        // panel's own area gets an empty handler; the one that closes belongs to the backdrop.
        helper->removeNodeEvent(inner);
        helper->addNodeEvent(inner, [](GXHelper::_EventParams) {}, true);
    }
    if (engine::Node* backdrop = panel->findByName("bg")) {
        helper->removeNodeEvent(backdrop);
        helper->addNodeEvent(
            backdrop,
            [this](GXHelper::_EventParams params) {
                if (params.isTouchEndedInSide()) closeOrderGoods(false);
            },
            true);
    }
    _orderOpen = true;
}

// Changes the count within 1 to INT_MAX, then writes both texts from it. At a unit price of 30,
// going from 2 up to 3 shows a total of 90; at either limit the same numbers are written again.
void ClothStoreLayer::modifyGoodsNum(bool up) {
    if (!_orderGoodsNode) return;
    if (up) {
        // The total is 64 bits wide; only the count itself must not wrap.
        if (_orderQuantity < INT_MAX) ++_orderQuantity;
    } else if (_orderQuantity > 1) {
        --_orderQuantity;
    }
    popuplayout::setText(_orderGoodsNode, "txt_num", std::to_string(_orderQuantity), kOwner);
    popuplayout::setText(_orderGoodsNode, "txt_gold_total", std::to_string(getOrderTotal()), kOwner);
}

// Checks the sale, then grants and pays. The grant also starts the panel's close, which clears
// _orderOpen, so a second tap during the "out" animation is turned away by the first check.
void ClothStoreLayer::buyOrderGoods() {
    if (!_orderGoodsNode || !_orderOpen || !_curProp) return;
    if (!_curPropInStore) {
        engine::log("ClothStoreLayer: prop %d is locked, not sold", _curProp->getId());
        return;
    }
    // Worked out before the grant, so the amount checked against the balance is exactly the amount
    // taken.
    const int64_t total = getOrderTotal();
    const int64_t balance = _payByGold ? Gold::getInstance()->getGold() : Diamond::getInstance()->getDiamond();
    // A total equal to the balance still passes and leaves 0.
    if (total > balance) {
        showTip(_payByGold ? "金币不足" : "钻石不足");
        return;
    }
    {
        // The copies, the reports' counters and the price reach the file together.
        engine::UserDefault::Batch batch;
        buyOrderGoodsSuccess();
        const int price = static_cast<int>(total);  // within the balance, so within an int
        if (_payByGold) Gold::getInstance()->updateGold(-price);
        else Diamond::getInstance()->updateDiamond(-price);
    }
    if (_itemView) {
        const int cells = static_cast<int>(_storeProps.size() + _lockedProps.size());
        // Refills the grid with as many cells as before, on sale plus locked (10 and 3 give 13),
        // and then marks the chosen cell again.
        _itemView->setDatas(cells, _curCheckBox ? _curCheckBox->getName() : "");
        _itemView->setChoose(_chooseIndex);
    }
}

// Grants the copies, tells the player, reports the purchase and starts the close. The payment is
// left to buyOrderGoods(), which must have checked the balance before calling this.
void ClothStoreLayer::buyOrderGoodsSuccess() {
    const int n = _orderQuantity;
    // Updated first, because the owned count shown next is read back from the prop.
    _curProp->updateCounts(n);
    popuplayout::setText(_rootNode, "txt_had2", std::to_string(_curProp->getCounts()), kOwner);
    // Tracks what is left of the needed count. With 5 needed, buying 3 leaves 2, and the next
    // panel for that prop starts at 2; buying those 2 brings the "enough" tip and sets the count
    // to 0. Later purchases of the same prop get that tip as well.
    if (_curProp->getId() == _focusPropId && _needCount - n < 1) {
        Prop* needed = PropManager::getInstance()->getPropConfig(_focusPropId);
        showTip(engine::formatString("已经获得足够的%s", needed ? needed->getName().c_str() : ""));
        _needCount = 0;
    } else {
        showTip("购买成功！");
        if (_curProp->getId() == _focusPropId) _needCount -= n;
    }
    // The missions and the activity count copies, not purchases: one order of 3 reports 3.
    MissionManager::getInstance()->finishMission(kDailyClothesBought, n);
    MissionManager::getInstance()->finishMission(kClothesBought, n);
    ActivityManager::getInstance()->finishActivity(kStoreActivity, ACTIVITY_CLOTH_STORE_BUY, n);
    if (engine::ui::Button* buy = buyButton(_orderGoodsNode)) {
        popuplayout::setShown(buy, "txt_1", false);
        popuplayout::setShown(buy, "txt_2", true);
        buy->setEnabled(false);
    }
    closeOrderGoods(true);
}

void ClothStoreLayer::closeOrderGoods(bool afterPurchase) {
    if (!_orderGoodsNode || !_orderOpen) return;
    // Cleared before the animation starts, so neither another purchase nor another close can begin
    // while "out" plays.
    _orderOpen = false;
    engine::Node* panel = _orderGoodsNode;
    if (!afterPurchase) {
        if (engine::Node* backdrop = panel->findByName("bg")) GXHelper::getInstance()->removeNodeEvent(backdrop);
        RXAudioUtil::getInstance()->playEffect(kFolderSound, false);
    }
    // The removal shared by both ways of closing. It captures the panel to check that it is still
    // the current one, and clears the timeline along with the node, so the next opening loads both
    // afresh.
    auto finish = [this, panel, afterPurchase] {
        if (_orderGoodsNode != panel) return;
        panel->removeFromParent();
        _orderGoodsNode = nullptr;
        _orderTimeline = nullptr;
        if (afterPurchase) RXAdsManager::getInstance()->showFullAds();
    };
    // Without a timeline there is no last frame to wait for, so the panel goes at once. After a
    // purchase this happens inside buyOrderGoodsSuccess(), and its callers must not count on the
    // panel afterwards.
    if (!_orderTimeline) {
        finish();
        return;
    }
    _orderTimeline->setLastFrameCallFunc([this, finish] {
        _orderTimeline->clearLastFrameCallFunc();
        finish();
    });
    _orderTimeline->play("out", false);
}
