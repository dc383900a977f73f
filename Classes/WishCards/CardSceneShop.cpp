// The ticket shop of the card screen ("csb/order_goods.csb"): the amount of
// tickets to buy (a TicketOrder, never read back from the texts), its total,
// and the purchase, whose price and reward popup reach the file together.
#include "Popups/CongratulationLayer.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Util/GXHelper.h"
#include "WishCards/CardFace.h"
#include "WishCards/CardScene.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kFolderSound = "sounds/ui/bt_folder.mp3";
constexpr int kShopZOrder = 100;

void setShopText(engine::Node* shop, const char* name, const std::string& text) {
    popuplayout::setText(shop, name, text, "CardScene");
}

using popuplayout::setShown;

}  // namespace

// _shop doubles as the open flag, so a second call while the shop is up changes nothing. Node,
// order and timeline are set together here and cleared together on closing or buying. _order has
// to exist before modifyGoodsNum, which returns early without it.
void CardScene::showOrderGoods() {
    if (_shop) return;
    engine::Node* shop = GXHelper::getInstance()->loadCSB(kShopLayout, "");
    if (!shop) return;
    _shop = shop;
    const CardFace& face = CardFace::of(_diamondFace);
    // The order keeps the price of the face shown at opening.
    _order = std::make_unique<TicketOrder>(face.price);
    _shopTimeline = GXHelper::getInstance()->getActionTimeLine(kShopLayout, shop);
    if (_shopTimeline) _shopTimeline->play("in", false);
    addToUILayer(shop, kShopZOrder, 0);

    setShopText(shop, "txt_gold", std::to_string(face.price));
    modifyGoodsNum(false);  // the amount of 1 and its total
    // The two currencies' nodes are shown in opposition, so the price and total carry the mark of
    // the currency that buyOrderGoods charges.
    for (const char* name : {"gold", "gold_0"}) setShown(shop, name, !face.diamond);
    for (const char* name : {"diamond", "diamond_0"}) setShown(shop, name, face.diamond);
    if (auto* buy = findViewByName<engine::ui::Button>(shop, "btn_buy", nullptr)) {
        buy->setEnabled(true);
        setShown(buy, "txt_1", true);
        setShown(buy, "txt_2", false);
    }
    setClickForBtns(shop, [this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
    GXHelper* helper = GXHelper::getInstance();
    if (engine::Node* panel = shop->findByName("Panel")) helper->addNodeEvent(panel, [](GXHelper::_EventParams) {}, true);
    if (engine::Node* backdrop = shop->findByName("bg")) {
        helper->addNodeEvent(
            backdrop,
            [this](GXHelper::_EventParams params) {
                // Closing needs the touch to end inside the backdrop; a finger dragged off it
                // leaves the shop open.
                if (params.isTouchEndedInSide()) closeOrderGoods();
            },
            true);
    }
}

void CardScene::closeOrderGoods() {
    if (!_shop) return;
    engine::Node* shop = _shop;
    // The backdrop stops listening before the "out" animation starts, so another tap on it
    // meanwhile cannot begin a second close.
    if (engine::Node* backdrop = shop->findByName("bg")) GXHelper::getInstance()->removeNodeEvent(backdrop);
    RXAudioUtil::getInstance()->playEffect(kFolderSound, false);
    // Compares against the node captured at the start of the close: if _shop has been cleared or
    // replaced by then, nothing is removed and the members of a newer shop stay untouched.
    auto removeShop = [this, shop] {
        if (_shop != shop) return;
        shop->removeFromParent();
        _shop = nullptr;
        _shopTimeline = nullptr;
        _order.reset();
    };
    // Without a timeline no last frame would ever arrive to trigger the removal, so the shop goes
    // at once.
    if (!_shopTimeline) {
        removeShop();
        return;
    }
    _shopTimeline->setLastFrameCallFunc([this, removeShop] {
        _shopTimeline->clearLastFrameCallFunc();
        removeShop();
    });
    _shopTimeline->play("out", false);
}

// Both texts are rewritten from the order after each step, so amount and total cannot drift apart.
// At a price of 60, raising from 2 to 3 shows 3 and 180. Any limit on the amount is left to
// TicketOrder.
void CardScene::modifyGoodsNum(bool up) {
    if (!_shop || !_order) return;
    if (up)
        _order->raise();
    else
        _order->lower();
    setShopText(_shop, "txt_num", std::to_string(_order->amount()));
    setShopText(_shop, "txt_gold_total", std::to_string(_order->total()));
}

void CardScene::buyOrderGoods() {
    if (!_shop || !_order) return;
    const CardFace& face = CardFace::of(_diamondFace);
    // Taken once, before paying, so the tickets granted are those of the order whose total is
    // charged.
    const int amount = _order->amount();
    {
        // The price and the reward popup that grants the tickets reach the file together.
        engine::UserDefault::Batch batch;
        // A failed payment shows the tip and returns with the shop still open and the order
        // unchanged, so the player can lower the amount and try again.
        if (!face.pay(_order->total())) {
            showCentreTip(face.diamond ? "钻石不足" : "金币不足");
            return;
        }
        // As in convertTickets, gold tickets come before diamond tickets: buying 5 on the gold
        // face passes 5 and 0.
        CongratulationLayer::showInNode(this, {}, 0, 0, 0, 0, 0, face.diamond ? 0 : amount, face.diamond ? amount : 0,
                                        [this] { refreshCardBtn(); });
    }
    // Reached only after payment, and outside the inner block, so the batch has already ended. The
    // shop is taken down directly, without the "out" animation or sound of closeOrderGoods, and
    // all three members are reset so that it can be opened again.
    _shop->removeFromParent();
    _shop = nullptr;
    _shopTimeline = nullptr;
    _order.reset();
}
